/*
 * Connects three ad events, before show, after validate and after show, to two event dispatchers.
 * The plain Register and Remove methods work on EventDispatcher::Instance(), the Persistent ones
 * on EventDispatcher::Persistent(), and each Post method reaches both. A listener must therefore
 * be removed with the method that matches both its event and its dispatcher.
 */
#include "ads/facade/ads_events.hpp"

#include "core/events/event_dispatcher.hpp"

namespace game {

// The payload type is spelled out so that the callback's parameter agrees with what
// PostOnBeforeShow sends under the same event id.
AdsEvents::Listener AdsEvents::RegisterOnBeforeShow(Callback<const BeforeShowAdsInfo&> callback) {
    return EventDispatcher::Instance().RegisterListener<const BeforeShowAdsInfo&>(AdsEventId::OnBeforeShow,
                                                                                  std::move(callback));
}

AdsEvents::Listener AdsEvents::RegisterPersistentOnBeforeShow(Callback<const BeforeShowAdsInfo&> callback) {
    return EventDispatcher::Persistent().RegisterListener<const BeforeShowAdsInfo&>(AdsEventId::OnBeforeShow,
                                                                                    std::move(callback));
}

// Looks only in the instance dispatcher; a listener from RegisterPersistentOnBeforeShow has to go
// through RemovePersistentOnBeforeShow.
void AdsEvents::RemoveOnBeforeShow(const Listener& listener) {
    EventDispatcher::Instance().RemoveListener(AdsEventId::OnBeforeShow, listener);
}

void AdsEvents::RemovePersistentOnBeforeShow(const Listener& listener) {
    EventDispatcher::Persistent().RemoveListener(AdsEventId::OnBeforeShow, listener);
}

// One call serves both dispatchers, so a callback registered on both hears the same request twice.
void AdsEvents::PostOnBeforeShow(const BeforeShowAdsInfo& info) {
    EventDispatcher::PostOnBoth(AdsEventId::OnBeforeShow, info);
}

// The callback receives the info by const reference, so a listener that needs it after returning
// must keep its own copy.
AdsEvents::Listener AdsEvents::RegisterOnAfterValidate(Callback<const AfterValidateAdsInfo&> callback) {
    return EventDispatcher::Instance().RegisterListener<const AfterValidateAdsInfo&>(AdsEventId::OnAfterValidate,
                                                                                     std::move(callback));
}

AdsEvents::Listener AdsEvents::RegisterPersistentOnAfterValidate(Callback<const AfterValidateAdsInfo&> callback) {
    return EventDispatcher::Persistent().RegisterListener<const AfterValidateAdsInfo&>(AdsEventId::OnAfterValidate,
                                                                                       std::move(callback));
}

void AdsEvents::RemoveOnAfterValidate(const Listener& listener) {
    EventDispatcher::Instance().RemoveListener(AdsEventId::OnAfterValidate, listener);
}

void AdsEvents::RemovePersistentOnAfterValidate(const Listener& listener) {
    EventDispatcher::Persistent().RemoveListener(AdsEventId::OnAfterValidate, listener);
}

// Must carry the same id as the registrations above, since the id is what ties a post to its
// listeners.
void AdsEvents::PostOnAfterValidate(const AfterValidateAdsInfo& info) {
    EventDispatcher::PostOnBoth(AdsEventId::OnAfterValidate, info);
}

AdsEvents::Listener AdsEvents::RegisterOnAfterShow(Callback<const AfterShowAdsInfo&> callback) {
    return EventDispatcher::Instance().RegisterListener<const AfterShowAdsInfo&>(AdsEventId::OnAfterShow,
                                                                                 std::move(callback));
}

// For listeners that must hear results through the persistent dispatcher, such as the ad
// components that register in their OnStart.
AdsEvents::Listener AdsEvents::RegisterPersistentOnAfterShow(Callback<const AfterShowAdsInfo&> callback) {
    return EventDispatcher::Persistent().RegisterListener<const AfterShowAdsInfo&>(AdsEventId::OnAfterShow,
                                                                                   std::move(callback));
}

void AdsEvents::RemoveOnAfterShow(const Listener& listener) {
    EventDispatcher::Instance().RemoveListener(AdsEventId::OnAfterShow, listener);
}

void AdsEvents::RemovePersistentOnAfterShow(const Listener& listener) {
    EventDispatcher::Persistent().RemoveListener(AdsEventId::OnAfterShow, listener);
}

void AdsEvents::PostOnAfterShow(const AfterShowAdsInfo& info) {
    EventDispatcher::PostOnBoth(AdsEventId::OnAfterShow, info);
}

}  // namespace game
