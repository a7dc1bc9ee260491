#pragma once

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// One picture of the map carousel.
class MapItem final : public Component {
public:
    Ref<engine::RectTransform> rectTransform;
    Ref<engine::Image> icon;
    Ref<engine::Button> button;
    engine::Sprite iconRandom;
    Event<MapItem&> onClick;

    void SetAnchoredPosition(Vec2 anchoredPosition);
    void SetLocalScale(float scale) { rectTransform->GetTransform().SetLocalScale({scale, scale, 1}); }
    /// From wherever it is.
    void DoAnim(Vec2 anchoredPosition, float scale, float duration);
    void LoadMap(int mapIndex);

private:
    void OnCreate() override;
};

/// The map carousel: the chosen map between its two neighbours, and a spare item parked beyond each of those.
class MapExplorer final : public Component {
public:
    bool autoInitLoadMapWithCurrentIndex = true;
    // The items change places at every move.
    Ref<MapItem> mapItemMiddle;
    Ref<MapItem> mapItemLeft;
    Ref<MapItem> mapItemRight;
    Ref<MapItem> mapItemLeftTemp;
    Ref<MapItem> mapItemRightTemp;
    Ref<engine::Button> buttonPrev;
    Ref<engine::Button> buttonNext;
    float space = 250;
    float mapItemAnimDuration = 0.3f;  ///< Seconds.
    float mapItemSmallScale = 0.82f;
    float mapItemNormalScale = 1;
    Vec2 middlePos{0, 0};
    // These four follow from `space` at the first run.
    Vec2 leftPos{-250, 0};
    Vec2 rightPos{250, 0};
    Vec2 leftPosTemp{-500, 0};
    Vec2 rightPosTemp{500, 0};
    Event<int> onMapChanged;  ///< After every load and move.
    int currentMapIndex = -1;

    void SetCurrentMapIndex(int mapIndex);
    void LoadMapsWithCurrentIndex();
    void PrevMap();
    void NextMap();
    void MapItem_OnClick(MapItem& item);

private:
    void OnStart() override;
    void SlideToSlots();
};

/// Binds a carousel to the map of the next battle.
class MapSelecterManager final : public Component {
public:
    Ref<ViewAnim> viewAnimAttached;
    Ref<MapExplorer> mapExplorer;

    void OnViewOpen() const;
    void OnMapChanged(int index) const;

private:
    void OnCreate() override;
};

}  // namespace game
