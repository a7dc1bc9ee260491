#pragma once

#include "core/prelude.hpp"
#include "core/util/dates.hpp"

namespace game {

/// Counts the seconds that the game has run today, and notices when a new day begins. It needs the player logged in.
class TimeOnlineManager final : public Component {
public:
    float m_savePerSeconds = 10;
    Event<> onExecuteResetDay;

    static Ref<TimeOnlineManager> Instance();
    static int GetSecondsOnline();
    static int GetMinutesOnline() { return GetSecondsOnline() / 60; }

private:
    void OnCreate() override;
    void OnStart() override;

    Routine CountSeconds();
    void ResetDay();
    void SaveSeconds();

    int m_secondsUnSaved = 0;
    DateTime m_dayOfRecord;
};

/// Counts each new day as a day played. It sits beside the TimeOnlineManager.
class DefineActionPerformedWhenResetDay final : public Component {
    void OnCreate() override;
};

}  // namespace game
