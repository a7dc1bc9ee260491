/*
 * Passes the events and user properties of AnalyticsManager on to Firebase and the engine's
 * analytics. Each analyst first turns the game's parameters into the form that the services take,
 * which leaves out values of unsupported types.
 */
#include "services/analytics/analysts.hpp"

#include <fmt/format.h>

#include "sdk/analytics/engine_analytics.hpp"
#include "sdk/firebase/firebase_analytics.hpp"
#include "services/firebase/firebase_manager.hpp"

namespace game {
namespace {

sdk::FirebaseAnalytics& Firebase() {
    return sdk::Service<sdk::FirebaseAnalytics>();
}

void SwitchCollectionOn() {
    Firebase().SetCollectionEnabled(true);
    Log::Info("Bật FirebaseAnalytics");
}

}  // namespace

void FirebaseAnalyst::OnCreate() {
    FirebaseManager::Instance().GetTokenWaitInitFinished().OnFinish({this, SwitchCollectionOn});
}

void FirebaseAnalyst::LogEvent(const std::string& name) {
    Firebase().LogEvent(name);
}

void FirebaseAnalyst::LogEvent(const std::string& name, const ParameterObject& parameter) {
    // With its only parameter unsupported, the event is not sent at all.
    if (const auto taken = parameter.ForService()) Firebase().LogEvent(name, {*taken});
}

void FirebaseAnalyst::LogEvent(const std::string& name, const ParameterList& listParameter) {
    // A list of one follows the rule of the single overload: an unsupported value drops the event.
    // A list of two with one such value is still sent, with the other parameter.
    if (listParameter.size() == 1) return LogEvent(name, listParameter.front());
    Firebase().LogEvent(name, ForService(listParameter));
}

void FirebaseAnalyst::SetUserProperty(const std::string& name, const std::string& property) {
    Firebase().SetUserProperty(name, property);
}

void EngineAnalyst::LogEvent(const std::string& name, const ParameterList& listParameter) {
    const int result = sdk::Service<sdk::EngineAnalytics>().CustomEvent(name, ForService(listParameter));
    Log::Info(fmt::format("EngineAnalyst - {}: result {}", name, result));
}

}  // namespace game
