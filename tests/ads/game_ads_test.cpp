/*
 * Drives ad requests from the game's side: a test asks AdsManager or a single service for an ad,
 * lets engine time run, and reads the outcome from the returned AdsToken, the texts on screen, the
 * counted actions and the event journal. GameAds sets up the ad configuration, then a scene with
 * the ads facade, then the mediation. Many results depend on time, so the waits within a test add
 * up, and the second spent in SetUp counts too.
 */
#include "ads/listeners/ads_action_history_recorder.hpp"
#include "ads/listeners/popup_showing_ads.hpp"
#include "ads/mediation/ad_utils.hpp"
#include "ads/mediation/my_ads_manager.hpp"
#include "ads/services/ads_service_mobile_kit.hpp"
#include "ads/services/ads_service_test.hpp"
#include "ads/services/vym_ads_service.hpp"
#include "ads/timing/ads_config_library.hpp"
#include "ads/timing/check_and_handle_ads.hpp"
#include "ads/vym_initter.hpp"
#include "content/ads/ads.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/inspection.hpp"
#include "support/player_test.hpp"
#include "support/scripted_firebase.hpp"
#include "ui/language/language_manager.hpp"

namespace game {
namespace {

using enum ShowAdsResult;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

class GameAds : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        AdsConfigLibrary::AutoInitAdsConfigLibrary();
        SceneObject::Create("Scene", nullptr, AddAdsFacade);
        VymInitter::InitAfterInitFirebase(false);
        RunSeconds(1);
    }

    static bool IsOverlayUp() { return SingleInstance<PopupShowingAds>::Get()->view->IsActive(); }

    // The ad argument is evaluated before the body runs, so a show call written inside EndBy(...)
    // has already been made when the button is looked up. Two frames let the button appear, and
    // 0.3 seconds let the press reach the token.
    ShowAdsResult EndBy(const std::string& button, const AdsToken& ad) {
        RunFrames(2);
        engine::Inspection::FindPressable(button)->GetObject().Get<engine::Button>()->onClick.Invoke();
        RunSeconds(0.3);
        return ad.Result();
    }

    bool BackKeyArrives() {
        auto& input = State<engine::Input>();
        input.Push(engine::KeyEvent{engine::Key::Escape, true});
        input.Push(engine::KeyEvent{engine::Key::Escape, false});
        RunFrames();
        return input.WentDown(engine::Key::Escape);
    }
};

TEST_F(GameAds, ThePlacardHoldsTheGameUntilTheRewardIsEarned) {
    ChangeScene();
    const AdsToken ad = AdsManager::ShowRewardedAds("popup", "button");
    const auto iconAngle = [] { return SingleInstance<PopupShowingAds>::Get()->loadingIcon->transform.Angle(); };
    RunSeconds(1);
    const float before = iconAngle();
    RunSeconds(0.25);
    // The remainder folds the difference into -180 to 180, so passing a full turn does no harm:
    // from 350 the icon reaches 35, and 35 - 350 - 45 = -360 folds to 0.
    EXPECT_NEAR(std::remainder(iconAngle() - before - 45, 360.0f), 0, 1);  // 180 degrees a second, though paused.
    RunSeconds(1.65);
    // The waits now add up to 2.9 seconds since the request. At about 3.1 the overlay must still
    // be up, and at about 3.4 the reward is in and time runs again.
    EXPECT_FALSE(BackKeyArrives());
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(0.2);
    EXPECT_TRUE(IsOverlayUp());
    RunSeconds(0.3);
    EXPECT_EQ(ad.Result(), Finished);
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_TRUE(BackKeyArrives());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameAds, WatchedAdsAreCountedOnceAndInterstitialsKeepTheirDistance) {
    Spawn<AdsActionHistoryRecorder>();
    // Only the second from SetUp has passed, so the refusal comes at once and without an overlay.
    // The 14 seconds below bring the total to 15, which is enough.
    EXPECT_EQ(AdsManager::ShowInterstitialAds("menu").Result(), NotEnoughCondition);
    EXPECT_FALSE(IsOverlayUp());
    RunSeconds(14);
    EXPECT_EQ(EndBy("Close Ad", AdsManager::ShowInterstitialAds("menu")), Skipped);
    EXPECT_EQ(EndBy("Skip Ad", AdsManager::ShowRewardedAds("popup", "button")), Skipped);
    // This one is left alone and runs to its end. The counts then show that the skipped rewarded
    // ad adds nothing, while the closed interstitial counts although its token says Skipped.
    AdsManager::ShowRewardedAds("popup", "button");
    RunSeconds(14);
    EXPECT_EQ(UserActionHistoryDI::GetValueToday(UserActionLibrary::xemRewardVideo), 1);
    EXPECT_EQ(UserActionHistoryDI::GetValueToday(UserActionLibrary::xemInterstitialVideo), 1);

    // With two EndBy calls of about 0.3 seconds and the wait of 14, a little under 15 seconds have
    // passed since the first interstitial, so another is refused. One more second makes the
    // distance long enough.
    EXPECT_EQ(AdsManager::ShowInterstitialAds("menu").Result(), NotEnoughCondition);
    RunSeconds(1);
    EXPECT_FALSE(AdsManager::ShowInterstitialAds("menu").IsFinished());
}

