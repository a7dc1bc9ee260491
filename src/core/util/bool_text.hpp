#pragma once

#include <string>

namespace game {

/// As the log and the analytics spell it.
inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace game
