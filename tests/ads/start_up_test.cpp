/*
 * Covers start-up with Firebase slow, failing or quick, and the ad demo's scenes, popups and debug
 * log. The scripted remote config, installed before the engine starts, decides how long a fetch
 * takes and whether it throws. The tests then follow the token from InitFirebaseAsync, the texts
 * on screen or the logged lines.
 */
#include "ads/demo/debug_ads.hpp"
#include "ads/demo/demo_settings.hpp"
#include "ads/demo/yf_popup_loading.hpp"
#include "ads/demo/yf_popup_message.hpp"
#include "ads/mediation/my_ads_manager.hpp"
#include "ads/vym_initter.hpp"
#include "content/content.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/inspection.hpp"
#include "services/partner/my_firebase.hpp"
#include "support/engine_test.hpp"
#include "support/scripted_firebase.hpp"

namespace game {
namespace {

using testing::Contains;

class PartnerStartUp : public EngineTest {
protected:
    void BeforeStart() override {
        RegisterContent();
        remote = &sdk::Install<sdk::FirebaseRemoteConfig, ScriptedRemoteConfig>();
    }

    ScriptedRemoteConfig* remote = nullptr;
};

TEST_F(PartnerStartUp, TheLimitIsFiveSecondsOfGameTimeAndTheFetchGoesOn) {
    remote->fetchSeconds = 20;
    const TokenWait<bool> inTime = VymInitter::InitFirebaseAsync();
    EXPECT_EQ(VymInitter::InitFirebaseAsync(), inTime);
    // Only game time counts towards the limit: 4.8 seconds, then 5 at scale 0 that add nothing,
    // then 0.4, which makes 5.2 and passes five.
    RunSeconds(4.8);
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_FALSE(inTime.IsFinished());
    Time::SetScale(1);
    RunSeconds(0.4);
    EXPECT_FALSE(inTime.Result());
    EXPECT_FALSE(MyFirebase::getInstance().firebaseInitialized);

    // The fetch itself runs on through the pause: 4.8 + 5 + 0.4 + 10 = 20.2 seconds, just over its
    // 20. The token keeps its false answer all the same, and a later call returns it without a
    // second fetch.
    RunSeconds(10);
    EXPECT_TRUE(MyFirebase::getInstance().firebaseInitialized);
    EXPECT_EQ(VymInitter::InitFirebaseAsync(), inTime);
    EXPECT_THAT(TakeInfos(), Contains("VymInitter - Đã init firebase rồi, kết quả là: False"));
    EXPECT_EQ(remote->fetches.size(), 1);
}

TEST_F(PartnerStartUp, AFetchThatEndsIsAnsweredAtOnce) {
    for (const bool fails : {false, true}) {
        Restart();
        remote->fetchThrows = fails;
        const TokenWait<bool> inTime = VymInitter::InitFirebaseAsync();
        // Ten frames are far less than the five-second limit, so a failed fetch must answer by
        // itself and not by timing out.
        RunFrames(10);
        EXPECT_EQ(inTime.Result(), !fails);
    }
}

using Demo = PartnerStartUp;

TEST_F(Demo, TheSplashGoesOnWithoutFirebaseAndKeepsToTheStoredBannerChoice) {
    remote->fetchSeconds = 60;
    GamePlayerPrefs::SetInt(AdDemo::kShowBanner, 0);
    State<engine::Scenes>().Load(AdDemo::kSplashScene);
    // Six seconds outlast the five-second limit but not the 60-second fetch.
    RunSeconds(6);
    EXPECT_THAT(engine::Inspection::Texts(), Contains("Show rewarded"));
    EXPECT_THAT(engine::Inspection::Texts(), testing::Not(Contains("placeholder banner")));
    EXPECT_THAT(TakeInfos(), Contains("Saved show Banner False"));
}

TEST_F(Demo, AMessageClosesAtAClickUnlessItIsToStay) {
    Texts clicks;
    YFPopupMessage::Show("text", "thông báo", "OK", [&] { clicks.push_back("middle"); }, false);
    YFPopupMessage& popup = YFPopupMessage::getInstance();
    EXPECT_EQ(popup.m_LbTitle->Text(), "THÔNG BÁO");
    popup.m_BtnMiddle->onClick.Invoke();
    EXPECT_FALSE(popup.GetObject().IsActive());

    YFPopupMessage::Show2Btns("text", "No", [&] { clicks.push_back("left"); }, "Yes", nullptr, true);
    // The last argument keeps the popup open through all three clicks. The middle button must have
    // lost its earlier callback and the right one was given none, so only "left" is added.
    for (const auto& button : {popup.m_BtnLeft, popup.m_BtnMiddle, popup.m_BtnRight}) button->onClick.Invoke();
    EXPECT_THAT(clicks, testing::ElementsAre("middle", "left"));
    EXPECT_THAT(engine::Inspection::Texts(), testing::IsSupersetOf({"text", "No", "Yes"}));
}

TEST_F(Demo, AReplayWithoutAnInterstitialWaitsOutTheReloadAndPlaysAgain) {
    State<engine::Scenes>().Load(AdDemo::kGamePlayScene);
    RunSeconds(2);
    EXPECT_THAT(engine::Inspection::Texts(), Contains("4"));
    RunSeconds(4);
    engine::Inspection::FindPressable("Replay")->GetObject().Get<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(YFPopupLoading::getInstance().GetObject().IsActive());
    // The loading popup is gone within three frames, and the countdown back at 5 shows that a new
    // round has begun.
    RunFrames(3);
    EXPECT_FALSE(YFPopupLoading::getInstance().GetObject().IsActive());
    RunSeconds(0.5);
    EXPECT_THAT(engine::Inspection::Texts(), Contains("5"));
    EXPECT_FALSE(engine::Inspection::FindPressable("Replay"));
}

TEST_F(Demo, ANetworkIsTracedWithTheRealTime) {
    RunSeconds(2);
    DebugAds::LogShowBanner("admob");
    DebugAds::LogFinishShowBanner("fan");
    DebugAds::LogShowInter("unity");
    DebugAds::LogShowRewarded("iron_src");
    const auto line = [](const char* color, const char* step, const char* network) {
        // Reads the clock when the expected lines are built, so no frame may run between the Log
        // calls and the comparison.
        return fmt::format("<color={}>Time: {} - DebugAds.{}: {}</color>", color, Time::RealNow(), step, network);
    };
    EXPECT_THAT(TakeInfos(),
                testing::IsSupersetOf({line("red", "ShowBanner", "admob"), line("yellow", "FinishShowBanner", "fan"),
                                       line("red", "ShowInter", "unity"), line("red", "ShowRewarded", "iron_src")}));
}

}  // namespace
}  // namespace game