TEST_F(GameAds, RequestsThatMeetAnotherAdAreReported) {
    // No frame runs between the three requests, so the second and third meet the first while it is
    // still open. The single ad_reward_click shows that the repeated request is not logged as a
    // new click.
    AdsManager::ShowRewardedAds("shop", "coins");
    AdsManager::ShowRewardedAds("shop", "coins");
    AdsManager::ShowInterstitialAds("menu");
    RunFrames(5);
    const Texts journal = TakeJournal();
    EXPECT_THAT(journal, Contains(StartsWith("rewarded_ads_pending")).Times(1));
    EXPECT_THAT(journal, Contains(StartsWith("inter_ads_pending")).Times(1));
    EXPECT_THAT(journal, Contains(R"(ad_reward_click {"button_name":"coins","ad_reward_location":"shop"})").Times(1));
}

TEST_F(GameAds, OnlyAMissingRewardedAdIsWorthAToast) {
    const auto toast = Contains("Ads not available now, please try again later");
    MyAdsManager::getInstance().ParseAdConfig("{}");
    // The empty configuration leaves no ad units. Waiting past the 15-second distance makes the
    // interstitial end as Failed, for want of an ad, and not as NotEnoughCondition.
    RunSeconds(15);
    EXPECT_EQ(AdsManager::ShowInterstitialAds("menu").Result(), Failed);
    RunSeconds(0.5);
    EXPECT_THAT(engine::Inspection::Texts(), Not(toast));
    EXPECT_EQ(AdsManager::ShowRewardedAds("popup", "button").Result(), Failed);
    RunSeconds(0.5);
    EXPECT_THAT(engine::Inspection::Texts(), toast);
    EXPECT_FALSE(IsOverlayUp());
}

TEST_F(GameAds, TheBannerComesSoonAfterTheStartAndAdsSpeakThePlayersLanguage) {
    LanguageManager::ChangeLanguage("vi");
    AdsManager::HideBannerAds();
    CheckAndHandleAds_Vym::InitInstanceIfNot();
    // The banner is still absent 1.2 seconds after the handler starts and is expected 0.2 seconds
    // later. The rewarded ad is requested within that gap, so one look at the screen covers both.
    RunSeconds(1.2);
    EXPECT_THAT(engine::Inspection::Texts(), testing::IsEmpty());
    AdsManager::ShowRewardedAds("popup", "button");
    RunSeconds(0.2);
    EXPECT_THAT(engine::Inspection::Texts(),
                testing::IsSupersetOf({"biểu ngữ quảng cáo mẫu", "Quảng cáo mẫu", "Nhận thưởng sau 3", "Bỏ qua"}));
}

TEST_F(GameAds, AKitShowThatFailsOnScreenReleasesItsToken) {
    auto& kit = Spawn<UnityAdsService>();
    kit.LoadRewarded();
    RunSeconds(0.5);
    AdsManager::ShowRewardedAds("popup", "button");  // Takes the one placard.
    const AdsToken ad = kit.ShowRewarded(nullptr);
    EXPECT_FALSE(ad.IsFinished());
    RunSeconds(0.5);
    EXPECT_EQ(ad.Result(), Failed);
}

