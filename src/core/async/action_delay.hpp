#pragma once

#include <optional>
#include <vector>

#include "core/prelude.hpp"

namespace game {

/// An action that is due at a time on the real clock or on the game's.
struct ActionDelay {
    double timeExecute = 0;
    bool ignoreTimeScale = false;
    Callback<> action;

    static ActionDelay After(float delay, bool ignoreTimeScale, Callback<> action) {
        return {Now(ignoreTimeScale) + delay, ignoreTimeScale, std::move(action)};
    }

    bool IsTimeToExecute() const { return Now(ignoreTimeScale) >= timeExecute; }

    /// Takes the first due action at or after `index` out of the list, and leaves `index` at its place.
    static std::optional<Callback<>> TakeNextDue(std::vector<ActionDelay>& list, std::size_t& index) {
        while (index < list.size() && !list[index].IsTimeToExecute()) ++index;
        if (index >= list.size()) return std::nullopt;
        Callback<> due = std::move(list[index].action);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return due;
    }

private:
    static double Now(bool real) { return real ? Time::RealNow() : Time::Now(); }
};

}  // namespace game
