#include "content/scenes/splash_scene.hpp"

#include "content/ads/ads.hpp"
#include "content/content.hpp"
#include "content/palette.hpp"
#include "content/service_managers.hpp"
#include "core/prelude.hpp"
#include "engine/draw/camera.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"

namespace game {
namespace {

void AddTitleWord(SceneObject& title, const std::string& word, float y, Color color) {
    auto& label = title.AddChild(word, {0, y}).Add<engine::Label>();
    label.SetText(word);
    label.style = {.size = 1.9f, .color = color, .outline = 0.2f, .outlineColor = palette::Ink};
}

void BuildSplashScene(SceneObject& root) {
    AddServiceManagers(root);
    AddAdsFacade(root);
    root.AddChild("Camera").Add<engine::Camera>().halfHeight = 8;
    root.AddChild("Backdrop").Add<engine::SpriteRenderer>(engine::Sprite("art/splash/backdrop.svg"), -1);

    SceneObject& title = root.AddChild("Title", {0, 3});
    title.Add<engine::Canvas>(engine::Renderer::Space::World);
    AddTitleWord(title, "TUMBLE", 0.85f, palette::Sun);
    AddTitleWord(title, "DUEL", -0.85f, palette::White);
    title.transform.SetAngle(4);
    title.transform.SetLocalScale(0);
    engine::Tween::Scale(title, 1, 0.5f).SetEase(engine::Ease::OutBack);
}

}  // namespace

void RegisterSplashScene() {
    State<engine::Scenes>().Register(kFirstScene, BuildSplashScene);
}

}  // namespace game
