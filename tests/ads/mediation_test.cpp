/*
 * Checks the ad mediation against a scripted ad source and a recording analytics log. Start writes
 * a remote configuration, initialises Firebase and then the mediation, and runs enough frames for
 * the first loads to be answered. A test then calls AdUtils, ends the presented ad through the
 * source and compares the outcomes gathered in reports. Restart brings fresh fakes and empty
 * reports, so flags on the source are set after it, and before Start if they concern the first
 * loads.
 */
#include "ads/mediation/ad_utils.hpp"
#include "ads/timing/ads_config_library.hpp"
#include "ads/timing/check_and_handle_ads.hpp"
#include "ads/vym_initter.hpp"
#include "core/config/build_configs.hpp"
#include "core/config/game_player_prefs.hpp"
#include "engine/platform/device.hpp"
#include "sdk/ads/ad_source.hpp"
#include "sdk/firebase/firebase_analytics.hpp"
#include "services/partner/jq_game_log.hpp"
#include "support/engine_test.hpp"
#include "support/scripted_firebase.hpp"

namespace game {
namespace {

using sdk::AdEnd;
using testing::ElementsAre;

/// Answers every network's stand-in as the test says.
struct ScriptedSource final : sdk::AdSource {
    bool loads = true;
    bool hangs = false;
    int requests = 0;
    // Net count of banners that are up, so 1 also rules out a second one stacked on the first.
    int banners = 0;
    Callback<AdEnd> end;

    // The answer comes three frames after the request but carries the value loads had at the
    // request, so changing the flag in between does not alter it.
    static Routine Answer(Callback<bool> onLoaded, bool loaded) {
        co_await engine::Frames(3);
        onLoaded(loaded);
    }
    void Load(Callback<bool> onLoaded) override {
        ++requests;
        if (!hangs) engine::StartAsync(engine::Owner::None(), Answer(onLoaded, loads));
    }
    void Present(sdk::AdFormat, Callback<AdEnd> onEnd) override { end = onEnd; }
    void AddBanner() override { ++banners; }
    void RemoveBanner() override { --banners; }
};

struct Recorder final : sdk::FirebaseAnalytics {
    // Events can arrive from other threads, so both lists are written under this lock. A test that
    // reads them while events are still coming must take it too.
    std::mutex mutex;
    Texts events, lastEvents;

    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name, const sdk::Parameters&) override { Note(events, name); }
    void SetUserProperty(const std::string&, const std::string& value) override { Note(lastEvents, value); }
    void Note(Texts& texts, const std::string& text) {
        const std::lock_guard lock(mutex);
        texts.push_back(text);
    }
};

class Mediation : public EngineTest {
protected:
    void BeforeStart() override {
        BuildConfigs::Register("settings/build_configs.json");
        source = &sdk::Install<sdk::AdSource, ScriptedSource>();
        log = &sdk::Install<sdk::FirebaseAnalytics, Recorder>();
        reports.clear();
    }

    // adConfig is pasted into the JSON as it stands: null stands for no remote configuration, and
    // a text value must bring its own quotes.
    void Start(const std::string& adConfig = "null", int reloadAll = 0) {
        WriteRemoteConfig(fmt::format(R"({{"test_ad_config_android":{},"reload_ad_all":{}}})", adConfig, reloadAll));
        VymInitter::InitFirebaseAsync();
        RunFrames(5);
        VymInitter::InitAfterInitFirebase(false);
        RunFrames(10);
    }

    static std::vector<int> Order() {
        std::vector<int> networks;
        for (const auto& entry : MyAdsManager::getInstance().listInterstitial) networks.push_back(entry.adType);
        return networks;
    }

