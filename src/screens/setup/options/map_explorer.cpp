/*
 * Shows the chosen map between its neighbours on five reused items that slide when the player
 * steps. A step rotates the item references by one slot, animates the items to their new slots,
 * makes the wrapped spare jump to the far end, and then loads the pictures for the new index.
 * Loading raises onMapChanged, through which MapSelecterManager writes the index to the battle
 * setup; opening the view passes the stored index the other way.
 */
#include "screens/setup/options/map_explorer.hpp"

#include <tuple>

#include "engine/tween/tween.hpp"
#include "screens/setup/options/map_choice.hpp"

namespace game {

void MapItem::SetAnchoredPosition(Vec2 anchoredPosition) {
    // A slide still running would go on moving the item after the jump, so it is stopped first.
    engine::Tween::KillAllOf(rectTransform->GetObject());
    rectTransform->SetAnchoredPosition(anchoredPosition);
}

void MapItem::DoAnim(Vec2 anchoredPosition, float scale, float duration) {
    // Quick presses can start a slide before the last one ends; without this, two tweens would
    // pull on one item.
    engine::Tween::KillAllOf(rectTransform->GetObject());
    rectTransform->TweenAnchoredPosition(anchoredPosition, duration);
    engine::Tween::Scale(rectTransform->GetObject(), {scale, scale, 1}, duration);
}

void MapItem::LoadMap(int mapIndex) {
    icon->sprite = MapChoice::Icon(mapIndex, iconRandom);
}

void MapItem::OnCreate() {
    // Passes the item itself, because its slot changes with each move and only the carousel knows
    // the current one.
    button->onClick.Add(this, [this] { onClick.Invoke(*this); });
}

void MapExplorer::SetCurrentMapIndex(int mapIndex) {
    currentMapIndex = mapIndex;
    LoadMapsWithCurrentIndex();
}

void MapExplorer::LoadMapsWithCurrentIndex() {
    constexpr int kOnTop = 999;
    mapItemMiddle->LoadMap(currentMapIndex);
    mapItemLeft->LoadMap(MapChoice::Before(currentMapIndex));
    mapItemRight->LoadMap(MapChoice::After(currentMapIndex));
    // Repeated at each load because another item may be in the middle now. 999 is far beyond the
    // five items of the carousel.
    mapItemMiddle->GetObject().SetSiblingIndex(kOnTop);
    onMapChanged.Invoke(currentMapIndex);
}

void MapExplorer::PrevMap() {
    // The right-hand tuple copies the references before any is assigned, so none is lost. Items
    // move one slot to the right: A B C D E, read from left spare to right spare, becomes E A B C
    // D.
    std::tie(mapItemLeftTemp, mapItemLeft, mapItemMiddle, mapItemRight, mapItemRightTemp) =
        std::tuple(mapItemRightTemp, mapItemLeftTemp, mapItemLeft, mapItemMiddle, mapItemRight);
    SlideToSlots();
    // Must follow SlideToSlots: the jump stops the tween that would drag the wrapped item across
    // the whole carousel, from 500 to -500 if space is 250.
    mapItemLeftTemp->SetAnchoredPosition(leftPosTemp);
    // Comes after the rotation so that the spare which has just become mapItemLeft gets its
    // picture; parked spares are not loaded.
    SetCurrentMapIndex(MapChoice::Before(currentMapIndex));
}

void MapExplorer::NextMap() {
    // The mirror image of PrevMap: A B C D E becomes B C D E A, so here the left spare wraps round
    // to the right.
    std::tie(mapItemLeftTemp, mapItemLeft, mapItemMiddle, mapItemRight, mapItemRightTemp) =
        std::tuple(mapItemLeft, mapItemMiddle, mapItemRight, mapItemRightTemp, mapItemLeftTemp);
    SlideToSlots();
    mapItemRightTemp->SetAnchoredPosition(rightPosTemp);
    SetCurrentMapIndex(MapChoice::After(currentMapIndex));
}

// Compares with the slots as they are now, so one handler serves an item wherever it goes. A click
// on the middle item or a spare does nothing.
void MapExplorer::MapItem_OnClick(MapItem& item) {
    if (&item == mapItemLeft.Get()) return PrevMap();
    if (&item == mapItemRight.Get()) NextMap();
}

void MapExplorer::OnStart() {
    buttonNext->onClick.Add(this, &MapExplorer::NextMap);
    buttonPrev->onClick.Add(this, &MapExplorer::PrevMap);
    // Must come before the setUp calls, which place the items at these positions.
    rightPos = {space, 0};
    rightPosTemp = {2 * space, 0};
    leftPos = -rightPos;
    leftPosTemp = -rightPosTemp;

    const auto setUp = [this](MapItem& item, Vec2 position, float scale) {
        item.SetAnchoredPosition(position);
        item.SetLocalScale(scale);
        item.onClick.Add(this, &MapExplorer::MapItem_OnClick);
    };
    setUp(*mapItemMiddle, middlePos, mapItemNormalScale);
    setUp(*mapItemLeft, leftPos, mapItemSmallScale);
    setUp(*mapItemRight, rightPos, mapItemSmallScale);
    setUp(*mapItemLeftTemp, leftPosTemp, mapItemSmallScale);
    setUp(*mapItemRightTemp, rightPosTemp, mapItemSmallScale);
    // With the flag off, no picture is loaded until SetCurrentMapIndex or a step does it.
    if (autoInitLoadMapWithCurrentIndex) LoadMapsWithCurrentIndex();
}

void MapExplorer::SlideToSlots() {
    mapItemMiddle->DoAnim(middlePos, mapItemNormalScale, mapItemAnimDuration);
    mapItemLeft->DoAnim(leftPos, mapItemSmallScale, mapItemAnimDuration);
    mapItemRight->DoAnim(rightPos, mapItemSmallScale, mapItemAnimDuration);
    // The spares slide as well, so that an item leaving a side slot moves outwards; the caller
    // then overrides the wrapped one.
    mapItemLeftTemp->DoAnim(leftPosTemp, mapItemSmallScale, mapItemAnimDuration);
    mapItemRightTemp->DoAnim(rightPosTemp, mapItemSmallScale, mapItemAnimDuration);
}

void MapSelecterManager::OnViewOpen() const {
    // Loading raises onMapChanged, so OnMapChanged writes the same index straight back.
    mapExplorer->SetCurrentMapIndex(MapSetupDI::mapIndex());
}

void MapSelecterManager::OnMapChanged(int index) const {
    MapSetupDI::mapIndex() = index;
}

void MapSelecterManager::OnCreate() {
    mapExplorer->onMapChanged.Add(this, &MapSelecterManager::OnMapChanged);
    viewAnimAttached->ViewEvent().OnOpen.Add(this, &MapSelecterManager::OnViewOpen);
}

}  // namespace game
