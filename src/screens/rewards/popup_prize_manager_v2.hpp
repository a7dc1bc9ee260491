#pragma once

#include <string>

#include "core/prelude.hpp"
#include "core/util/random_extension.hpp"
#include "engine/ui/button.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Nine chests at one key each. They hold coins, but for one after the third that holds a skin the player lacks.
/// When the keys run out, a rewarded ad brings three more. Each opening starts anew.
class PopupPrizeManagerV2 final : public Component {
public:
    static constexpr const char* kViewName = "popup prize";

    Ref<ViewAnim> viewAnim;
    Ref<SceneObject> listItemUiContainer;
    Template chestItemUiPrefab;  ///< A ChestItemUI.
    Template coinItemUiPrefab;   ///< A CoinItemUI.
    Template skinItemUiPrefab;   ///< A SkinItemUI.
    Ref<engine::Image> imageTopPrizeIcon;
    engine::Sprite topPrizeCoinIcon;  ///< For when no skin is left to win.
    Ref<SceneObject> moreKey;
    Ref<engine::Button> buttonWatchAds;
    Ref<engine::Button> buttonNoThanks;
    Ref<engine::Button> buttonOk;
    /// Whether a chest that may hold the skin does, in percent.
    RandomExtension::Table<bool> dictTiLeRaSkin{{true, 20}, {false, 80}};

    static PopupPrizeManagerV2& Instance();
    static int RandomCoinAmount() { return 100 + 10 * Random::Range(0, 10); }

    void Open() { viewAnim->Open(); }
    void Close() { viewAnim->Close(); }
    /// During the last opening.
    bool watchedRewardedAds() const { return m_watchedRewardedAds; }

private:
    void OnCreate() override;
    void OnViewOpen();
    void CreateSkinData();
    void CreateListItemUI();
    void UpdateTopPrize();
    void ChestItemUI_OnClick(SceneObject& chest);
    /// These pay, and return the cell that shows it.
    SceneObject& GiveSkin();
    SceneObject& GiveCoins();
    void ShowWayOn();
    void ButtonWatchAds_OnClick();

    std::string m_skinId;  ///< Empty when none is on offer.
    int m_chestOpened = 0;
    bool m_watchedRewardedAds = false;
};

}  // namespace game
