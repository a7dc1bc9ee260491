#pragma once

#include <unordered_set>
#include <vector>

#include "core/prelude.hpp"

namespace game {

/// Things to leave alone: each once, in the order of their adding, and quick to look up.
template <class T>
class IgnoreList {
public:
    const std::vector<Ref<T>>& Items() const { return m_list; }
    bool Contains(const Ref<T>& item) const { return m_cache.contains(item); }

    void Add(const Ref<T>& item) {
        if (m_cache.insert(item).second) m_list.push_back(item);
    }
    void AddAll(const std::ranges::range auto& items) {
        for (const Ref<T>& item : items) Add(item);
    }
    void Assign(const std::ranges::range auto& items) {
        IgnoreList fresh;
        fresh.AddAll(items);
        *this = std::move(fresh);
    }

private:
    std::vector<Ref<T>> m_list;
    std::unordered_set<Ref<T>> m_cache;
};

}  // namespace game
