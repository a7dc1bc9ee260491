/*
 * Builds a popup with one row for each choice: skin, weapon, colour and map, stepped through by a
 * left and a right arrow. The first three share one `CharacterPreviewerV2`, which holds the places
 * where their results are shown. The map row works by itself and has no link to that previewer.
 */
#include "content/setup/arrow_setup.hpp"

#include "content/kit/views.hpp"
#include "content/setup/setup_kit.hpp"
#include "screens/setup/options/map_previewer.hpp"
#include "screens/setup/selecters/arrow_selecters.hpp"

namespace game {
namespace {

namespace Anchor = kit::Anchor;

// Also the size of the icon slots, and the measure for the map's picture, which at 1.2 times this
// is about 163 and so stands out a little from its row.
constexpr float kRowHeight = 136;

// Holds references to objects that belong to the scene, so it is just a way to return three of
// them at once.
struct ArrowRow {
    SceneObject& row;
    engine::Button& previous;
    engine::Button& next;
};

ArrowRow AddRow(SceneObject& column, const std::string& subject) {
    SceneObject& row = kit::Node(column, subject, {760, kRowHeight});
    return {row, kit::Place(kit::IconButton(row, "Previous " + subject, "left"), Anchor::Left),
            kit::Place(kit::IconButton(row, "Next " + subject, "right"), Anchor::Right)};
}

// `T` must have the fields set below. The popup's view and the shared previewer are the same for
// each selecter; the arrows are its own.
template <class T>
T& AddSelecter(const kit::PopupView& popup, CharacterPreviewerV2& icons, const std::string& subject) {
    const ArrowRow arrows = AddRow(popup.column, subject);
    auto& selecter = arrows.row.Add<T>();
    selecter.viewAnimRoot = popup.view;
    selecter.characterPreviewer = icons;
    selecter.buttonPrev = arrows.previous;
    selecter.buttonNext = arrows.next;
    return selecter;
}

/// Returns the place of its icon.
template <class Kind>
SceneObject& AddItemSelecter(const kit::PopupView& popup, CharacterPreviewerV2& icons,
                             Event<std::string>& onIconChanged) {
    // `Kind` decides the type of the selecter as well as its title and noun, so a row for another
    // kind needs no other code here.
    auto& selecter = AddSelecter<ItemSelecterManagerArrow<Kind>>(popup, icons, Kind::kTitle);
    SceneObject& row = selecter.GetObject();
    selecter.buttonWatchAds = kit::Place(
        kit::IconButton(row, std::string("Unlock ") + Kind::kTitle, "video", kit::Sky, 110), Anchor::Center, {165, 0});
    // Hidden at first. The selecter holds the reference and can show it when there is something to
    // unlock.
    selecter.buttonWatchAds->GetObject().SetActive(false);
    return AddIconSlot(row, Kind::kNoun, kRowHeight, onIconChanged);
}

void AddMapPreviewer(SceneObject& column) {
    const ArrowRow arrows = AddRow(column, "Map");
    auto& maps = arrows.row.Add<MapPreviewer>();
    // Unlike the selecters, this component is given no view to follow, so it loads by itself at
    // its start.
    maps.autoLoadOnStart = true;
    maps.buttonPrevMap = arrows.previous;
    maps.buttonNextMap = arrows.next;
    maps.mapIcon = kit::Picture(arrows.row, {}, Vec2(1.2f * kRowHeight));
    maps.mapRandomSprite = engine::Sprite(kRandomMapArt);
}

}  // namespace

ViewAnim& AddArrowSetup(SceneObject& sceneRoot) {
    SceneObject& root = sceneRoot.AddChild("Popup Arrow Setup");
    const auto popup = kit::Popup(root, "");
    popup.title.SetText("Arrows");
    kit::Closes(kit::CloseButton(popup), popup.view);

    // Added before the rows, because each selecter takes a reference to it. Its own fields are
    // then filled with what the rows return.
    auto& icons = root.Add<CharacterPreviewerV2>();
    icons.listSkinContainer = AddItemSelecter<SkinKind>(popup, icons, icons.onSkinChanged);
    SceneObject& weaponSlot = AddItemSelecter<WeaponKind>(popup, icons, icons.onWeaponChanged);
    icons.listWeaponContainer = weaponSlot;
    // The name belongs beside the icon and not in it, so it goes into the slot's parent.
    icons.textWeaponName = kit::Place(kit::FixedText(*weaponSlot.Parent(), "", 40, 170), Anchor::Center, {-160, 0});
    // The colour has no icon slot; the dot that is tinted stands in the row of its selecter.
    icons.imageToChangeColor =
        ColorDot(AddSelecter<ColorSelecterManagerArrow>(popup, icons, "Colour").GetObject(), 110);
    AddMapPreviewer(popup.column);
    return popup.view;
}

}  // namespace game
