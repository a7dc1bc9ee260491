/*
 * Tests the ads facade against scripted services, and the services of two ad networks against a
 * scripted kit, so that no real ad is needed. The `Facade` tests collect the facade's
 * notifications as texts to check their order, and end an ad by setting the result on its token.
 * The `Kit` test raises the kit's events by hand and reads back the banners it was asked for.
 */
#include "ads/facade/ads_manager.hpp"
#include "ads/services/ads_service_mobile_kit.hpp"
#include "sdk/ads/ads_kit.hpp"
#include "sdk/service.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using enum ShowAdsResult;
using testing::ElementsAre;
using testing::IsEmpty;

/// Ready for all types or for none, and notes what it is asked to do.
struct ScriptedService final : AdsService {
    bool ready = true;
    bool throws = false;
    Texts calls;
    AdsToken token;
    AdsParameters parameters;

    bool IsInterstitialReady() override { return ready; }
    bool IsRewardedReady() override { return ready; }
    bool IsBannerReady() override { return ready; }
    void LoadInterstitial() override { calls.push_back("load interstitial"); }
    void LoadRewarded() override { calls.push_back("load rewarded"); }
    void LoadBanner() override { calls.push_back("load banner"); }
    void HideBanner() override { calls.push_back("hide"); }
    // Both full-screen types take the same path, so `throws`, `calls`, `parameters` and `token`
    // work alike for them.
    AdsToken ShowInterstitial(AdsParameters given) override { return ShowRewarded(given); }
    AdsToken ShowBanner(BannerPosition, BannerSize, AdsParameters) override {
        return AdsToken::CreateFinished(BannerSuccess);
    }
    AdsToken ShowRewarded(AdsParameters given) override {
        // Thrown before anything is noted, so a show that throws leaves no "show" in `calls`.
        if (throws) throw std::runtime_error("no screen");
        calls.push_back("show");
        parameters = given;
        // Keeps hold of the unfinished token that the caller gets, so that a test can end the ad
        // when it likes.
        return token = AdsToken();
    }
};

struct NoInterstitials final : ShowAdsCondition {
    int asked = 0;
    // Refuses every time, since the count rises from 0, and leaves the number of questions in
    // `asked`. Other ad types get the base's answer.
    bool CanShowInterstitial() override { return ++asked < 0; }
};

// Spawns a facade without services or conditions and writes three kinds of notification into one
// list, so that their order can be checked too.
class Facade : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        facade = Spawn<AdsManager>();
        AdsManager::RegisterPersistentOnBeforeShow([this] { m_events.push_back("before"); });
        AdsManager::RegisterOnAfterValidate([this](const AfterValidateAdsInfo& info) {
            m_events.push_back(info.validateSuccess ? "valid" : "invalid");
        });
        AdsManager::RegisterPersistentOnAfterShow(
            [this](const AfterShowAdsInfo& info) { m_events.emplace_back(ToString(info.showResult)); });
    }

    // The order of these calls is the order in which the facade tries the services.
    ScriptedService& AddService(bool ready = true) {
        auto& service = facade->GetObject().Add<ScriptedService>();
        service.ready = ready;
        facade->listAdsService.push_back(service);
        return service;
    }

    // Empties the list as well, so each check sees only what has happened since the last one.
    Texts TakeEvents() { return std::exchange(m_events, {}); }

    Ref<AdsManager> facade;

private:
    Texts m_events;
};