TEST_F(GameAds, TheBannerRetryAsksAgainEveryFourToSixSecondsUntilTheBannerIsUp) {
    const std::string failed = "CheckAndHandleAds_Vym - Show banner result: BannerFailed";
    const std::string shown = "CheckAndHandleAds_Vym - Show banner result: BannerSuccess";
    MyAdsManager::SHOW_BANNER() = false;
    CheckAndHandleAds_Vym::InitInstanceIfNot();
    const Ref<CheckAndHandleAds_Vym> handler = SingleInstance<CheckAndHandleAds_Vym>::Get();
    TakeInfos();
    engine::StartAsync(handler, handler->ShowBannerUntilTrue());
    RunSeconds(3.9);
    // With a first attempt at 0 and waits of four to six seconds, 3.9 seconds hold exactly one
    // attempt. By 6.1 the second must have come, while a third cannot come before 8.
    EXPECT_THAT(TakeInfos(), Contains(failed).Times(1));
    RunSeconds(2.2);
    EXPECT_THAT(TakeInfos(), Contains(failed).Times(1));
    MyAdsManager::SHOW_BANNER() = true;
    // The third attempt falls between 8 and 12 seconds and this wait ends at 12.2, so it must have
    // met the enabled banner. The 12 seconds after that would hold another attempt if the routine
    // had not stopped.
    RunSeconds(6.1);
    EXPECT_THAT(TakeInfos(), Contains(shown).Times(1));
    RunSeconds(12);
    EXPECT_THAT(TakeInfos(), Not(Contains(StartsWith("CheckAndHandleAds_Vym - Show banner result"))));
}

TEST_F(GameAds, SwitchedOnTheMockAdComesBeforeTheNetworksAndEachButtonGivesItsResult) {
    auto* mock = dynamic_cast<AdsServiceTest*>(SingleInstance<AdsManager>::Get()->listAdsService.front().Get());
    ASSERT_NE(mock, nullptr);
    EXPECT_EQ(mock->testMode, AdsServiceTest::TestMode::Off);
    mock->testMode = AdsServiceTest::TestMode::On;
    Spawn<AdsActionHistoryRecorder>();

    const AdsToken finished = AdsManager::ShowRewardedAds("popup", "button");
    // The mock shows its buttons only after about half a second, so EndBy could not press one
    // earlier.
    RunSeconds(0.6);
    EXPECT_THAT(engine::Inspection::Texts(), testing::IsSupersetOf({"Đây là reward ads test", "Skip", "Fail"}));
    EXPECT_TRUE(IsOverlayUp());
    EXPECT_EQ(EndBy("Finish", finished), Finished);
    EXPECT_EQ(UserActionHistoryDI::GetValueToday(UserActionLibrary::xemRewardVideo), 1);

    const AdsToken failed = AdsManager::ShowRewardedAds("popup", "button");
    RunSeconds(0.6);
    EXPECT_EQ(EndBy("Fail", failed), Failed);
    EXPECT_THAT(engine::Inspection::Texts(), Contains("Ads not available now, please try again later"));
    EXPECT_FALSE(IsOverlayUp());

    mock->testMode = AdsServiceTest::TestMode::Off;
    AdsManager::ShowRewardedAds("popup", "button");
    RunSeconds(0.6);
    EXPECT_THAT(engine::Inspection::Texts(), Not(Contains("Đây là reward ads test")));
}

TEST_F(GameAds, TheBridgeFillsInWhatTheMediationMustTrackAndMapsItsAnswers) {
    auto& bridge = Spawn<VymAdsService>();
    int reloads = 0;
    AdUtils::getInstance().m_OnStartReloadInterstitial.Add([&] { ++reloads; });
    bridge.IsInterstitialReady();
    bridge.LoadInterstitial();  // The mediation reloads by itself after a fresh query.
    EXPECT_EQ(reloads, 0);
    RunSeconds(0.2);
    bridge.LoadInterstitial();
    EXPECT_EQ(reloads, 1);

    // An empty button name is logged as an error and tracked as "unknow", yet the ad is still
    // shown. Closing the interstitial below gives the token Skipped but is journaled as
    // inter_success.
    EXPECT_EQ(EndBy("Skip Ad", bridge.ShowRewarded(AdsSystem::ParametersWhereReason::Create("popup shop", ""))),
              Skipped);
    EXPECT_EQ(EndBy("Close Ad", bridge.ShowInterstitial(nullptr)), Skipped);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Lib VYM yêu cầu tracking reward show by button name!",
                                                   "Lib VYM yêu cầu tracking interstitial show where!"));
    const Texts journal = TakeJournal();
    EXPECT_THAT(journal, Contains(R"(ad_reward_click {"button_name":"unknow","ad_reward_location":"popup shop"})"));
    EXPECT_THAT(journal, Contains(R"(ad_reward_skip {"button_name":"unknow","ad_reward_location":"popup shop"})"));
    EXPECT_THAT(journal, Contains(R"(inter_success {"button_name":"unknow"})"));

    EXPECT_EQ(bridge.ShowBanner(BannerPosition::Top, BannerSize::Banner, nullptr).Result(), BannerSuccess);
    MyAdsManager::SHOW_BANNER() = false;
    EXPECT_EQ(bridge.ShowBanner(BannerPosition::Top, BannerSize::Banner, nullptr).Result(), BannerFailed);
}

}  // namespace
}  // namespace game
