/*
 * Sends events and user properties through AnalyticsManager and reads back what each service wrote
 * to the journal. The manager hands events to the analysts in its list, here one for Firebase and
 * one for the engine. Calls made before a manager exists, or with an empty name or value, must
 * send nothing.
 */
#include "sdk/firebase/firebase_analytics.hpp"
#include "services/analytics/user_property.hpp"
#include "support/engine_test.hpp"
#include "support/scripted_firebase.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public EngineTest {
protected:
    // The list is filled in the setup callback of Spawn, with both analysts on the manager's own
    // object.
    void AddManager() {
        Spawn<AnalyticsManager>([](AnalyticsManager& manager) {
            SceneObject& object = manager.GetObject();
            manager.listAnalyst = {object.Add<FirebaseAnalyst>(), object.Add<EngineAnalyst>()};
        });
    }
};

TEST_F(Analytics, EveryFormReachesBothServices) {
    sdk::Service<sdk::FirebaseAnalytics>().SetCollectionEnabled(false);
    AddManager();
    // The manager has to outlive the scene in which it was made.
    ChangeScene();
    RunFrames();
    AnalyticsManager::LogEvent("bare");
    AnalyticsManager::LogEvent("one", "time", 0.5f);
    AnalyticsManager::LogEvent("list", ParameterList{{"z", 1}, {"a", "text"}});
    // A bool is not a supported parameter type: it is left out with one log line, and the rest of
    // the event still goes. The other value, 1 << 40, needs all 64 bits to arrive as
    // 1099511627776.
    AnalyticsManager::LogEvent("table", BoxedTable{{"flag", true}, {"big", std::int64_t{1} << 40}});
    AnalyticsManager::SetUserProperty("coin", "20");

    Texts expected = {"bare {}", R"(one {"time":0.5})", R"(list {"z":1,"a":"text"})", R"(table {"big":1099511627776})"};
    EXPECT_EQ(TakeJournal("engine"), expected);
    // The user property appears in the Firebase journal alone; the engine's lines end with the
    // events.
    expected.push_back("coin=20");
    EXPECT_EQ(TakeJournal("firebase"), expected);
    EXPECT_THAT(TakeInfos(), testing::Contains("Chưa code loại parameter này: Boolean").Times(1));
}

TEST_F(Analytics, AFailedCheckDropsTheWholeCall) {
    AnalyticsManager::LogEvent("early");
    AddManager();
    AnalyticsManager::LogEvent("", "a", 1);
    AnalyticsManager::LogEvent("e", "", 1);
    AnalyticsManager::LogEvent("e", "a", "");
    // The check stops at the first bad value, so only "b" is reported although "c" is empty too.
    // The valid "a" is not sent either.
    AnalyticsManager::LogEvent("e", BoxedTable{{"a", 1}, {"b", {}}, {"c", ""}});
    AnalyticsManager::LogEvent("e", ParameterList{{"a", 1}, {"c", ""}});
    AnalyticsManager::SetUserProperty("", "1");
    AnalyticsManager::SetUserProperty("p", "");
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("AnalyticsManager Instance not exist", "Analytics - Event name cannot empty",
                    "Analytics - Parameter name cannot empty", "Analytics - Parameter value string cannot empty: a",
                    "Analytics - Parameter value cannot null: b", "Analytics - Parameter value string cannot empty: c",
                    "Analytics - UserProperty name cannot empty", "Analytics - UserProperty value cannot empty: p"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Analytics, AUserPropertyIsSentOnlyWhenItChanges) {
    UserProperty<int> coin("coin", -999);
    // Nothing can be sent without a manager, yet the value is remembered: the first 5 in the loop
    // counts as unchanged. After it 0 is sent, the repeated 0 is not, and the last 5 is.
    coin.SetIfChanged(5);
    AddManager();
    for (const int value : {5, 0, 0, 5}) coin.SetIfChanged(value);
    EXPECT_THAT(TakeJournal(), ElementsAre("coin=0", "coin=5"));
}

}  // namespace
}  // namespace game
