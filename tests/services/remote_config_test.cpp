/*
 * Drives the remote config manager against scripted Firebase services, which the fixture installs
 * before the engine starts. A typical test declares defaults, writes the JSON to be fetched,
 * spawns the manager and runs frames until the fetch is over; then it reads values by type and
 * takes the logged lines. The declared default fixes a key's type and is what remains when a
 * fetched value cannot be used.
 */
#include "services/firebase/firebase_manager.hpp"
#include "services/remote_config/remote_config_manager.hpp"
#include "services/remote_config/test_remote_config.hpp"
#include "support/engine_test.hpp"
#include "support/scripted_firebase.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Manager = RemoteConfigManager;

class RemoteConfig : public EngineTest {
protected:
    void BeforeStart() override {
        // Runs again on every restart, so `firebase` and `remote` point at the new engine's
        // services and "hp" is declared afresh.
        firebase = &sdk::Install<sdk::Firebase, ScriptedFirebase>();
        remote = &sdk::Install<sdk::FirebaseRemoteConfig, ScriptedRemoteConfig>();
        Manager::AddDefaultConfig("hp", 100);
    }

    FetchResult Await(const TokenWait<FetchResult>& wait) {
        // Longer than the largest pair of limits used below, 60 + 5 seconds, so a timeout shows up
        // as a result and not as a failed wait.
        EXPECT_TRUE(RunUntil([&] { return wait.IsFinished(); }, 70));
        return wait.Result();
    }

    FetchResult Fetch(const std::string& json) {
        WriteRemoteConfig(json);
        Spawn<Manager>();
        return Await(Manager::WaitFetchConfigFinished());
    }

    ScriptedFirebase* firebase = nullptr;
    ScriptedRemoteConfig* remote = nullptr;
};

TEST_F(RemoteConfig, FetchedValuesTakeTheirDeclaredTypesBeforeAnyListenerRuns) {
    Manager::AddListDefaultConfig(
        {{"wide", std::int64_t{0}}, {"f", 1.0f}, {"d", 1.0}, {"on", false}, {"list", ""}, {"kept", "default"}});
    int heard = 0;
    // Registered before there is a manager. Reading "hp" inside the listener shows that the cache
    // is filled before listeners are told; otherwise the default of 100 would be heard.
    Manager::WaitFetchConfigFinished().OnFinish([&] { heard = Manager::GetValue<int>("hp"); });
    EXPECT_EQ(Manager::GetValue<int>("hp"), 100);

    EXPECT_EQ(Fetch(R"({"hp": 4294967301, "wide": "4294967301", "f": 0.1, "d": "0.1", "on": true, "list": ["a", 1],
                        "kept": null, "undeclared": 1})"),
              FetchResult::Success);
    // 4294967301 is 2^32 + 5: the int key keeps the low 32 bits, 5, while the 64-bit key keeps the
    // whole number, even from a string.
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(Manager::Instance()->GetLongValue("wide"), 4294967301);
    EXPECT_EQ(Manager::GetValue<float>("f"), 0.1f);
    EXPECT_EQ(Manager::Instance()->GetDoubleValue("d"), 0.1);
    EXPECT_TRUE(Manager::Instance()->GetBoolValue("on"));
    EXPECT_EQ(Manager::Instance()->GetStringValue("list"), R"(["a",1])");
    EXPECT_EQ(Manager::GetValue<std::string>("kept"), "default");
    EXPECT_EQ(Manager::WaitFetchConfigFinished(3).Result(), FetchResult::Success);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(RemoteConfig, AnUnreadableValueKeepsItsDefaultAndSparesTheOthers) {
    Manager::AddListDefaultConfig({{"a", 1}, {"b", 2.0f}, {"c", 3.0f}, {"d", true}});
    // 1.5 is not whole, "nan" is not finite, 1e300 is beyond a float's range and "maybe" is no
    // boolean. Each costs only its own key, and the fetch still succeeds.
    EXPECT_EQ(Fetch(R"({"a": 1.5, "b": "nan", "c": 1e300, "d": "maybe", "hp": 7})"), FetchResult::Success);
    EXPECT_EQ(Manager::GetValue<int>("a"), 1);
    EXPECT_EQ(Manager::GetValue<float>("b"), 2);
    EXPECT_EQ(Manager::GetValue<float>("c"), 3);
    EXPECT_EQ(Manager::GetValue<int>("hp"), 7);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot cast remote config value to type: Int32"),
                                          HasSubstr("Single"), HasSubstr("Single"), HasSubstr("Boolean")));
}

TEST_F(RemoteConfig, KeysAreDeclaredOnceEvenAfterTheFetchAndReadWithTheirOwnType) {
    Fetch(R"({"late": 2})");
    // The fetched values are already there, so a new key is checked against them: "late" takes 2
    // over its default, "absent" is reported, "hp" keeps its first declaration and the empty
    // default is refused.
    Manager::AddListDefaultConfig({{"late", 1}, {"absent", 1}, {"hp", 5}, {"none", {}}});
    EXPECT_THAT(TakeErrors(), ElementsAre("This key does not exist in the remote config fetched: absent",
                                          "Key already exists: hp", "Default value cannot null"));
    EXPECT_EQ(Manager::GetValue<int>("late"), 2);
    EXPECT_EQ(Manager::GetValue<int>("hp"), 100);
    EXPECT_EQ(ThrownBy([] { Manager::GetValue<float>("hp"); }),
              "Incorrect value type of key: hp  -  The type declared in default is: Int32");

    Manager::RemoteDefaultConfig("hp");
    EXPECT_EQ(ThrownBy([] { Manager::GetValue<int>("hp"); }),
              "The default value has not been declared for this key: hp");
    Manager::SetListDefaultConfig({{"late", "as text"}});
    EXPECT_EQ(Manager::GetValue<std::string>("late"), "2");
    EXPECT_ANY_THROW(Manager::GetValue<int>("absent"));
}

