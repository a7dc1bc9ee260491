/*
 * Builds the first scene: the services, the ads, the background music, the notice of failed saves,
 * and the splash screen. The logo's tumble is returned as an animator and handed to
 * `SplashSceneLoadAsync`, which links the animation to the loading of what follows.
 */
#include "content/scenes/splash_scene.hpp"

#include "content/ads/ads.hpp"
#include "content/common/loading_view.hpp"
#include "content/content.hpp"
#include "content/kit/kit.hpp"
#include "content/service_managers.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/ease.hpp"
#include "screens/save_notices.hpp"
#include "screens/start/splash_scene_load_async.hpp"
#include "ui/music/background_music_controller.hpp"

namespace game {
namespace {

constexpr float kSplashSeconds = 1.1f;

/// The logo tumbles in from above, and comes to rest where the loading view has it.
engine::Animator& AddTumble(SceneObject& logo) {
    // The resting place is read once, before the first pose moves the logo. Each pose is computed
    // from it, so offsets don't add up.
    const auto pose = [&logo, rest = kit::RectTransform::Of(logo).AnchoredPosition()](float time, float) {
        // Falls from 1 to 0 by time 0.7, and the clamp holds it there. At 1 the logo is 900 above
        // its place, turned by 200 degrees and at 0.3 of its size. `OutBack` overshoots, so the
        // value dips below 0 on the way and the logo swings slightly past its rest.
        const float away = 1 - engine::Eased(engine::Ease::OutBack, engine::Clamp01(time / 0.7f));
        kit::RectTransform::Of(logo).SetAnchoredPosition(rest + Vec2(0, 900 * away));
        logo.transform.SetLocalAngle(200 * away);
        logo.transform.SetLocalScale(1 - 0.7f * away);
    };
    auto& animator = logo.Add<engine::Animator>();
    animator.states = {{.name = "Tumble", .duration = kSplashSeconds, .pose = pose}};
    return animator;
}

void BuildSplashScene(SceneObject& root) {
    AddServiceManagers(root);
    AddAdsFacade(root);
    root.AddChild("Background Music").Add<BackgroundMusicController>().m_useSoundStart = false;
    root.AddChild("Save Failure Notice").Add<SaveFailureNotice>();

    SceneObject& screen = root.AddChild("Splash");
    kit::Canvas(screen);
    screen.Add<SplashSceneLoadAsync>().splashAnimator = AddTumble(AddTitleCard(screen));
}

}  // namespace

void RegisterSplashScene() {
    State<engine::Scenes>().Register(kFirstScene, BuildSplashScene);
}

}  // namespace game
