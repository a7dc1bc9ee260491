/*
 * Builds the rate popup, the offline watchdog and the loading overlay, and registers each as a
 * view. The builders lay out kit widgets and hand them to the screen component on the root, which
 * runs the popup from then on. The watchdog can also be placed straight into a scene, through the
 * same builder and under the same name.
 */
#include "content/menu/service_popups.hpp"

#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "screens/connection/anim_text_3_dot.hpp"
#include "screens/connection/popup_check_internet_manager.hpp"
#include "screens/connection/popup_loading_overlay_all.hpp"
#include "screens/menu/popup_rate_manager.hpp"

namespace game {
namespace {

/// They block everything of the game's own, a scene transition included.
constexpr int kBlockingOrder = kit::Order::Loading + 10;

void AddConnectingText(SceneObject& parent) {
    // From the left, so that the words stand still while the dots run.
    engine::Label& label = kit::FixedText(parent, "", 58, 640);
    label.alignment = kit::Anchor::Left;
    label.GetObject().Add<AnimText3Dot>();
}

// The component gets both star sprites as well as the buttons, so that it can redraw the stars to
// match a rating.
void BuildRatePopup(SceneObject& root) {
    auto& rate = root.Add<PopupRateManager>();
    const auto popup = kit::Popup(root, "rate_title", kit::Coral);
    kit::Closes(kit::CloseButton(popup), popup.view);
    rate.viewAnim = popup.view;
    rate.starNormal = kit::IconSprite("star");
    rate.starEmpty = kit::IconSprite("star_empty");

    kit::Paragraph(popup.column, "rate_question", {740, 150});
    SceneObject& stars = kit::Row(popup.column, 150, 12);
    // The order matters: the button for a rating of n sits at index n - 1, so "Star 1" is at 0 and
    // "Star 5" at 4.
    for (int number = 1; number <= 5; ++number) {
        rate.listButtonStar.emplace_back(kit::BareButton(stars, fmt::format("Star {}", number), "star", 136));
    }
    rate.buttonRate = kit::Button(popup.column, "rate_send", kit::Leaf, {500, 148});
}

void BuildOfflineWatchdog(SceneObject& root) {
    auto& watchdog = root.Add<PopupCheckInternetManager>();  // Before its view, so that it has its first run.
    const auto popup = kit::Popup(root, "offline_title", kit::Coral, kBlockingOrder);
    watchdog.viewAnim = popup.view;
    kit::Paragraph(popup.column, "offline_advice", {740, 220});
    AddConnectingText(kit::Pill(popup.column, {740, 112}).GetObject());
}

// Unlike the two popups, this one has no title, column or close button: a dimmer covers the screen
// and a pill holds the running text. It shares its sorting order with the watchdog.
void BuildLoadingOverlay(SceneObject& root) {
    root.Add<PopupLoadingOverlayAll>().viewAnim = kit::FullScreen(root, kBlockingOrder);
    kit::Dimmer(root);
    AddConnectingText(kit::Pill(root, {740, 132}).GetObject());
}

}  // namespace

// The child is named after the view, so the placed watchdog goes by the same name as the
// registered one.
void AddOfflineWatchdog(SceneObject& sceneRoot) {
    BuildOfflineWatchdog(sceneRoot.AddChild(PopupCheckInternetManager::kViewName));
}

void RegisterServicePopups() {
    kit::RegisterView(PopupRateManager::kViewName, BuildRatePopup);
    kit::RegisterView(PopupCheckInternetManager::kViewName, BuildOfflineWatchdog);
    kit::RegisterView(PopupLoadingOverlayAll::kViewName, BuildLoadingOverlay);
}

}  // namespace game
