#pragma once

#include <string>

#include "screens/preview/character_previewer_skeletal.hpp"
#include "screens/prices/button_buy_general.hpp"
#include "screens/setup/grids/item_explorers.hpp"
#include "screens/setup/selecters/selecter.hpp"

namespace game {

/// A selecter whose button opens a grid.
class ListSelecter : public Selecter {
public:
    Ref<GridExplorer> itemExplorer;
    Ref<engine::Button> button;
    Ref<CharacterPreviewer_Skeletal> characterPreviewerSkeletal;

protected:
    void Wire() override;
    ViewAnim& Grid() const { return *itemExplorer->viewAnimAttached; }

    virtual std::string StoredId() const = 0;
    virtual void Preview(const std::string& id) = 0;
    /// After the preview.
    virtual void OnSelected(const std::string& id) = 0;

private:
    void OnViewOpen() override;
};

/// Chooses a skin or a weapon. A locked one is previewed and offered for its price, but never stored.
template <class Kind>
class ItemSelecterManager final : public ListSelecter {
public:
    Ref<ButtonBuyGeneral> buttonBuyGeneral;  ///< Its own, not shared with another selecter.

private:
    void Wire() override;
    std::string StoredId() const override { return Kind::GetStored(playerIndex); }
    void Preview(const std::string& id) override;
    void OnSelected(const std::string& id) override;
    void OnItemExplorerClose();
    void OnPreBuy() const;
    void OnBuySuccess(const std::string& id) const;
    void OnUnlocked(const std::string& id) const;
    void ShowBuyButton(bool shown) const { buttonBuyGeneral->GetObject().SetActive(shown); }
};

using SkinSelecterManager = ItemSelecterManager<SkinKind>;
using WeaponSelecterManager = ItemSelecterManager<WeaponKind>;

/// Chooses a colour.
class ColorSelecterManager final : public ListSelecter {
public:
    Ref<engine::Image> buttonColorImage;

private:
    std::string StoredId() const override { return CharacterSetupDI::GetColorId(playerIndex); }
    void Preview(const std::string& id) override;
    void OnSelected(const std::string& id) override { CharacterSetupDI::SetColorId(playerIndex, id); }
};

}  // namespace game
