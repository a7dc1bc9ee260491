/*
 * Gates all analytics calls: each public method checks its input, then passes it to every analyst
 * in listAnalyst, in order. The checks log the first rule that is broken and stop there, so
 * nothing reaches any analyst from a refused call. Instance is looked up anew each time and may be
 * null, which is why the check for it comes first.
 */
#include "services/analytics/analytics_manager.hpp"

#include <algorithm>

#include "core/single_instance.hpp"

namespace game {
namespace {

// Logs only on failure and returns the condition, so that checks can be chained with && and end at
// the first that fails.
bool Check(bool holds, const char* error, const std::string& subject = {}) {
    if (!holds) Log::Error(error + subject);
    return holds;
}

// FanOutEvent uses the instance without a check of its own, so an event must pass here before it
// gets there.
bool CanLog(const std::string& eventName) {
    return AnalyticsManager::CheckInstanceExist() && AnalyticsManager::IsValidEventName(eventName);
}

// The comparison with "" matches an empty string only, as variants that hold different types are
// unequal. So 0 and false pass.
bool IsValidParameter(const std::string& name, const BoxedValue& value) {
    return AnalyticsManager::IsValidParameterName(name) &&
           Check(!IsAbsent(value), "Analytics - Parameter value cannot null: ", name) &&
           Check(value != BoxedValue(""), "Analytics - Parameter value string cannot empty: ", name);
}

template <class Parameters>
bool AreValidParameters(const Parameters& parameters) {
    // The binding fits both a ParameterObject and a table entry, as each has just a name and a
    // value, in that order. An empty list passes, and the event then goes out without parameters.
    return std::ranges::all_of(parameters, [](const auto& parameter) {
        const auto& [name, value] = parameter;
        return IsValidParameter(name, value);
    });
}

void FanOutEvent(const auto&... arguments) {
    for (const Ref<IAnalyst>& analyst : AnalyticsManager::Instance()->listAnalyst) analyst->LogEvent(arguments...);
}

}  // namespace

Ref<AnalyticsManager> AnalyticsManager::Instance() {
    return SingleInstance<AnalyticsManager>::Get();
}

void AnalyticsManager::OnCreate() {
    SingleInstance<AnalyticsManager>::Claim(*this, Lifetime::Application,
                                            "Chỉ có một AnalyticsManager được tồn tại ---> Xóa");
}

void AnalyticsManager::LogEvent(const std::string& name) {
    if (CanLog(name)) FanOutEvent(name);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                const BoxedValue& parameterValue) {
    if (CanLog(name) && IsValidParameter(parameterName, parameterValue)) {
        FanOutEvent(name, ParameterObject(parameterName, parameterValue));
    }
}

void AnalyticsManager::LogEvent(const std::string& name, const ParameterList& listParameter) {
    if (CanLog(name) && IsValidListParameter(listParameter)) FanOutEvent(name, listParameter);
}

void AnalyticsManager::LogEvent(const std::string& name, const BoxedTable& dictParameter) {
    if (!CanLog(name) || !IsValidDictParameter(dictParameter)) return;
    ParameterList listParameter;
    for (const auto& [parameterName, value] : dictParameter) {
        ParameterObject parameter(parameterName, value);
        // The converted value is only a test here, since the analysts convert again. Dropping the
        // entry now keeps each of them from logging it once more. For example {level: 3, won:
        // true} leaves level alone, and the event is sent even if nothing is left.
        if (parameter.ForService()) listParameter.push_back(std::move(parameter));
    }
    FanOutEvent(name, listParameter);
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    // The order matters: && stops at a missing instance, so the loop below never meets a null one.
    const bool valid = CheckInstanceExist() && Check(!name.empty(), "Analytics - UserProperty name cannot empty") &&
                       Check(!value.empty(), "Analytics - UserProperty value cannot empty: ", name);
    if (!valid) return;
    for (const Ref<IAnalyst>& analyst : Instance()->listAnalyst) analyst->SetUserProperty(name, value);
}

bool AnalyticsManager::CheckInstanceExist() {
    return Check(Instance() != nullptr, "AnalyticsManager Instance not exist");
}

bool AnalyticsManager::IsValidEventName(const std::string& name) {
    return Check(!name.empty(), "Analytics - Event name cannot empty");
}

bool AnalyticsManager::IsValidParameterName(const std::string& name) {
    return Check(!name.empty(), "Analytics - Parameter name cannot empty");
}

bool AnalyticsManager::IsValidListParameter(const ParameterList& listParameter) {
    return AreValidParameters(listParameter);
}

bool AnalyticsManager::IsValidDictParameter(const BoxedTable& dictParameter) {
    return AreValidParameters(dictParameter);
}

}  // namespace game
