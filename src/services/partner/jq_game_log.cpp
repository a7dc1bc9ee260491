/*
 * Sends game events to Firebase, Adjust and Facebook. LogEvent and the ad helpers go through
 * BaseLog, which hands a routine to MyFirebase: a threaded task records the name, sets
 * "last_event" and sends to Firebase and Adjust, and the routine then sends to Facebook.
 * LogRawEvent and FirebaseLogEvent go straight to Firebase, without the routine, the name history
 * or the other partners.
 */
#include "services/partner/jq_game_log.hpp"

#include <deque>
#include <mutex>

#include "core/async/task_waits.hpp"
#include "core/util/simple_log.hpp"
#include "sdk/firebase/firebase_analytics.hpp"
#include "sdk/partners/facebook.hpp"
#include "services/partner/event_parameters.hpp"
#include "services/partner/my_adjust.hpp"
#include "services/partner/my_firebase.hpp"

namespace game {
namespace {

using Analytics = sdk::FirebaseAnalytics;

constexpr std::size_t MAX_LAST_EVENT = 5;
constexpr std::size_t MAX_PROPERTY_LENGTH = 36;

/// The latest names, oldest first, shared by all workers.
class LastEvents {
public:
    /// Returns as many of the newest as fit a user property.
    std::string Add(const std::string& eventName) {
        const std::lock_guard lock(m_mutex);
        // These two names are never stored, but the call still returns the text for the names
        // already held.
        if (eventName != JQGameLogCode::log_time && eventName != JQGameLogCode::asset_change)
            m_names.push_back(eventName);
        // A call adds at most one name, so a single pop is enough to keep the limit.
        if (m_names.size() > MAX_LAST_EVENT) m_names.pop_front();
        std::string text;
        for (auto name = m_names.rbegin(); name != m_names.rend(); ++name) {
            // The 1 stands for the separator and is counted for the first name too. Names of 10,
            // 13 and 10 characters give 10, 24 and 35 and all fit, while anything reaching 36 ends
            // the walk. A newest name of 35 characters or more therefore gives an empty text.
            if (name->size() + text.size() + 1 >= MAX_PROPERTY_LENGTH) break;
            // The walk goes from newest to oldest, so inserting in front leaves the text oldest
            // first.
            text.insert(0, text.empty() ? *name : *name + '|');
        }
        return text;
    }

private:
    std::mutex m_mutex;
    std::deque<std::string> m_names;
};

// The steps share one try block, so a standard exception skips those after it: if Firebase refuses
// an absent value, "last_event" is already set but Adjust gets nothing. The exception ends here,
// which lets SendOnWorker go on to Facebook.
void Send(const std::string& eventName, const BoxedTable& data, bool sendToAdjust) {
    try {
        const std::string latest = State<LastEvents>().Add(eventName);
        SimpleLog::Log("last event: " + latest);
        JQGameLog::LogUserProperty("last_event", latest);
        JQGameLog::FirebaseLogEvent(eventName, data);
        if (sendToAdjust) MyAdjust::LogEvent(eventName, data);
    } catch (const std::exception&) {
        SimpleLog::Log("JQGameLog: remove failed");
    }
}

// Takes its arguments by value because the routine can outlive the caller's strings and table.
Routine SendOnWorker(std::string eventName, BoxedTable data, bool sendToAdjust) {
    co_await WaitForThreadedTask([=] { Send(eventName, data, sendToAdjust); });
    JQGameLog::LogFacebook(eventName, data);
}

bool HasKey(const BoxedTable& table, const std::string& key) {
    return std::ranges::count(table, key, &BoxedTable::value_type::first) > 0;
}

}  // namespace

void JQGameLog::LogAdEvent(const std::string& eventName, const std::string& buttonName, const BoxedTable& customData) {
    // A BoxedTable is a plain list of pairs and would accept the key twice, so the check has to be
    // made here.
    if (HasKey(customData, "button_name")) throw std::invalid_argument("Duplicate key: button_name");
    BoxedTable data{{"button_name", buttonName}};
    data.insert(data.end(), customData.begin(), customData.end());
    LogEvent(eventName, data);
}

void JQGameLog::LogAdRetry(int time) {
    LogEvent(JQGameLogCode::retry_ad, {{"retry_time", time}});
}

void JQGameLog::ShowAdNetwork(const std::string& network) {
    LogEvent(JQGameLogCode::show_ad_network, {{"network", network}});
}

void JQGameLog::LogEvent(const std::string& eventName, const BoxedTable& customData) {
    BaseLog(eventName, customData, true);
}

void JQGameLog::LogUserProperty(const std::string& key, const std::string& value) {
    sdk::Service<Analytics>().SetUserProperty(key, value);
}

void JQGameLog::LogRawEvent(const std::string& event_name, const BoxedTable& data) {
    FirebaseLogEvent(event_name, data);
}

void JQGameLog::BaseLog(const std::string& eventName, const BoxedTable& data, bool sendToAdjust) {
    MyFirebase::RunRoutine(SendOnWorker(eventName, data, sendToAdjust));
}

void JQGameLog::FirebaseLogEvent(const std::string& name, const BoxedTable& data) {
    sdk::Service<Analytics>().LogEvent(name, ToParameters(data));
}

void JQGameLog::FirebaseLogEvent(const std::string& name,
                                 const std::vector<std::pair<std::string, std::string>>& data) {
    // Building a BoxedTable first selects the other overload; passing the data on as it is would
    // call this one again.
    FirebaseLogEvent(name, BoxedTable(data.begin(), data.end()));
}

BoxedTable JQGameLog::CloneData(const BoxedTable& eventData) {
    BoxedTable clone;
    for (const auto& entry : eventData) {
        // Looks only at what has been copied so far, so the order stays: a=1, b=2, a=3 becomes
        // a=1, b=2.
        if (!HasKey(clone, entry.first)) clone.push_back(entry);
    }
    return clone;
}

void JQGameLog::LogFacebook(const std::string& eventName, const BoxedTable& data) {
    auto& facebook = sdk::Service<sdk::Facebook>();
    // The fallback of 0 keeps Facebook off unless the remote value is above 0.
    if (MyFirebase::GetRemoteConfigInt(MyFirebase::LOG_FACEBOOK, 0) <= 0 || !facebook.IsInitialized()) return;
    BoxedTable present = data;
    // ToParameters throws on an absent value, so those entries are dropped from a copy first. The
    // Firebase path does not do this.
    std::erase_if(present, [](const auto& entry) { return IsAbsent(entry.second); });
    facebook.LogAppEvent(eventName, ToParameters(present));
}

}  // namespace game
