#pragma once

#include <string>
#include <vector>

#include "screens/item_kinds.hpp"
#include "screens/preview/character_previewer_skeletal.hpp"
#include "screens/shop/shop_item_ui.hpp"
#include "ui/tabs/group_button.hpp"

namespace game {

/// The shop's page of epic skins or weapons. It equips player 1, from wherever the shop was opened.
template <class Kind>
class ShopTab final : public Component {
public:
    Ref<SceneObject> listItemUIContainer;
    Template shopItemUiPrefab;
    Ref<GroupButton> groupButtonItem;
    Ref<CharacterPreviewer_Skeletal> characterPreview;
    std::vector<Ref<ShopItemUI>> listShopItemUI;
    const std::string watchAdsCategory = std::string("Ragdoll ") + Kind::kTitle;

    void InitListItemUI();
    void UpdateListItemUI() const;
    void SelectEquippedOrFirst() const;
    /// An item that is not sold here is only previewed.
    void Select(const std::string& id) const;
    void OnPurchaseSuccess(ShopItemUI& cell) const;
    void ShopItemUI_OnClick(ShopItemUI& cell) const;

private:
    void OnCreate() override { InitListItemUI(); }
    void OnEnable() override { UpdateListItemUI(); }
    void OnStart() override { SelectEquippedOrFirst(); }
};

using TabSkinManager = ShopTab<SkinKind>;
using TabWeaponManager = ShopTab<WeaponKind>;

}  // namespace game
