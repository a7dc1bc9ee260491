/*
 * Builds the popups that end a battle, one laid out for portrait and one for landscape.
 * AddEndFrame makes the shared part from an EndLayout: the dimmed view, the confetti, the coin
 * panel and the buttons, all stored in the popup's fields. It returns the safe area, into which
 * the two public functions then put the logos of their own results. When anything is shown or
 * played is left to the popup classes.
 */
#include "content/battle/end_popups.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "engine/animation/animator.hpp"
#include "ui/language/element_language.hpp"

namespace game {
namespace {

namespace Anchor = kit::Anchor;

/// Where the pieces stand, from the middle of the screen.
struct EndLayout {
    float logoY;
    float coinsY;
    Vec2 doubleButton;
    float exitsY;
};

// In portrait the pieces stack up: logo at 470, coins at -190, double button at -400, exits at
// -620. Landscape has less height, so the double button stands beside the coins, 520 to the right
// at the same height of 10.
constexpr EndLayout kPortrait{470, -190, {0, -400}, -620};
constexpr EndLayout kLandscape{290, 10, {520, 10}, -280};

// Returns the widget with its own type, so that a call can be chained or assigned straight to a
// popup's field.
template <class Widget>
Widget& At(Widget& widget, Vec2 offset) {
    return kit::PlaceCenter(widget, Anchor::Center, offset);
}

engine::ParticleSystem& AddConfetti(SceneObject& parent, float y) {
    // On a screen canvas the world's units are pixels, so it moves in its object's own space.
    auto& confetti =
        At(kit::Node(parent, "Confetti"), {0, y}).Add<engine::ParticleSystem>(engine::Renderer::Space::Screen);
    // The popup's view is at Popup - 2, so the confetti falls in front of it and still behind what
    // opens at Popup.
    confetti.sortingOrder = kit::Order::Popup - 1;
    confetti.worldSpace = false;
    confetti.sprite = engine::Sprite("art/hud/confetti.svg");
    confetti.palette = {palette::Sun, palette::Leaf, palette::Sky, palette::Coral, palette::Cream};
    confetti.burst = 90;
    confetti.area = {500, 40};
    confetti.spread = 170;
    // The pieces are thrown at 500 to 1500 and pulled down at 1300, so they rise first and then
    // rain over the popup.
    confetti.startSpeed = {500, 1500};
    confetti.acceleration = {0, -1300};
    confetti.drag = 2;
    confetti.startLifetime = {1.6f, 2.6f};
    confetti.startSize = {24, 42};
    confetti.startAngle = {0, 360};
    confetti.spin = {-500, 500};
    return confetti;
}

// As the time runs from 0 to 1 the sine goes from 0 to 1 and back, so the scale goes from 1 to
// 1.06 and back and the loop has no jump. The animator starts disabled, and the button keeps still
// until it is enabled. The lambda holds a reference to the object that owns the animator.
void AddPulse(SceneObject& object) {
    auto& animator = object.Add<engine::Animator>();
    animator.states = {{"Pulse", 0.9f, true, [&object](float time, float) {
                            object.transform.SetLocalScale(1 + 0.06f * std::sin(time * engine::kPi));
                        }}};
    animator.SetEnabled(false);
}

/// Wires what both popups have, and returns the area for the result's logos.
SceneObject& AddEndFrame(PopupEndManager& popup, const EndLayout& layout) {
    SceneObject& root = popup.GetObject();
    popup.viewAnim = kit::FullScreen(root, kit::Order::Popup - 2);  // The reward popups open over it.
    kit::Dimmer(root);
    SceneObject& area = kit::SafeArea(root);
    popup.winVfx = AddConfetti(area, layout.logoY);
    popup.sfxWin = {.clip = "battle/win"};
    popup.sfxCoins = {.clip = "battle/coin"};

    // The caption and the coin icon are children of this panel and are shown or hidden with it
    // through textTitleCoin. The number is a child of the area instead, so it has to be handled
    // separately.
    SceneObject& title = At(kit::Panel(area, {440, 130}), {0, layout.coinsY}).GetObject();
    kit::Place(kit::Text(title, "battle_reward", 50, 440), Anchor::Top, {0, 84});
    kit::PlaceCenter(kit::Icon(title, "coin", 150), Anchor::Left, {30, 0});
    popup.textTitleCoin = title;
    // The shift of 36 to the right makes room for the coin icon at the panel's left edge.
    popup.textCoin = At(kit::FixedText(area, "0", 92, 300), {36, layout.coinsY});

    popup.buttonDouble = At(kit::Button(area, "battle_double", "video", kit::Sun, {500, 150}), layout.doubleButton);
    // The pulse scales the object around the place it was given, so it does not disturb the
    // layout.
    AddPulse(popup.buttonDouble->GetObject());
    popup.buttonHome = At(kit::IconButton(area, "Home", "home", kit::Sky, 156), {-330, layout.exitsY});
    popup.buttonPlayAgain = At(kit::Button(area, "battle_play_again", kit::Leaf), {98, layout.exitsY});
    return area;
}

engine::Label& AddLogo(SceneObject& parent, const std::string& key, float size, float width, Color color) {
    auto& label = kit::Text(parent, key, size, width);
    label.color = color;
    label.GetTransform().SetLocalAngle(3);
    return label;
}

}  // namespace

PopupOnePlayerEndManager& AddOnePlayerEndPopup(SceneObject& sceneRoot) {
    auto& popup = sceneRoot.AddChild("Popup One Player End").Add<PopupOnePlayerEndManager>();
    SceneObject& area = AddEndFrame(popup, kPortrait);
    popup.sfxDefeat = {.clip = "battle/lose"};

    // The popup writes this caption itself.
    popup.textButtonPlayAgain = kit::LabelOf(*popup.buttonPlayAgain);
    // The button's label comes with an ElementLanguage for its key. Left on, it would be a second
    // writer of the same text.
    popup.textButtonPlayAgain->GetObject().Get<ElementLanguage>()->RemoveFromObject();

    // The rays, the stars and the caption hang under this node, so the whole victory logo is
    // switched through one object.
    popup.logoWin = At(kit::Node(area, "Logo Win"), {0, kPortrait.logoY});
    kit::Rays(*popup.logoWin, 560);
    // Gives stars of size 160 at (-200, 190) and (200, 190), then a larger one of 220 at (0, 230).
    for (const int side : {-1, 1, 0}) {
        At(kit::Icon(*popup.logoWin, "star", side == 0 ? 220 : 160), Vec2(side * 200, side == 0 ? 230 : 190));
    }
    AddLogo(*popup.logoWin, "battle_victory", 190, 980, palette::Sun);
    popup.logoDefeated =
        At(AddLogo(area, "battle_defeated", 180, 980, palette::Coral), {0, kPortrait.logoY}).GetObject();
    return popup;
}

PopupTwoPlayerEndManager& AddTwoPlayerEndPopup(SceneObject& sceneRoot) {
    auto& popup = sceneRoot.AddChild("Popup Two Player End").Add<PopupTwoPlayerEndManager>();
    SceneObject& area = AddEndFrame(popup, kLandscape);
    // Both captions stand on the same spot, so no more than one of them may be active at a time.
    popup.logoPlayer1Win = At(AddLogo(area, "battle_p1_wins", 170, 1500, palette::White), {0, kLandscape.logoY});
    popup.logoPlayer2Win = At(AddLogo(area, "battle_p2_wins", 170, 1500, palette::White), {0, kLandscape.logoY});
    return popup;
}

}  // namespace game