TEST_F(Facade, TheFirstReadyServiceShowsAndThoseBeforeItLoad) {
    // The first is not ready and is asked to load, the second shows, and the third is not reached
    // although it is ready.
    auto &empty = AddService(false), &chosen = AddService(), &spare = AddService();
    RunSeconds(1);
    const AdsToken token = AdsManager::ShowInterstitialAds("", "button");
    EXPECT_EQ(token, chosen.token);
    EXPECT_THAT(*chosen.parameters, ElementsAre(testing::Pair("reason", "button")));
    EXPECT_THAT(TakeEvents(), ElementsAre("before", "valid"));

    RunSeconds(1);
    chosen.ready = false;
    // The facade must have cleared its showing state before a caller hears of the end, so that a
    // callback can ask for the next ad.
    token.OnFinish([] { EXPECT_FALSE(AdsManager::IsShowingRewardedOrInterstitial()); });
    chosen.token.SetResult(Skipped);
    EXPECT_THAT(TakeEvents(), ElementsAre("Skipped"));
    EXPECT_THAT(empty.calls, ElementsAre("load interstitial"));
    EXPECT_THAT(chosen.calls, ElementsAre("show", "load interstitial"));
    EXPECT_THAT(spare.calls, IsEmpty());
    EXPECT_NEAR(AdsManager::lastTimeStartShowInterstitial(), 1, 1e-3);

    // By now the second service is not ready either, so the third one shows. Its failure moves the
    // last end to 3 but leaves the last success at 2, when the skipped ad ended: a skip counts as
    // a success here.
    RunSeconds(1);
    AdsManager::ShowInterstitialAds("", "").SetResult(Failed);
    EXPECT_EQ(spare.parameters, nullptr);
    EXPECT_NEAR(AdsManager::lastTimeEndShowInterstitial(), 3, 1e-3);
    EXPECT_NEAR(AdsManager::lastTimeEndShowInterstitialSuccess(), 2, 1e-3);
    EXPECT_EQ(AdsManager::lastTimeEndShowRewarded(), 0);
}

TEST_F(Facade, FullScreenAdsExcludeEachOtherButNotTheBanner) {
    AddService();
    AdsManager::ShowRewardedAds();
    // Drops the events of the rewarded ad, which stays unfinished to the end of the test and so
    // keeps the interstitial out.
    TakeEvents();
    EXPECT_EQ(AdsManager::ShowInterstitialAds().Result(), Pending);
    EXPECT_EQ(AdsManager::ShowBannerAds().Result(), BannerSuccess);
    // The refused request still reports before, validation and after, with `Pending` as its
    // result.
    EXPECT_THAT(TakeEvents(), ElementsAre("before", "invalid", "Pending", "before", "valid", "BannerSuccess"));
    EXPECT_EQ(AdsManager::ShowBannerAds().Result(), BannerSuccess);
    EXPECT_TRUE(AdsManager::IsShowingRewardedOrInterstitial());
}

TEST_F(Facade, TheFirstRefusalEndsARequestOfItsTypeOnly) {
    auto &first = Spawn<NoInterstitials>(), &second = Spawn<NoInterstitials>();
    facade->listCondition = {first, second};
    EXPECT_EQ(AdsManager::ShowInterstitialAds().Result(), NotEnoughCondition);
    // The first refusal settles the request, so the second condition is not even asked.
    EXPECT_EQ(second.asked, 0);
    // The conditions let a rewarded ad through, hence "valid" below. It fails because there is no
    // service to show it.
    EXPECT_EQ(AdsManager::ShowRewardedAds().Result(), Failed);
    EXPECT_THAT(TakeEvents(), ElementsAre("before", "invalid", "NotEnoughCondition", "before", "valid", "Failed"));
}

TEST_F(Facade, AServiceThatThrowsOrAMissingFacadeFailsTheRequest) {
    AddService().throws = true;
    EXPECT_EQ(AdsManager::ShowRewardedAds().Result(), Failed);
    EXPECT_THAT(TakeEvents(), ElementsAre("before", "valid", "Failed"));
    // The exception must not leave the facade in its showing state, which would turn away the next
    // full-screen ad.
    EXPECT_FALSE(AdsManager::IsShowingRewardedOrInterstitial());
    EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));

    // The static calls must give an answer even when no facade is left.
    facade->GetObject().DestroyNow();
    EXPECT_EQ(AdsManager::ShowInterstitialAds().Result(), Failed);
    EXPECT_EQ(AdsManager::ShowBannerAds().Result(), Failed);
}

TEST_F(Facade, ItOutlivesItsSceneAndLoadsOnceAfterStartUp) {
    auto& service = AddService(false);
    ChangeScene();
    // The first facade has survived the change of scene, so a second one is doomed.
    EXPECT_TRUE(Spawn<AdsManager>().IsDoomed());
    // Nothing is loaded in these 3.4 seconds. The next 5 bring one request for each full-screen
    // type, not repeated although the service stays unready, and none for the banner.
    RunSeconds(3.4);
    EXPECT_THAT(service.calls, IsEmpty());
    RunSeconds(5);
    EXPECT_THAT(service.calls, ElementsAre("load interstitial", "load rewarded"));
}

