#pragma once

#include <tuple>
#include <type_traits>

#include "core/events/event_dispatcher_core.hpp"
#include "core/events/event_id.hpp"

namespace game {

/// The event bus, for the main thread. A post reaches the key's listeners whatever their number of arguments, those
/// with fewer first. Listeners may come and go during a post: a new one hears the next.
///
///     EventDispatcher::Instance().RegisterListener<int>(EventID::Battle::OnCollectCoin, {this, &Battle::OnCoin});
class EventDispatcher final : public Component {
public:
    /// Lives and dies with the scene.
    static EventDispatcher& Instance();
    /// Lives as long as the application.
    static EventDispatcher& Persistent();
    static bool HasInstance();
    static bool HasPersistent();
    /// A further one in this scene, which nothing remembers.
    static EventDispatcher& CreateNewVersion();

    /// Posts on the scene's dispatcher and then on the application's.
    static void PostOnBoth(EnumKey eventID, EventArgument param1 = {}, EventArgument param2 = {},
                           EventArgument param3 = {});

    /// Returns what RemoveListener takes.
    template <class... Types>
    auto RegisterListener(EnumKey eventID, std::type_identity_t<Callback<Types...>> callBack) {
        return std::get<sizeof...(Types)>(m_cores).RegisterListener(eventID, std::move(callBack));
    }

    void PostEvent(EnumKey eventID, EventArgument param1 = {}, EventArgument param2 = {},
                   EventArgument param3 = {}) const;

    /// False if it was not registered, as a typed callback never is.
    template <class... Types>
    bool RemoveListener(EnumKey eventID, const Callback<Types...>& callBack) {
        if constexpr ((std::is_same_v<Types, EventArgument> && ...)) {
            return std::get<sizeof...(Types)>(m_cores).RemoveListener(eventID, callBack);
        }
        return false;
    }

    void ClearAllListener();

private:
    void OnDestroy() override;

    std::tuple<EventDispatcherCore0, EventDispatcherCore1, EventDispatcherCore2, EventDispatcherCore3> m_cores;
};

/// The same on the scene's dispatcher, in a component's name.
namespace EventDispatcherExtention {

template <class... Types>
auto RegisterListener(const Component& /*listener*/, EnumKey eventID,
                      std::type_identity_t<Callback<Types...>> callBack) {
    return EventDispatcher::Instance().RegisterListener<Types...>(eventID, std::move(callBack));
}

inline void PostEvent(const Component& /*sender*/, EnumKey eventID, EventArgument param1 = {},
                      EventArgument param2 = {}, EventArgument param3 = {}) {
    EventDispatcher::Instance().PostEvent(eventID, param1, param2, param3);
}

template <class... Types>
void RemoveListener(const Component& /*sender*/, EnumKey eventID, const Callback<Types...>& callBack) {
    EventDispatcher::Instance().RemoveListener(eventID, callBack);
}

}  // namespace EventDispatcherExtention
}  // namespace game
