#pragma once

#include <memory>

#include "engine/sound/voices.hpp"

namespace engine {

/// The open audio device, which plays its voices on a thread of its own.
class Speaker {
public:
    /// Null, with a line in the log, if there is no device.
    static std::unique_ptr<Speaker> Open();
    ~Speaker();

    Voices voices;

private:
    Speaker() = default;
};

}  // namespace engine
