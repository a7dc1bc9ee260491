#pragma once

#include "services/boxed_value.hpp"
#include "services/partner/jq_game_log_code.hpp"

namespace game {

/// The mediation's event log. Each event is sent from a thread of its own, with the latest names as "last_event".
namespace JQGameLog {

/// Throws if the data has a "button_name" of its own.
void LogAdEvent(const std::string& eventName, const std::string& buttonName, const BoxedTable& customData = {});
void LogAdRetry(int time);
void ShowAdNetwork(const std::string& network);
void LogEvent(const std::string& eventName, const BoxedTable& customData);
void LogUserProperty(const std::string& key, const std::string& value);
void LogRawEvent(const std::string& event_name, const BoxedTable& data);
void BaseLog(const std::string& eventName, const BoxedTable& data, bool sendToAdjust);
/// Throws if a value is absent.
void FirebaseLogEvent(const std::string& name, const BoxedTable& data);
void FirebaseLogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& data);
/// The first entry of a key wins.
BoxedTable CloneData(const BoxedTable& eventData);
void LogFacebook(const std::string& eventName, const BoxedTable& data);

}  // namespace JQGameLog

}  // namespace game
