#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "screens/item_kinds.hpp"

namespace game {

/// A cell of a grid, on the object of its ElementButton.
class GridCell : public Component {
public:
    Ref<engine::Image> background;

    const std::string& Id() const { return m_id; }

protected:
    /// Also names the object.
    void SetId(const std::string& id);

private:
    std::string m_id;
};

/// A cell that is one colour.
class ColorItemUI final : public GridCell {
public:
    void SetItemData(const std::string& id, Color color);
};

/// A cell for something that may be locked, and then shows its price.
class RagdollItemUI : public GridCell {
public:
    Ref<engine::Image> priceIcon;
    std::vector<Ref<SceneObject>> listActiveWhileLocked;

    virtual void ShowItem(const std::string& id) = 0;
    void SetUnlockStatus(bool unlocked);

protected:
    virtual Color Tint(bool unlocked) const;
};

/// The cell of a skin or a weapon, or with the empty id that of the random choice.
template <class Kind>
class ItemUI final : public RagdollItemUI {
public:
    Ref<engine::Image> itemIcon;
    Ref<engine::Label> textPrice;
    engine::Sprite iconRandom;
    engine::Sprite adsIcon;
    engine::Sprite coinIcon;

    void SetItemData(const std::string& id, int versionIndex, bool unlocked);
    void ShowItem(const std::string& id) override;
    void SetPriceType(PriceType priceType);

private:
    Color Tint(bool unlocked) const override;

    int m_versionIndex = 0;
};

using SkinItemUI = ItemUI<SkinKind>;
using WeaponItemUI = ItemUI<WeaponKind>;

}  // namespace game