    ScriptedSource* source = nullptr;
    Recorder* log = nullptr;
    std::vector<bool> reports;
    // Appends each outcome, so a listener that is called twice shows up as a surplus entry.
    const AdListener note = [this](bool outcome) { reports.push_back(outcome); };
};

TEST_F(Mediation, EveryShowOfEveryNetworkEndsInOneRightReport) {
    struct Case {
        bool rewarded, loads;
        AdEnd end;
        bool expected;
    };
    // Closing early costs the reward but still counts as a shown interstitial. Rows that do not
    // load leave the end empty, as nothing gets presented.
    constexpr Case kCases[]{
        {true, true, AdEnd::Completed, true},  {true, true, AdEnd::ClosedEarly, false},
        {true, true, AdEnd::Failed, false},    {true, false, {}, false},
        {false, true, AdEnd::Completed, true}, {false, true, AdEnd::ClosedEarly, true},
        {false, true, AdEnd::Failed, false},   {false, false, {}, false},
    };
    for (int network = 0; network < 5; ++network) {
        for (const auto& [rewarded, loads, end, expected] : kCases) {
            SCOPED_TRACE(fmt::format("network {} rewarded {} loads {} end {}", network, rewarded, loads, int(end)));
            Restart();
            source->loads = loads;
            Start(fmt::format(R"({{"{}":[{{"adType":{},"adID":"unit"}}]}})", rewarded ? "reward_video" : "interstitial",
                              network));
            EXPECT_EQ(rewarded ? AdUtils::CanShowRewardedVideo() : AdUtils::CanShowInterstitial(), loads);
            MyAdsManager::getInstance().m_RetryAdTime = 0;
            rewarded ? AdUtils::ShowRewardedVideo("button", note) : AdUtils::ShowInterstitial("place", note);
            source->loads = false;  // The reload's failure must not reach the show.
            if (loads) source->end(end);
            RunSeconds(4);
            EXPECT_THAT(reports, ElementsAre(expected));
        }
    }
}

TEST_F(Mediation, TheConfigurationIsRemoteOrElseTheLastGoodOneOrElseBuiltIn) {
    Start();
    EXPECT_THAT(Order(), ElementsAre(0, 1, 2, 3, 4));
    Restart();
    // The outer weights lie 6e38 apart, more than a float can hold, so ordering them by
    // subtraction would overflow. Network 7 is not among the five built-in ones but still takes
    // its place at the head.
    Start(R"({"interstitial":[{"adType":1,"weight":-3e38},{"adType":7,"weight":3e38},{"adType":4,"weight":1}]})");
    EXPECT_THAT(Order(), ElementsAre(7, 4, 1));
    EXPECT_TRUE(AdUtils::CanShowInterstitial());
    const auto& list = MyAdsManager::getInstance().listInterstitial;
    EXPECT_LT(CompareAdType(list[0], list[2]), 0);
    Restart();
    // The value is a string that cannot be parsed as a configuration. It leaves this run with an
    // empty list but does not replace the stored one, which the last start finds again as 7, 4, 1.
    Start(R"("{broken")");
    EXPECT_THAT(Order(), ElementsAre());
    Restart();
    Start();
    EXPECT_THAT(Order(), ElementsAre(7, 4, 1));
}

TEST_F(Mediation, AReloadStopsAtTheFirstReadyUnitUnlessAllAreToBeReloaded) {
    for (const int reloadAll : {0, 1, 2}) {
        Restart();
        source->loads = false;
        Start(R"({"interstitial":[{"adID":"a","weight":3},{"adID":"b","weight":2},{"adID":"c","weight":1}]})",
              reloadAll);
        source->loads = true;
        // Makes only the middle unit ready, so the reload below meets a unit that is not ready on
        // either side of it.
        AdNetworkMgr::GetAdController(0)->ReloadInterstitial({.adID = "b"}, nullptr);
        RunFrames(5);

        source->loads = false;
        source->requests = 0;
        AdUtils::ReloadInterstitial(note);
        RunSeconds(4);
        // The reload follows the weights: a is requested, b is ready and ends the walk, which
        // makes one request. With the setting at 1 it goes on to c, which makes two; 2 acts like
        // 0. The ready unit reports true at once, ahead of the failures that take three frames.
        EXPECT_EQ(source->requests, reloadAll == 1 ? 2 : 1);
        EXPECT_EQ(reports, reloadAll == 1 ? std::vector({true, false, false}) : std::vector({true, false}));
    }
}

TEST_F(Mediation, AReloadThatNobodyAnswersTimesOutInGameTime) {
    source->hangs = true;
    Start(R"({"reward_video":[{"adType":3}]})");
    AdUtils::ReloadRewardedVideo(note);
    // At half speed 5.8 seconds are 2.9 of game time and 6.2 are 3.1, so a limit of three seconds
    // falls between the two checks.
    Time::SetScale(0.5f);
    RunSeconds(5.8);
    EXPECT_THAT(reports, ElementsAre());
    RunSeconds(0.4);
    EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(Mediation, OneBannerIsUpAndItIsTheHeaviest) {
    // Network 2 has the greatest weight but is not the one expected; the choice falls between the
    // other two. Swapping them shows that their weight decides and not the network number.
    for (const auto& [heavy, light] : {std::pair{0, 4}, {4, 0}}) {
        Restart();
        Start(fmt::format(
            R"({{"banner":[{{"adType":{},"weight":1}},{{"adType":{},"weight":2}},{{"adType":2,"weight":3}}]}})", light,
            heavy));
        EXPECT_EQ(source->banners, 1);
        TakeInfos();
        AdUtils::ShowBanner(note);
        EXPECT_THAT(TakeInfos(), testing::Contains(fmt::format("AM:Show banner {}", heavy)));
        EXPECT_EQ(source->banners, 1);

        MyAdsManager::SHOW_BANNER() = false;
        // With banners switched off, a show request takes the present banner down and reports
        // false.
        AdUtils::ShowBanner(note);
        EXPECT_EQ(source->banners, 0);
        EXPECT_THAT(reports, ElementsAre(true, false));
    }
}

TEST_F(Mediation, AnAdThatArrivesDuringTheRetriesIsShown) {
    source->loads = false;
    Start(R"({"reward_video":[{"adType":1}]})");
    AdUtils::ShowRewardedVideo("button", note);
    // The show has found nothing and is in its retries; this separate reload brings the ad that a
    // retry then picks up. The 2.1 seconds must include that retry, since the source's end
    // callback is set only by Present.
    source->loads = true;
    AdUtils::ReloadRewardedVideo(nullptr);
    RunSeconds(2.1);
    source->end(AdEnd::Completed);
    RunSeconds(0.3);
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_THAT(log->events, ElementsAre("ad_reward_click", "retry_ad", "show_ad_network", "ad_got_reward"));
    EXPECT_NEAR(static_cast<double>(GamePlayerPrefs::GetInt("pause_time", 0)), Time::UtcNow(), 1.2);
}

TEST_F(Mediation, RequestsAreRetriedOnlyOnline) {
    Start("{}");
    for (const bool online : {true, false}) {
        State<engine::Device>().internetReachable = online;
        AdUtils::ShowRewardedVideo("button", note);
        RunSeconds(3);
        AdUtils::ShowInterstitial("place", note);
        RunSeconds(5);
    }
    EXPECT_THAT(reports, ElementsAre(false, false, false, false));
    // Online, the rewarded request logs one retry and the interstitial two. Offline, the rewarded
    // request logs neither a retry nor a failure, and the interstitial logs a single retry.
    EXPECT_THAT(log->events,
                ElementsAre("ad_reward_click", "retry_ad", "ad_reward_failed", "inter_show", "retry_ad", "retry_ad",
                            "inter_fail", "ad_reward_click", "inter_show", "retry_ad", "inter_fail"));
    EXPECT_EQ(log->lastEvents[2], "retry_ad|ad_reward_failed");
}

TEST_F(Mediation, ComingBackAsksForAnInterstitialWithinTheTimingRules) {
    AdsConfigLibrary::AutoInitAdsConfigLibrary();
    Spawn<AdsManager>().listCondition = {Spawn<ConditionShowAdsFromAdsConfig>()};
    CheckAndHandleAds_Vym::InitInstanceIfNot();
    AdsManager::RegisterOnAfterValidate([this](const AfterValidateAdsInfo& info) {
        if (info.where() == "resume game") note(info.validateSuccess);
    });
    // The returns come at roughly 1, 10 and 16 seconds, but only two of them reach the listener:
    // one refused, one passed.
    for (const double wait : {1, 9, 6}) {
        RunSeconds(wait);
        GetEngine().SetPaused(true);
        GetEngine().SetPaused(false);
        RunFrames(10);
    }
    EXPECT_THAT(reports, ElementsAre(false, true));
}

class GameLogThreads : public Mediation {
    // Runs on the real clock, as the threads that deliver the events do not follow virtual time.
    void Configure(engine::Config& config) override { config.virtualClock = false; }
};

TEST_F(GameLogThreads, EventsInFlightTogetherAllArrive) {
    for (int event = 0; event < 16; ++event) JQGameLog::LogAdRetry(event);
    EXPECT_TRUE(RunUntil([this] {
        const std::lock_guard lock(log->mutex);
        return log->events.size() == 16;
    }));
}

}  // namespace
}  // namespace game
