/*
 * Runs the partner layer against scripted services, so that tokens, attributions, dependency
 * states and fetch results can be chosen by the test. The scripts are installed before the engine
 * starts and later steered through plain pointers. Results are read from the journal and the logs.
 * The last two tests compare two ways to start Firebase, which differ when its dependencies cannot
 * be resolved.
 */
#include <utility>

#include "core/async/token_wait.hpp"
#include "core/config/game_player_prefs.hpp"
#include "sdk/partners/facebook.hpp"
#include "services/partner/jq_game_log.hpp"
#include "services/partner/my_adjust.hpp"
#include "services/partner/my_firebase.hpp"
#include "services/partner/one_signal_manager.hpp"
#include "support/engine_test.hpp"
#include "support/scripted_firebase.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Keeps the configuration it is started with, so that a test can call the attribution callback
// itself. An event sent through it fails the test.
struct ScriptedAdjust final : sdk::Adjust {
    Config config{};
    Texts deviceTokens;

    void Start(const Config& given) override { config = given; }
    void TrackEvent(const std::string&, const sdk::Parameters&, const sdk::Parameters&) override {
        ADD_FAILURE() << "No event has a token";
    }
    void SetDeviceToken(const std::string& token) override { deviceTokens.push_back(token); }
};

struct ScriptedPush final : sdk::OneSignal {
    Subscription subscription;
    Callback<const Subscription&> observer;

    void Start(const std::string&, Callback<>, Callback<>) override {}
    void SetInFocusDisplay(InFocusDisplay) override {}
    void ObserveSubscription(Callback<const Subscription&> given) override { observer = given; }
    std::string PushToken() const override { return subscription.pushToken; }
    // Stores the new subscription before calling the observer, so PushToken() already agrees with
    // it during the call. The observer must have been set by then.
    void Change(Subscription to) { observer(subscription = std::move(to)); }
};

class Partner : public EngineTest {
protected:
    void BeforeStart() override {
        BuildConfigs::Register("settings/build_configs.json");
        adjust = &sdk::Install<sdk::Adjust, ScriptedAdjust>();
        firebase = &sdk::Install<sdk::Firebase, ScriptedFirebase>();
        remote = &sdk::Install<sdk::FirebaseRemoteConfig, ScriptedRemoteConfig>();
    }

    // Some of what a call causes may come in later frames, so three are run before reading. The
    // journal is taken each time, and the next call starts from an empty one.
    Texts Send(const std::string& event, const BoxedTable& data = {}) {
        JQGameLog::LogEvent(event, data);
        RunFrames(3);
        return TakeJournal();
    }

    ScriptedAdjust* adjust = nullptr;
    ScriptedFirebase* firebase = nullptr;
    ScriptedRemoteConfig* remote = nullptr;
};

TEST_F(Partner, ThePushTokenGoesToAttributionAndNeverToTheLog) {
    auto& push = sdk::Install<sdk::OneSignal, ScriptedPush>();
    OneSignalManager::getInstance().Init();
    RunFrames();
    // The first change carries no push token and must pass nothing on; only the second reaches the
    // attribution service.
    push.Change({"player", "", false});
    push.Change({"player", "s3cret", true});
    EXPECT_THAT(adjust->deviceTokens, ElementsAre("s3cret"));
    EXPECT_EQ(GamePlayerPrefs::GetOneSignalUserID(), "player");
    const Texts log = TakeInfos();
    EXPECT_THAT(log, Contains("OneSignal_stateChanges.to.subscribed: True"));
    EXPECT_THAT(log, Not(Contains(HasSubstr("s3cret"))));
}

TEST_F(Partner, AnAttributionBecomesTwoEventsAndFourProperties) {
    MyAdjust::StartAdjust();
    // The campaign is left unset and must still arrive, as an empty text. The tracker name goes
    // into the events as "medium" but gets no property of its own.
    adjust->config.onAttributionChanged({.trackerName = "t", .network = "n", .adgroup = "g", .creative = "c"});
    const std::string data = R"( {"medium":"t","source":"n","campaign":"","group_id":"g","creative_name":"c"})";
    EXPECT_THAT(TakeJournal(), ElementsAre("campaign_details" + data, "app_open" + data, "network=n",
                                           "campaign=", "adgroup=g", "creative=c"));
}

// The steps build on each other, so their order matters. "lt" and "asset_change" are sent but
// never join the list. The sixth name, "f", pushes out "a". After the name of 33 letters only "f"
// still fits beside it, 35 characters in all, and the name of 35 letters leaves the list empty.
TEST_F(Partner, LastEventHoldsTheNewestFiveNamesThatFit) {
    const std::pair<std::string, std::string> kSteps[]{
        {"a", "a"},
        {"lt", "a"},
        {"asset_change", "a"},
        {"b", "a|b"},
        {"c", "a|b|c"},
        {"d", "a|b|c|d"},
        {"e", "a|b|c|d|e"},
        {"f", "b|c|d|e|f"},
        {std::string(33, 'x'), "f|" + std::string(33, 'x')},
        {std::string(35, 'y'), ""},
    };
    for (const auto& [event, latest] : kSteps)
        EXPECT_THAT(Send(event), ElementsAre("last_event=" + latest, event + " {}"));
}

