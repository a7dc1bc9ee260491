/*
 * Builds one player's part of a setup screen: the fighter, a column of three buttons, and a tray
 * with a grid for each button. StationBuilder holds the pieces they share, and its Wire ties a
 * selecter to its explorer, its button and both previewers. Wire also collects the grid's view in
 * the GroupView. AddStation goes through that list at the end to let the fight button close the
 * grids, so a grid wired after that would be missed.
 */
#include "content/setup/station.hpp"

#include "content/kit/views.hpp"
#include "content/preview/character_preview.hpp"
#include "content/setup/setup_kit.hpp"
#include "screens/setup/selecters/list_selecters.hpp"
#include "ui/views/group_view.hpp"

namespace game {
namespace {

namespace Anchor = kit::Anchor;

/// Adds the selecters, each with its button and its grid.
struct StationBuilder {
    // The members from here on are mostly references: their targets must outlive the builder, and
    // its const methods can still change them.
    const StationLayout& layout;
    int playerIndex;
    ViewAnim& setupView;
    SceneObject& tray;
    SceneObject& buttons;
    CharacterPreviewerV2& icons;
    CharacterPreviewer_Skeletal& fighter;
    GroupView& grids;

    /// Returns the face of its button, which is lit while the grid is open.
    SceneObject& Wire(ListSelecter& selecter, GridExplorer& explorer, const std::string& name,
                      float heightShare) const {
        engine::Button& button =
            kit::BlankButton(buttons, name + layout.nameSuffix, kit::Cream, Vec2(1, heightShare) * layout.buttonSize);
        selecter.playerIndex = playerIndex;
        selecter.viewAnimRoot = setupView;
        selecter.characterPreviewer = icons;
        selecter.characterPreviewerSkeletal = fighter;
        selecter.itemExplorer = explorer;
        selecter.button = button;

        // AddGrid has set this already, so a grid must be built before its selecter is wired.
        ViewAnim& grid = *explorer.viewAnimAttached;
        grids.listViewAnim.emplace_back(grid);
        grid.ViewEvent().OnOpen.Add(button, [&button] { button.image->sprite = kit::SlabSprite(kit::Sun); });
        grid.ViewEvent().OnClose.Add(button, [&button] { button.image->sprite = kit::SlabSprite(kit::Cream); });
        return kit::FaceOf(button);
    }

    /// Returns the place of the item's icon on its button.
    template <class Kind>
    SceneObject& AddItemSelecter(Event<std::string>& onIconChanged) const {
        const ItemGrid<Kind> grid = AddItemGrid<Kind>(tray, layout.grid, playerIndex);
        auto& selecter = tray.Add<ItemSelecterManager<Kind>>();
        selecter.buttonBuyGeneral = grid.buyButton;
        return AddIconSlot(Wire(selecter, grid.explorer, Kind::kTitle, 1), Kind::kNoun, 0.7f * layout.buttonSize,
                           onIconChanged);
    }

    void AddColorSelecter() const {
        auto& selecter = tray.Add<ColorSelecterManager>();
        SceneObject& face = Wire(selecter, AddColorGrid(tray, layout.grid), "Colour", 0.78f);
        selecter.buttonColorImage = kit::Place(ColorDot(face, 0.45f * layout.buttonSize), Anchor::Center, {0, 8});
        // The icon previewer is given the selecter's own dot, so both work on the one image that
        // the button shows.
        icons.imageToChangeColor = selecter.buttonColorImage;
    }
};

}  // namespace

SceneObject& AddStation(SceneObject& spot, const StationLayout& layout, int playerIndex, ViewAnim& setupView,
                        engine::Button& fight) {
    auto& fighter =
        kit::Place(AddCharacterPreview(spot, layout.fighterSize, playerIndex), Anchor::Bottom, layout.fighter);
    // With a size of 180 the buttons are 180, 180 and 140.4 high and the gaps 19.8, which makes
    // 540 in all.
    SceneObject& buttons =
        kit::Place(kit::Column(spot, layout.buttonSize, 0.11f * layout.buttonSize), Anchor::Center, layout.buttons);
    SceneObject& tray = kit::Place(kit::Node(spot, "Tray", layout.traySize), Anchor::Top);
    // Made before the grids, which become later children of the same tray and so lie over it.
    SceneObject& panel = kit::Panel(tray, layout.traySize).GetObject();

    auto& icons = buttons.Add<CharacterPreviewerV2>();
    icons.playerIndex = playerIndex;
    auto& grids = tray.Add<GroupView>();
    const StationBuilder builder{layout, playerIndex, setupView, tray, buttons, icons, fighter, grids};
    icons.listSkinContainer = builder.AddItemSelecter<SkinKind>(icons.onSkinChanged);
    SceneObject& weaponSlot = builder.AddItemSelecter<WeaponKind>(icons.onWeaponChanged);
    icons.listWeaponContainer = weaponSlot;
    // The slot's parent is the face of the weapon button, so the name stands beside the slot and
    // not among the icons that are put into it.
    icons.textWeaponName =
        kit::PlaceCenter(kit::FixedText(*weaponSlot.Parent(), "", 0.19f * layout.buttonSize, 0.92f * layout.buttonSize),
                         Anchor::Bottom, {0, 0.11f * layout.buttonSize});
    builder.AddColorSelecter();

    for (const Ref<ViewAnim>& grid : grids.listViewAnim) kit::Closes(fight, *grid);
    return panel;
}

}  // namespace game
