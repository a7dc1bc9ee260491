#include "ads/listeners/popup_showing_ads.hpp"
#include "ads/services/ads_service_mobile_kit.hpp"
#include "ads/vym_initter.hpp"
#include "content/ads/ads.hpp"
#include "content/content.hpp"
#include "engine/input/input.hpp"
#include "support/player_test.hpp"

namespace game {
namespace {

class GameAds : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        RegisterContent();
        SceneObject::Create("Scene", nullptr, AddAdsFacade);
        VymInitter::InitAfterInitFirebase(false);
        RunSeconds(1);
    }

    static bool IsOverlayUp() { return SingleInstance<PopupShowingAds>::Get()->view->IsActive(); }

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
    RunSeconds(2.9);
    EXPECT_FALSE(BackKeyArrives());
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(0.2);
    EXPECT_TRUE(IsOverlayUp());
    RunSeconds(0.3);
    EXPECT_EQ(ad.Result(), ShowAdsResult::Finished);
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_TRUE(BackKeyArrives());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameAds, AKitShowThatFailsOnScreenReleasesItsToken) {
    auto& kit = Spawn<UnityAdsService>();
    kit.LoadRewarded();
    RunSeconds(0.5);
    AdsManager::ShowRewardedAds("popup", "button");  // Takes the one placard.
    const AdsToken ad = kit.ShowRewarded(nullptr);
    EXPECT_FALSE(ad.IsFinished());
    RunSeconds(0.5);
    EXPECT_EQ(ad.Result(), ShowAdsResult::Failed);
}

}  // namespace
}  // namespace game
