#pragma once

#include "data/config/game_config_library.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/scene/scenes.hpp"
#include "support/fingers.hpp"
#include "support/held_ads.hpp"
#include "support/player_test.hpp"
#include "support/scripted_firebase.hpp"
#include "ui/transition/scene_transitioner.hpp"

namespace game {

/// The first one in the scene.
template <class T>
T& The() {
    return *State<engine::SceneGraph>().FindAll<T>().at(0);
}

/// A logged-in player who works the real scenes by finger, with ads that the test ends.
class ScreenTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Spawn<AdsManager>(
            [this](AdsManager& facade) { facade.listAdsService = {ads = facade.GetObject().Add<HeldAds>()}; });
    }

    static GameConfigLibrary& Settings() { return State<GameConfigLibrary>(); }
    static Texts Shown() { return engine::Inspection::Texts(); }
    static bool CanTap(const std::string& name) { return static_cast<bool>(engine::Inspection::FindPressable(name)); }

    void GoTo(const std::string& scene) {
        SceneTransitioner::Default().LoadSceneAsync(scene);
        RunSeconds(3.5);
    }

    /// And lets a view open or close.
    void Tap(const std::string& name) {
        Fingers(GetEngine()).Tap(name);
        RunSeconds(0.4);
    }

    void EndAd(ShowAdsResult result) {
        ads->last.SetResult(result);
        RunSeconds(0.4);
    }

    Ref<HeldAds> ads;
};

}  // namespace game
