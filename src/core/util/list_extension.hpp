#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/base/random.hpp"

namespace game {

namespace ListExtension {

/// Calls action(index, item).
template <class List, class Action>
void Foreach(List&& list, Action action) {
    int index = 0;
    for (auto&& item : list) action(index++, item);
}

/// Shuffles by swapping each item with any one of the list.
template <class T>
void RandomIndex(std::vector<T>& list) {
    for (auto item = list.begin(); item != list.end(); ++item) {
        std::iter_swap(item, list.begin() + engine::Random::Range(0, static_cast<int>(list.size())));
    }
}

}  // namespace ListExtension

namespace MiscExtensions {

template <class Sequence>
std::vector<typename Sequence::value_type> TakeLast(const Sequence& source, int N) {
    const auto count = std::ssize(source);
    return {std::next(source.begin(), count - std::clamp<std::ptrdiff_t>(N, 0, count)), source.end()};
}

}  // namespace MiscExtensions
}  // namespace game
