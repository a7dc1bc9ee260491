/*
 * Lets the player pick a number of stars and acts on it when the rate button is pressed. The
 * stars' handlers and the opening of the view all go through SetNumberStar, which keeps the stored
 * number and the sprites in step.
 */
#include "screens/menu/popup_rate_manager.hpp"

#include "services/social/outbound_links.hpp"
#include "ui/views/view_resources.hpp"

namespace game {
namespace {

constexpr int kBestRating = 5;
constexpr const char* kBundleIdentifier = "org.tumbleduel.game";

}  // namespace

void PopupRateManager::Open() {
    ViewResources::Instance().OpenViewForce(kViewName);
}

void PopupRateManager::OnCreate() {
    // Every opening starts again at five stars, whatever was picked before.
    viewAnim->ViewEvent().OnOpen.Add(this, [this] { SetNumberStar(kBestRating); });
    buttonRate->onClick.Add(this, &PopupRateManager::ButtonRate_OnClick);
    for (int number = 1; const auto& star : listButtonStar) {
        // The number is captured by value, so each button keeps its own, counted from 1.
        star->onClick.Add(this, [this, number] { SetNumberStar(number); });
        ++number;
    }
}

void PopupRateManager::SetNumberStar(int number) {
    m_numberStar = number;
    // Counts the parameter down, which is why it was stored first. For 3 the tests see 3, 2, 1, 0,
    // -1: three full stars, then empty ones.
    for (const auto& star : listButtonStar) star->image->sprite = number-- > 0 ? starNormal : starEmpty;
}

void PopupRateManager::ButtonRate_OnClick() {
    if (m_numberStar >= kBestRating) {
        Log::Info("Chưa code rate nha");
        OpenAppCrossPlatform::OpenAppMarket(kBundleIdentifier);
    }
    viewAnim->Close();
}

}  // namespace game
