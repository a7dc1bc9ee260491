#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/random.hpp"

/// Picks from tables of percentages. What the weights leave of 100 goes to the fall-back.
namespace game::RandomExtension {

template <class Key, class Weight = float>
using Table = std::vector<std::pair<Key, Weight>>;

/// The first entry whose running sum exceeds the draw.
template <class Key, class Weight>
std::optional<Key> Pick(const Table<Key, Weight>& table, float draw) {
    float sum = 0;
    for (const auto& [key, weight] : table) {
        if constexpr (std::is_arithmetic_v<Weight>) {
            sum += weight;
        } else {
            sum += weight.at("ti_le");
        }
        if (sum > draw) return key;
    }
    return std::nullopt;
}

template <class Key>
Key RandomFromBangTiLe(const Table<Key>& table, std::type_identity_t<Key> defaultValue) {
    return Pick(table, engine::Random::Range(0.0f, 100.0f)).value_or(defaultValue);
}

inline int RandomFromBangTiLe(const Table<int>& table) {
    return RandomFromBangTiLe(table, -1);
}

/// A weight is a float, or a record that holds it under "ti_le".
template <class Weight>
std::optional<std::string> RandomFromBangTiLe(const Table<std::string, Weight>& table) {
    return Pick(table, engine::Random::Range(0.0f, 100.0f));
}

}  // namespace game::RandomExtension
