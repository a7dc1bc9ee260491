#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/prelude.hpp"
#include "core/util/enum_key.hpp"

namespace game {

/// An argument of a post: a value of any type, or none.
using EventArgument = const std::any&;

/// The listeners with one number of arguments, by key.
template <class... Arguments>
class EventDispatcherCore {
public:
    using Listener = Callback<Arguments...>;

    /// A typed callback is wrapped, and the wrapper is returned: removal needs it.
    template <class... Types>
    Listener RegisterListener(EnumKey eventID, Callback<Types...> callBack) {
        if (!callBack) throw std::invalid_argument("Callback cannot null!");
        if constexpr (std::is_same_v<Callback<Types...>, Listener>) {
            return m_listeners[eventID].Add(std::move(callBack));
        } else {
            const auto owner = callBack.GetOwner();
            return m_listeners[eventID].Add(owner, [callBack = std::move(callBack)](Arguments... arguments) {
                callBack(Convert<std::decay_t<Types>>(arguments)...);
            });
        }
    }

    /// The key's listeners as of now.
    typename Event<Arguments...>::Round BeginPost(EnumKey eventID) const {
        const auto found = m_listeners.find(eventID);
        return typename Event<Arguments...>::Round(found == m_listeners.end() ? nullptr : &found->second);
    }

    void PostEvent(EnumKey eventID, Arguments... arguments) const { BeginPost(eventID).Call(arguments...); }

    bool RemoveListener(EnumKey eventID, const Listener& callBack) {
        const auto found = m_listeners.find(eventID);
        return found != m_listeners.end() && found->second.Remove(callBack);
    }

    void ClearAllListener() {
        for (auto& [key, listeners] : m_listeners) listeners.Clear();
        m_listeners.clear();
    }

private:
    /// No value reads as the type's default. One of another type throws std::bad_any_cast.
    template <class T>
    static T Convert(EventArgument argument) {
        if (!argument.has_value()) return T{};
        if constexpr (std::is_same_v<T, std::string>) {
            if (const auto* literal = std::any_cast<const char*>(&argument)) return *literal;
        }
        return std::any_cast<T>(argument);
    }

    std::map<EnumKey, Event<Arguments...>> m_listeners;
};

using EventDispatcherCore0 = EventDispatcherCore<>;
using EventDispatcherCore1 = EventDispatcherCore<EventArgument>;
using EventDispatcherCore2 = EventDispatcherCore<EventArgument, EventArgument>;
using EventDispatcherCore3 = EventDispatcherCore<EventArgument, EventArgument, EventArgument>;

}  // namespace game