TEST_F(RemoteConfig, AMalformedFileOrAFaultFailsTheFetch) {
    for (const char* malformed : {R"({"hp": 7)", "[1]", ""}) {
        EXPECT_EQ(Fetch(malformed), FetchResult::Failed);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr("remote_config.json"), "FirebaseRemoteConfig fetch failed: Error"));
        EXPECT_EQ(Manager::GetValue<int>("hp"), 100);
        // A fetch is made once per engine, so each text needs a new one.
        Restart();
    }
    remote->fetchThrows = true;
    EXPECT_EQ(Fetch("{}"), FetchResult::Failed);
    EXPECT_THAT(TakeExceptions(), ElementsAre("fetch faulted"));
}

TEST_F(RemoteConfig, ThereIsOneFetchAndItWaitsOutAPendingStatus) {
    remote->info = sdk::ConfigInfo{sdk::LastFetchStatus::Pending};
    AnalyticsConfigLibrary::AutoInitAnalyticsConfigLibrary();
    // `expiredMinutes` is set before the manager starts; the fetch must ask for 2 minutes, once,
    // despite a second manager, a scene change and later calls.
    Spawn<Manager>([](Manager& manager) { manager.expiredMinutes = 2; });
    Spawn<Manager>();
    ChangeScene();
    Spawn<TestRemoteConfig>();
    RunSeconds(2);
    const auto fetch = Manager::FetchConfig();
    EXPECT_TRUE(fetch.IsWaiting());

    remote->info.reset();
    EXPECT_EQ(Await(fetch), FetchResult::Success);
    EXPECT_EQ(Manager::FetchConfig(), fetch);
    RunFrames();
    EXPECT_THAT(remote->fetches, ElementsAre(std::chrono::minutes(2)));
    EXPECT_THAT(TakeInfos(),
                testing::IsSupersetOf({"RemoteConfig fetching, not need call again...",
                                       "<color=red>FirebaseRemoteConfig list key empty!</color>",
                                       "Fetched remote config before, the result is: Success", "value: local"}));
}

TEST_F(RemoteConfig, TheTwoLimitsAddUpInRealTime) {
    const struct {
        double startsAfter, takes;
        FetchResult result;
        double endsAt;
    } cases[] = {
        {10, 2, FetchResult::Success, 12}, {10, 1e9, FetchResult::TimeOut, 15}, {1e9, 0, FetchResult::TimeOut, 60}};
    // Firebase may take 60 seconds to start and the fetch 5 more: 10 + 2 ends at 12, 10 + 5 times
    // out at 15, and no start at all times out at 60.
    for (const auto& test : cases) {
        Restart();
        // Game time stands still, so only a limit counted in real time can run out.
        Time::SetScale(0);
        firebase->fixSeconds = test.startsAfter;
        remote->fetchSeconds = test.takes;
        Spawn<Manager>();
        EXPECT_EQ(Await(Manager::WaitFetchConfigFinished(60, 5)), test.result);
        EXPECT_NEAR(Time::RealNow(), test.endsAt, 0.1);
    }
}

TEST_F(RemoteConfig, ALateFetchStillFillsTheCache) {
    remote->fetchSeconds = 4;
    // This wait gives up after 3 seconds; the fetch ends at 4 and is still seen by the wait with
    // the default limits.
    const auto wait = Manager::WaitFetchConfigFinished(3);
    EXPECT_EQ(Fetch(R"({"hp": 7})"), FetchResult::Success);
    EXPECT_EQ(wait.Result(), FetchResult::TimeOut);
    EXPECT_EQ(Manager::GetValue<int>("hp"), 7);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(RemoteConfig, IsFetchedHoweverFirebaseStarts) {
    const auto start = [this] {
        EXPECT_EQ(Fetch("{}"), FetchResult::Success);
        return FirebaseManager::Instance().GetTokenWaitInitFinished().Result();
    };
    EXPECT_EQ(start(), InitStatus::InitSuccess);
    EXPECT_TRUE(FirebaseManager::App());
    EXPECT_TRUE(Spawn<FirebaseManager>().IsDoomed());
    FirebaseManager::Instance().Init();
    EXPECT_THAT(TakeInfos(), Contains("Init Firebase...").Times(1));

    Restart();
    firebase->status = sdk::DependencyStatus::UnavailableOther;
    EXPECT_EQ(start(), InitStatus::InitFailed);
    EXPECT_FALSE(FirebaseManager::App());

    Restart();
    firebase->appThrows = true;
    EXPECT_EQ(start(), InitStatus::InitFailed);
    // The log outlives a restart, so this exact list also shows that the runs above logged no
    // exception.
    EXPECT_THAT(TakeExceptions(), ElementsAre("no app"));

    Restart();
    firebase->checkThrows = true;
    EXPECT_EQ(start(), InitStatus::InitFailed);
    EXPECT_THAT(TakeExceptions(), ElementsAre("check faulted"));
}

}  // namespace
}  // namespace game
