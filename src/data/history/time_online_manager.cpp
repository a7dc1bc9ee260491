/*
 * Counts seconds in memory and adds them to the stored total in batches. OnStart reads the stored
 * day, resets it if it isn't today, and only then starts the loop, which checks the day again
 * after each second. A reset clears both stored and unsaved seconds before it notifies listeners.
 */
#include "data/history/time_online_manager.hpp"

#include "core/single_instance.hpp"
#include "data/history/time_online_di.hpp"
#include "data/history/user_action_history_di.hpp"
#include "data/profile/counters.hpp"

namespace game {

Ref<TimeOnlineManager> TimeOnlineManager::Instance() {
    return SingleInstance<TimeOnlineManager>::Get();
}

int TimeOnlineManager::GetSecondsOnline() {
    // Adds what hasn't been saved yet; without an instance, the stored total stands alone.
    return TimeOnlineDI::GetSecondsOnline() + (Instance() ? Instance()->m_secondsUnSaved : 0);
}

void TimeOnlineManager::OnCreate() {
    SingleInstance<TimeOnlineManager>::Claim(*this, Lifetime::Application, "Chỉ nên có một TimeOnlineManager ---> xóa");
}

void TimeOnlineManager::OnStart() {
    m_dayOfRecord = TimeOnlineDI::GetDayOfRecord();
    if (!DateTimeExtension::IsToday(m_dayOfRecord)) ResetDay();
    StartRoutine(CountSeconds());
}

Routine TimeOnlineManager::CountSeconds() {
    while (true) {
        co_await engine::RealSeconds(1);
        ++m_secondsUnSaved;
        // Checked before saving, so unsaved seconds from yesterday are dropped rather than
        // credited to the new day.
        if (!DateTimeExtension::IsToday(m_dayOfRecord)) {
            ResetDay();
            Log::Info("Reset Time Online");
        }
        if (static_cast<float>(m_secondsUnSaved) >= m_savePerSeconds) SaveSeconds();
    }
}

void TimeOnlineManager::ResetDay() {
    TimeOnlineDI::ResetTimeOnline();
    m_dayOfRecord = TimeOnlineDI::GetDayOfRecord();
    m_secondsUnSaved = 0;
    Log::Info("On Reset New Day");
    // Raised after the record and the counter are cleared, so a listener that asks for the seconds
    // online gets the new day's count.
    onExecuteResetDay.Invoke();
    EventDispatcher::Instance().PostEvent(EventID::UserData::OnResetDay);
}

void TimeOnlineManager::SaveSeconds() {
    // Empties the counter as it reads it, so no second is counted as both saved and unsaved.
    const int seconds = std::exchange(m_secondsUnSaved, 0);
    TimeOnlineDI::PlusTimeOnline(seconds);
    UserActionHistoryDI::PlusValueToday(UserActionLibrary::online, static_cast<float>(seconds));
}

void DefineActionPerformedWhenResetDay::OnCreate() {
    // Subscribes on creation because the manager's OnStart may already raise this event.
    GetObject().Get<TimeOnlineManager>()->onExecuteResetDay.Add(this, OpenGameDI::IncreaseNumberOfDayOpenGame);
}

}  // namespace game
