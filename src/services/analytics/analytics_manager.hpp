#pragma once

#include <string>
#include <vector>

#include "services/analytics/analysts.hpp"

namespace game {

/// Checks each event and user property, and hands it to every back-end in turn. A call that fails a check is logged
/// and dropped whole. Game code reports through AnalyticsLogEventLibrary instead.
class AnalyticsManager final : public Component {
public:
    std::vector<Ref<IAnalyst>> listAnalyst;

    static Ref<AnalyticsManager> Instance();

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, const BoxedValue& parameterValue);
    static void LogEvent(const std::string& name, const ParameterList& listParameter);
    /// An entry of a type that no service takes is left out.
    static void LogEvent(const std::string& name, const BoxedTable& dictParameter);
    static void SetUserProperty(const std::string& name, const std::string& value);

    static bool CheckInstanceExist();
    static bool IsValidEventName(const std::string& name);
    static bool IsValidParameterName(const std::string& name);
    static bool IsValidListParameter(const ParameterList& listParameter);
    static bool IsValidDictParameter(const BoxedTable& dictParameter);

private:
    void OnCreate() override;
};

}  // namespace game