TEST_F(Partner, ValuesKeepTheirTypesAndAnAbsentOneCostsOnlyItsEvent) {
    sdk::Service<sdk::Facebook>().Init([] {}, nullptr);
    // Numbers stay numbers, a bool becomes the text "True", and the text "7" is not turned into a
    // number.
    EXPECT_THAT(Send("typed", {{"i", 2}, {"f", 0.5f}, {"b", true}, {"t", std::string("7")}}),
                Contains(R"(typed {"i":2,"f":0.5,"b":"True","t":"7"})"));
    EXPECT_THAT(TakeJournal("facebook"), IsEmpty());

    // Facebook gets events only once this remote value is on, which is why the first event did not
    // reach it.
    remote->SetDefaults({{"log_facebook", "1"}});
    // The null value costs Firebase the event itself, but the name still joins last_event.
    // Facebook gets the event without the parameter.
    EXPECT_THAT(Send("gap", {{"none", BoxedValue()}}), ElementsAre("last_event=typed|gap"));
    EXPECT_THAT(TakeInfos(), Contains("JQGameLog: remove failed"));
    EXPECT_THAT(TakeJournal("facebook"), ElementsAre("gap {}"));
    // An ad event brings its own button_name, so passing a second one is refused with an
    // exception.
    EXPECT_THROW(JQGameLog::LogAdEvent("twice", "button", {{"button_name", 1}}), std::invalid_argument);
}

TEST_F(Partner, TheOlderStartCallsBackOnceItCouldTryToFetch) {
    using enum sdk::DependencyStatus;
    struct Case {
        sdk::DependencyStatus afterFix;
        bool fetchThrows, fetchCanceled;
        const char* line;
    };
    // The callback must come even when the fetch throws or is cancelled; only dependencies that
    // stay unresolved hold it back.
    for (const auto& [afterFix, fetchThrows, fetchCanceled, line] :
         {Case{Available, false, false, " Firebase Fetch completed successfully!"},
          Case{Available, true, false, " Firebase Fetch encountered an error."},
          Case{Available, false, true, " Firebase Fetch canceled."},
          Case{UnavailableOther, false, false, "Could not resolve all Firebase dependencies: UnavailableOther"}}) {
        SCOPED_TRACE(line);
        Restart();
        // Unavailable at first in each case, so that each one goes through the fix, whose outcome
        // is set on the next line.
        firebase->status = UnavailableOther;
        firebase->statusAfterFix = afterFix;
        remote->fetchThrows = fetchThrows;
        remote->fetchCanceled = fetchCanceled;
        int calls = 0;
        MyFirebase::getInstance().InitializeFirebaseAndStart([&] { ++calls; });
        RunSeconds(1);
        const bool started = afterFix == Available;
        // A failed fetch is only an info line, as the start goes on; unresolved dependencies are
        // an error.
        EXPECT_THAT(started ? TakeInfos() : TakeErrors(), Contains(line));
        EXPECT_EQ(calls, started ? 1 : 0);
        EXPECT_EQ(MyFirebase::getInstance().firebaseInitialized, started);
        // Without a start the caller's fallback of 7 comes back. After one the value is 1, even if
        // the fetch failed.
        EXPECT_EQ(MyFirebase::GetRemoteConfigInt("retry_ad_time", 7), started ? 1 : 7);
    }
}

// Bridges the awaited start to a test that cannot await: the token is passed by value, but the
// caller's copy sees the result set here.
Routine InitPartnerFirebase(TokenWait<sdk::LastFetchStatus> status) {
    status.SetResult((co_await MyFirebase::getInstance().InitAsync()).lastFetchStatus);
}

TEST_F(Partner, TheLayersOwnStartFetchesWhateverTheDependenciesSay) {
    using enum sdk::DependencyStatus;
    // Unlike the older start, this one logs the unresolved dependencies as an error and carries
    // on: the fetch succeeds and the remote value 1 replaces the fallback in both rounds.
    for (const auto afterFix : {Available, UnavailableOther}) {
        Restart();
        firebase->status = UnavailableOther;
        firebase->statusAfterFix = afterFix;
        const TokenWait<sdk::LastFetchStatus> status;
        engine::StartAsync(engine::Owner::None(), InitPartnerFirebase(status));
        EXPECT_TRUE(RunUntil([&] { return status.IsFinished(); }));
        EXPECT_EQ(status.Result(), sdk::LastFetchStatus::Success);
        EXPECT_TRUE(MyFirebase::getInstance().firebaseInitialized);
        EXPECT_EQ(MyFirebase::GetRemoteConfigInt("retry_ad_time", 7), 1);
        if (afterFix == Available) {
            EXPECT_THAT(TakeInfos(), Contains("Firebase: Resolve Firebase dependencies: Available"));
            EXPECT_THAT(TakeErrors(), IsEmpty());
        } else {
            EXPECT_THAT(TakeErrors(), ElementsAre("Firebase: Could not resolve all Firebase dependencies: "
                                                  "UnavailableOther"));
        }
    }
}

}  // namespace
}  // namespace game
