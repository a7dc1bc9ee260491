#include "content/scenes/gate_scene.hpp"

#include "content/common/loading_view.hpp"
#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "content/service_managers.hpp"
#include "engine/scene/scenes.hpp"
#include "screens/start/gate_to_game.hpp"

namespace game {
namespace {

/// Over the top bars, one of which the gate may create, and under the loading view.
constexpr int kOrder = kit::Order::Loading - 2;

ViewAnim& AddLoginFailedPopup(SceneObject& root) {
    const auto popup = kit::Popup(root, "gate_failed_title", kit::Coral, kOrder + 1);
    kit::Paragraph(popup.column, "gate_failed", {740, 300});
    kit::Button(popup.column, "gate_quit", kit::Sky).onClick.Add(GateToGame::QuitWithoutASave);
    return popup.view;
}

void BuildGateScene(SceneObject& root) {
    SceneObject& screen = root.AddChild("Gate");
    kit::Canvas(screen, kOrder);
    AddTitleCard(screen);
    SceneObject& status = kit::Layer(screen, "Status");
    kit::Place(kit::Text(status, "loading_view", 60), kit::Anchor::Center, {0, -153});

    auto& gate = screen.Add<GateToGame>();
    gate.viewAnim = kit::FadingView(status);
    gate.viewLoginFailed = AddLoginFailedPopup(root.AddChild("Popup Login Failed"));
    gate.sceneTransitioner = BuildLoadingView(root.AddChild("Gate Transitioner"));
    gate.sceneTransitioner->m_viewAnimOfThis->m_openDuration = 0.01f;  // A cut: it only adds its bar to the picture.
    gate.timeOnlineTemplate = TimeOnlineTemplate();
}

}  // namespace

void RegisterGateScene() {
    State<engine::Scenes>().Register(kGateScene, BuildGateScene);
}

}  // namespace game
