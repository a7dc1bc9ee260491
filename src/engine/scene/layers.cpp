/*
 * Numbers layers by name: a name's place in one shared list is its number, so entries are only
 * appended, never moved or removed.
 */
#include "engine/scene/layers.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/storage.hpp"

namespace engine {
namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

}  // namespace

Layer LayerNamed(std::string_view name) {
    auto& names = State<LayerNames>().names;
    const auto index = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    // LayerMask has 32 bits, for 0 to 31; names already listed are still found when it is full.
    if (index == 32) throw std::length_error("There is no room for the layer " + std::string(name));
    if (index == names.size()) names.emplace_back(name);
    return static_cast<Layer>(index);
}

}  // namespace engine