namespace adskit = sdk::adskit;

/// Always ready, and notes every banner it is asked for.
struct ScriptedKit final : adskit::AdsKit {
    bool ready = true;
    Texts banners;

    void Initialize() override {}
    bool IsInterstitialReady(adskit::AdNetwork, adskit::AdPlacement) override { return ready; }
    void LoadInterstitial(adskit::AdNetwork, adskit::AdPlacement) override {}
    void ShowInterstitial(adskit::AdNetwork, adskit::AdPlacement) override {}
    bool IsRewardedReady(adskit::AdNetwork, adskit::AdPlacement) override { return ready; }
    void LoadRewarded(adskit::AdNetwork, adskit::AdPlacement) override {}
    void ShowRewarded(adskit::AdNetwork, adskit::AdPlacement) override {}
    void ShowBanner(adskit::AdNetwork network, adskit::AdPlacement, adskit::BannerPosition position,
                    adskit::BannerSize size) override {
        // A network other than AdMob is noted as Unity Ads, and a smart banner without its width
        // and height.
        banners.push_back(fmt::format("{} at {}: {}", network == adskit::AdNetwork::AdMob ? "AdMob" : "Unity Ads",
                                      static_cast<int>(position),
                                      size.smart ? "smart" : fmt::format("{}x{}", size.width, size.height)));
    }
    void HideBanner() override {}
};

class Kit : public EngineTest {
protected:
    // Installed before the start, so that the kit is in place when a test spawns its services.
    void BeforeStart() override { kit = &sdk::Install<adskit::AdsKit, ScriptedKit>(); }

    ScriptedKit* kit = nullptr;
};

TEST_F(Kit, AServiceHearsOnlyItsOwnNetworksAndShowsAdMobBannersThroughUnityAds) {
    auto& admob = Spawn<AdmobAdsService>();
    RunFrames();
    const AdsToken interstitial = admob.ShowInterstitial(nullptr);
    // The first interstitial has not ended yet, so a second one is turned away.
    EXPECT_EQ(admob.ShowInterstitial(nullptr).Result(), Pending);
    // Both networks report through the same event, so the AdMob service has to tell them apart:
    // this completion must leave its token open, and the next one finishes it.
    kit->interstitialCompleted.Invoke(adskit::AdNetwork::UnityAds, adskit::AdPlacement::Default);
    EXPECT_FALSE(interstitial.IsFinished());
    kit->interstitialCompleted.Invoke(adskit::AdNetwork::AdMob, adskit::AdPlacement::Default);
    EXPECT_EQ(interstitial.Result(), Finished);

    const AdsToken rewarded = admob.ShowRewarded(nullptr);
    kit->rewardedSkipped.Invoke(adskit::AdNetwork::AdMob, adskit::AdPlacement::Default);
    EXPECT_EQ(rewarded.Result(), Skipped);
    kit->ready = false;
    EXPECT_EQ(admob.ShowRewarded(nullptr).Result(), Failed);

    // Asked of the AdMob service, but noted below under Unity Ads. `BottomLeft` reaches the kit as
    // 4, and the medium rectangle as 300x250.
    EXPECT_EQ(admob.ShowBanner(BannerPosition::BottomLeft, BannerSize::MediumRectangle, nullptr).Result(),
              BannerSuccess);
    Spawn<UnityAdsService>().ShowBanner(BannerPosition::Top, BannerSize::SmartBanner, nullptr);
    EXPECT_THAT(kit->banners, ElementsAre("Unity Ads at 4: 300x250", "Unity Ads at 0: smart"));
    try {
        // A position without a counterpart in the kit must throw and name its number. If the call
        // returns, the next line fails the test.
        admob.ShowBanner(BannerPosition{6}, BannerSize::Banner, nullptr);
        ADD_FAILURE() << "No banner has a seventh place";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not yet code this banner position: 6");
    }
}

}  // namespace
}  // namespace game
