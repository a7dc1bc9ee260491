/*
 * Tests the mock ad service on its own, without AdsManager. The fixture builds by hand the canvas,
 * buttons and banner the service works on, and the tests compare its tokens with which of these
 * objects are active. Ads end by a button press and banners by waiting, so checks sit just before
 * and just after each delay.
 */
#include "ads/services/ads_service_test.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using enum ShowAdsResult;
using TestMode = AdsServiceTest::TestMode;

class MockAd : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        service = Spawn<AdsServiceTest>([](AdsServiceTest& mock) {
            SceneObject& canvas = mock.GetObject().AddChild("Canvas");
            mock.canvasAds = canvas;
            mock.textTitleAds = canvas.AddChild("Title").Add<engine::Label>();
            mock.contentAds = canvas.AddChild("Content");
            for (auto* button : {&mock.buttonSkip, &mock.buttonFinish, &mock.buttonFail})
                *button = mock.contentAds->AddChild("Button").Add<engine::Button>();
            mock.banner = mock.GetObject().AddChild("Banner");
            mock.banner->SetActive(false);
        });
    }

    Ref<AdsServiceTest> service;
};

TEST_F(MockAd, ItIsReadyOnlyWhenSwitchedOn) {
    // Mode 9 stands for an unknown value: it counts as not ready and logs the one error, while the
    // other modes log nothing.
    for (const TestMode mode : {TestMode::Off, TestMode::On, TestMode::OnlyOnEditor, TestMode{9}}) {
        service->testMode = mode;
        EXPECT_EQ(service->IsRewardedReady(), mode == TestMode::On);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Chưa code TestMode này: 9"));
}

TEST_F(MockAd, EachButtonEndsTheOneAdWithItsResult) {
    // Stops game time, so the half second before the buttons appear must pass in unscaled time.
    Time::SetScale(0);
    for (const auto& [button, result] :
         {std::pair{service->buttonSkip, Skipped}, {service->buttonFinish, Finished}, {service->buttonFail, Failed}}) {
        const AdsToken ad = service->ShowInterstitial(nullptr);
        // A second request during an open ad stays Pending, and the title still names the
        // interstitial.
        EXPECT_EQ(service->ShowRewarded(nullptr).Result(), Pending);
        EXPECT_EQ(service->textTitleAds->Text(), "Đây là interstitial ads test");
        RunSeconds(0.4);
        EXPECT_TRUE(service->canvasAds->IsActive());
        EXPECT_FALSE(service->contentAds->IsActive());
        RunSeconds(0.2);
        EXPECT_TRUE(service->contentAds->IsActive());
        button->onClick.Invoke();
        EXPECT_EQ(ad.Result(), result);
        EXPECT_FALSE(service->canvasAds->IsActive());
    }
}

TEST_F(MockAd, TheBannerReportsOnceItIsUp) {
    const auto show = [this] { return service->ShowBanner(BannerPosition::Top, BannerSize::Banner, nullptr); };
    const AdsToken banner = show();
    RunSeconds(4.9);
    // Asking again during the wait does not restart it: the banner is up 5.1 seconds after the
    // first request.
    EXPECT_EQ(show().Result(), Pending);
    EXPECT_FALSE(service->banner->IsActive());
    RunSeconds(0.2);
    EXPECT_TRUE(service->banner->IsActive());
    EXPECT_EQ(banner.Result(), BannerSuccess);
    service->HideBanner();
    EXPECT_FALSE(service->banner->IsActive());
    EXPECT_FALSE(show().IsFinished());
}

}  // namespace
}  // namespace game
