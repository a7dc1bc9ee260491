#pragma once

#include <string>

#include "core/prelude.hpp"

namespace game {

/// Has up to three dots run after a text, in the label on its object.
class AnimText3Dot final : public Component {
public:
    std::string content = "Connecting to server";
    float rate = 0.5f;  ///< Real seconds for each dot.

private:
    void OnEnable() override { StartRoutine(Animate(rate)); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Animate(float seconds);
};

}  // namespace game
