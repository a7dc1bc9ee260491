#pragma once

#include "core/events/event_dispatcher.hpp"

namespace game {

/// One key of the event bus together with the types that its posts carry, for a module to give names to.
template <auto Key, class... Types>
class ModuleEvent {
    template <class>
    using Untyped = EventArgument;

public:
    using Listener = Callback<const Types&...>;
    /// What registering returns and removing takes.
    using Handle = Callback<Untyped<Types>...>;

    static Handle Register(Listener listener) { return Add(EventDispatcher::Instance(), std::move(listener)); }
    static Handle RegisterPersistent(Listener listener) {
        return Add(EventDispatcher::Persistent(), std::move(listener));
    }

    static void Remove(const Handle& handle) {
        if (EventDispatcher::HasInstance()) EventDispatcher::Instance().RemoveListener(Key, handle);
    }
    static void RemovePersistent(const Handle& handle) {
        if (EventDispatcher::HasPersistent()) EventDispatcher::Persistent().RemoveListener(Key, handle);
    }

    static void PostInScene(const Types&... values) { EventDispatcher::Instance().PostEvent(Key, values...); }
    static void PostOnBoth(const Types&... values) { EventDispatcher::PostOnBoth(Key, values...); }

private:
    static Handle Add(EventDispatcher& dispatcher, Listener listener) {
        return dispatcher.RegisterListener<const Types&...>(Key, std::move(listener));
    }
};

}  // namespace game
