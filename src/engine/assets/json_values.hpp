#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"

// How the engine's values are written in JSON assets.

/// [x, y]
template <>
struct nlohmann::adl_serializer<engine::Vec2> {
    static void from_json(const json& value, engine::Vec2& vector) {
        vector = {value.at(0).get<float>(), value.at(1).get<float>()};
    }
};

namespace engine {

/// [left, bottom, right, top]
inline void from_json(const nlohmann::json& value, Rect& rect) {
    rect = {value.get<Vec2>(), {value.at(2).get<float>(), value.at(3).get<float>()}};
    if (rect.Size().x < 0 || rect.Size().y < 0) throw std::invalid_argument(value.dump() + " is inside out");
}

/// "#rrggbb" or "#rrggbbaa"
inline void from_json(const nlohmann::json& value, Color& color) {
    const auto parsed = Color::Parse(value.get<std::string>());
    if (!parsed) throw std::invalid_argument(value.dump() + " is not a colour");
    color = *parsed;
}

}  // namespace engine
