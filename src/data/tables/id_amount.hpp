#pragma once

#include <string>
#include <string_view>

namespace game {

/// So much of something.
struct IdAmount {
    std::string id;
    float amount = 0;

    IdAmount Clone() const { return *this; }
    /// Throws if the text is not such an object.
    static IdAmount FromJson(std::string_view text);
};

}  // namespace game
