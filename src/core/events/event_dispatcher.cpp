#include "core/events/event_dispatcher.hpp"

#include "core/single_instance.hpp"

namespace game {
namespace {

using OfScene = SingleInstance<EventDispatcher, struct SceneRole>;
using OfApplication = SingleInstance<EventDispatcher, struct ApplicationRole>;

}  // namespace

EventDispatcher& EventDispatcher::Instance() {
    return OfScene::GetOrCreate("EventDispatcher - Instance", Lifetime::Scene);
}

EventDispatcher& EventDispatcher::Persistent() {
    return OfApplication::GetOrCreate("EventDispatcher - Persistent", Lifetime::Application);
}

bool EventDispatcher::HasInstance() {
    return OfScene::Get() != nullptr;
}

bool EventDispatcher::HasPersistent() {
    return OfApplication::Get() != nullptr;
}

EventDispatcher& EventDispatcher::CreateNewVersion() {
    return SceneObject::Create("EventDispatcher - No Special").Add<EventDispatcher>();
}

void EventDispatcher::PostOnBoth(EnumKey eventID, EventArgument param1, EventArgument param2, EventArgument param3) {
    Instance().PostEvent(eventID, param1, param2, param3);
    Persistent().PostEvent(eventID, param1, param2, param3);
}

void EventDispatcher::PostEvent(EnumKey eventID, EventArgument param1, EventArgument param2,
                                EventArgument param3) const {
    // All four lists are fixed first, so that a listener added by an earlier one waits for the next post.
    const auto& [edc0, edc1, edc2, edc3] = m_cores;
    const auto withNone = edc0.BeginPost(eventID);
    const auto withOne = edc1.BeginPost(eventID);
    const auto withTwo = edc2.BeginPost(eventID);
    const auto withThree = edc3.BeginPost(eventID);
    withNone.Call();
    withOne.Call(param1);
    withTwo.Call(param1, param2);
    withThree.Call(param1, param2, param3);
}

void EventDispatcher::ClearAllListener() {
    std::apply([](auto&... cores) { (cores.ClearAllListener(), ...); }, m_cores);
}

void EventDispatcher::OnDestroy() {
    if (OfScene::Get().Get() == this || OfApplication::Get().Get() == this) ClearAllListener();
}

}  // namespace game
