#pragma once

#include <string>

#include "engine/ui/button.hpp"
#include "screens/item_kinds.hpp"
#include "screens/setup/selecters/selecter.hpp"

namespace game {

/// A selecter that steps through a table's rows.
class ArrowSelecter : public Selecter {
public:
    Ref<engine::Button> buttonNext;
    Ref<engine::Button> buttonPrev;
    std::string currentId;  ///< What is displayed.

protected:
    void Wire() override;
    virtual void ButtonNext_OnClick() = 0;
    virtual void ButtonPrev_OnClick() = 0;
};

/// Steps through the random choice and all skins or weapons. A locked one costs one ad, whatever its price.
template <class Kind>
class ItemSelecterManagerArrow final : public ArrowSelecter {
public:
    Ref<engine::Button> buttonWatchAds;

    /// Shows it, and stores it if it is usable.
    void Select(const std::string& id);

private:
    void Wire() override;
    void OnViewOpen() override;
    void ButtonNext_OnClick() override;
    void ButtonPrev_OnClick() override;
    void ButtonWatchAds_OnClick() const;
    void OnUnlocked() const;
    /// The random choice for a row that doesn't exist.
    void SelectRow(int index);
};

using SkinSelecterManagerArrow = ItemSelecterManagerArrow<SkinKind>;
using WeaponSelecterManagerArrow = ItemSelecterManagerArrow<WeaponKind>;

/// Steps round the colours.
class ColorSelecterManagerArrow final : public ArrowSelecter {
    void OnViewOpen() override;
    void ButtonNext_OnClick() override;
    void ButtonPrev_OnClick() override;
    /// Past either end it comes in at the other.
    void SelectRow(int index);
};

}  // namespace game
