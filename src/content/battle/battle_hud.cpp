/*
 * Builds the controls and overlays of a battle in two forms. One returns the sticks, pause button
 * and countdown for a mode to wire up and keeps the pause menu in a popup of its own; the other
 * puts everything into one HUD component. Both share the helpers for sticks, pause button and
 * countdown label, and the number of players decides the size of the sticks, their keys and
 * whether their side can be changed.
 */
#include "content/battle/battle_hud.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "screens/hud/joystick_setup.hpp"
#include "screens/hud/popup_pause_manager.hpp"
#include "ui/joystick/keyboard_finger.hpp"

namespace game {
namespace {

namespace Anchor = kit::Anchor;

// References to the parts of one stick, so that the caller can hand them to the components that
// colour and place it.
struct Stick {
    Joystick& joystick;
    engine::Image& base;
    engine::Image& knob;
};

Stick AddStick(SceneObject& parent, int playerIndex, Players players) {
    // It takes presses in a wider square than it fills.
    SceneObject& object = kit::Node(parent, playerIndex == 0 ? "Joystick P1" : "Joystick P2", {500, 500});
    // In landscape there is little ground for it to lie on, so it is smaller and tucked into the corner.
    const Vec2 inset = players == Players::One ? Vec2(260, 260) : Vec2(170, 124);
    // The inset is mirrored for the right corner: with one player the centres lie at (260, 260)
    // from the left and (-260, 260) from the right.
    kit::PlaceCenter(object, playerIndex == 0 ? Anchor::BottomLeft : Anchor::BottomRight,
                     {playerIndex == 0 ? inset.x : -inset.x, inset.y});
    // The scale shrinks the press square from 500 to 360 and the base from 330 to about 238. With
    // the centre 124 above the edge, the base just fits with its radius of 119, while the press
    // square reaches 56 below.
    if (players == Players::Two) object.transform.SetLocalScale(0.72f);
    auto& base = kit::Picture(object, engine::Sprite("art/hud/stick_base.svg"), {330, 330});
    auto& knob = kit::Picture(object, engine::Sprite("art/hud/stick_knob.svg"), {165, 165});
    kit::Place(kit::Panel(knob.GetObject(), {42, 42}, palette::White.WithAlpha(0.45f)), Anchor::Center, {-20, 24}).box =
        engine::Box{21};

    auto& joystick = object.Add<Joystick>();
    joystick.m_button = kit::RectTransform::Of(knob);

    auto& keys = object.Add<KeyboardFinger>();
    const char* caption = playerIndex == 0 ? "battle_keys_p1" : "battle_keys_p2";
    keys.keySets = {playerIndex == 0 ? KeyboardFinger::kLetters : KeyboardFinger::kArrows};
    // With one player both sticks are still built, and each takes letters and arrows, so the keys
    // work whichever stick is in use.
    if (players == Players::One) {
        caption = "battle_keys_both";
        keys.keySets = {KeyboardFinger::kLetters, KeyboardFinger::kArrows};
    }
    auto& label = kit::PlaceCenter(kit::Text(object, caption, 42, 460), Anchor::Center, {0, 196});
    // The caption goes at the first press and is not brought back here; further presses change
    // nothing.
    joystick.onPointerDown.Add(label, [&label] { label.GetObject().SetActive(false); });
    return {joystick, base, knob};
}

std::pair<Joystick&, Joystick&> AddSticks(SceneObject& parent, Players players) {
    const Stick first = AddStick(parent, 0, players);
    const Stick second = AddStick(parent, 1, players);
    auto& colors = parent.Add<LoadColorForJoystick>();
    colors.joystickBgP1 = first.base;
    colors.joystickButtonP1 = first.knob;
    colors.joystickBgP2 = second.base;
    colors.joystickButtonP2 = second.knob;
    // With two players each stick keeps its corner, so this component is left out.
    if (players == Players::One) {
        auto& side = parent.Add<LoadPositionAndActiveForJoystick>();
        side.joystickP1 = first.joystick.GetObject();
        side.joystickP2 = second.joystick.GetObject();
    }
    // The pair holds references, so unpacking it gives the sticks themselves and not copies.
    return {first.joystick, second.joystick};
}

engine::Button& AddPauseButton(SceneObject& parent) {
    return kit::OnBackKey(kit::Place(kit::IconButton(parent, "Pause", "pause"), Anchor::TopRight, Vec2(-kit::kEdge)));
}

engine::Label& AddCountdownLabel(SceneObject& parent) {
    auto& label = kit::PlaceCenter(kit::FixedText(parent, "", 280, 1000), {0.5f, 0.7f});
    label.color = palette::Sun;
    return label;
}

PopupPauseManager& AddPausePopup(SceneObject& root) {
    const auto popup = kit::Popup(root, "battle_paused");
    auto& manager = root.Add<PopupPauseManager>();
    manager.viewAnim = popup.view;
    // The back key is tied to resume here and to the pause button in the HUD.
    manager.buttonResume = kit::OnBackKey(kit::Button(popup.column, "battle_resume", "play", kit::Leaf));
    manager.buttonReturnToMainMenu = kit::Button(popup.column, "battle_home", "home", kit::Sky);
    return manager;
}

PopupCoolDownFightManager& AddCountdown(SceneObject& root) {
    auto& manager = root.Add<PopupCoolDownFightManager>();
    // One above the HUD, so that the countdown is drawn over the sticks.
    manager.viewAnim = kit::FullScreen(root, kit::Order::Hud + 1);
    manager.textCoolDownFight = AddCountdownLabel(root);
    // Shares the countdown label's anchor and sits 220 above it, so the two must be moved
    // together.
    auto& hint = kit::PlaceCenter(kit::Text(root, "battle_hint", 46), {0.5f, 0.7f}, {0, 220});
    kit::Resize(hint, {1000, 140});
    return manager;
}

SceneObject& AddHudArea(SceneObject& hud) {
    kit::Canvas(hud, kit::Order::Hud);
    return kit::SafeArea(hud);
}

}  // namespace

BattleHud AddBattleHud(SceneObject& sceneRoot, Players players) {
    SceneObject& area = AddHudArea(sceneRoot.AddChild("HUD"));
    const auto [joystickP1, joystickP2] = AddSticks(area, players);
    engine::Button& pause = AddPauseButton(area);
    // The popup is built while the arguments are evaluated, so it exists before the button can
    // call it.
    pause.onClick.Add(&AddPausePopup(sceneRoot.AddChild("Popup Pause")), &PopupPauseManager::OpenAndPause);
    return {joystickP1, joystickP2, pause.GetObject(), AddCountdown(sceneRoot.AddChild("Popup Countdown"))};
}

BattleUIManager& AddClassicHud(SceneObject& sceneRoot) {
    SceneObject& root = sceneRoot.AddChild("HUD");
    auto& hud = root.Add<BattleUIManager>();
    SceneObject& area = AddHudArea(root);
    // Fixed to two players, which gives the smaller sticks, separate keys and no change of side.
    const auto [joystickP1, joystickP2] = AddSticks(area, Players::Two);
    hud.joystickP1 = joystickP1;
    hud.joystickP2 = joystickP2;
    engine::Image& overlay = kit::Dimmer(root, palette::Ink.WithAlpha(0.5f));
    overlay.blocksPointer = false;  // Fingers may settle on the sticks during the countdown.
    hud.objOverlay = overlay.GetObject();

    // A second safe area, added after the overlay so that the pause button, texts and menu buttons
    // lie above the dimming, while the sticks in the first area lie below it.
    SceneObject& front = kit::SafeArea(root);
    hud.buttonPause = AddPauseButton(front);
    hud.textCoolDownFight = AddCountdownLabel(front);
    hud.textMessage = kit::PlaceCenter(kit::FixedText(front, "", 220, 1400), {0.5f, 0.7f});
    hud.buttonResume =
        kit::PlaceCenter(kit::Button(front, "battle_resume", "play", kit::Leaf), Anchor::Center, {-330, -250});
    hud.buttonHome = kit::PlaceCenter(kit::Button(front, "battle_home", "home", kit::Sky), Anchor::Center, {330, -250});
    hud.buttonPlayAgain =
        kit::PlaceCenter(kit::Button(front, "battle_play_again", "replay", kit::Leaf), Anchor::Center, {0, -50});
    // The widgets differ in type, so they are listed through their common base. The pause button
    // and the overlay are left out and stay visible.
    for (const Ref<Component>& hidden : std::initializer_list<Ref<Component>>{
             hud.textCoolDownFight, hud.textMessage, hud.buttonResume, hud.buttonHome, hud.buttonPlayAgain}) {
        hidden->GetObject().SetActive(false);
    }
    return hud;
}

}  // namespace game
