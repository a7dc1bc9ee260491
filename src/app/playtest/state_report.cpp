/*
 * Describes the running game as one line of JSON, read from the scene graph, the inspection of the
 * screen and the save. A CharacterHp marks a fighter; its object leads to the skin, weapon and
 * colour managers, whose current values are traced back to table ids. FighterLooks and the report
 * both go through FightersOnScreen and LookOf, so they agree on ids and order.
 */
#include "app/playtest/state_report.hpp"

#include <nlohmann/json.hpp>

#include "battle/maps/map_info.hpp"
#include "core/prelude.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"
#include "data/wallet/money_di.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/inspection.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"
#include "ragdoll/damage/character_hp.hpp"
#include "ragdoll/looks/ragdoll_part_graphic_manager.hpp"
#include "ragdoll/looks/skin.hpp"
#include "ragdoll/weapons/weapon_manager.hpp"
#include "save/rira_daduv.hpp"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

/// Each by its first text, or by its object's name if it has none.
Json PressableButtons() {
    Json buttons = Json::array();
    for (const auto& control : engine::Inspection::Controls()) {
        if (!engine::Inspection::CanPress(*control)) continue;
        const std::vector<std::string> names = engine::Inspection::NamesOf(*control);
        // The object's name is first and its texts follow, so index 1 exists only for a control
        // with a text.
        buttons.push_back(names.size() > 1 ? names[1] : names[0]);
    }
    return buttons;
}

std::vector<Ref<CharacterHp>> FightersOnScreen() {
    return State<engine::SceneGraph>().FindAll<CharacterHp>();
}

/// The row of whichever version of a skin or weapon the item was made from: it is named after that template.
template <class Table, class Version, class Item>
std::string RowIdOf(const Ref<Item>& item, Template Version::* prefab) {
    if (!item) return "";
    const std::string& name = item->GetObject().name;
    for (const auto& row : Table::Rows()) {
        for (const Version& version : row->ListVersion()) {
            const std::string& path = (version.*prefab).Name();
            // Only the last part of the path counts: "Skins/Knight" gives "Knight". Without a
            // slash rfind returns npos, and npos + 1 wraps to 0, which keeps the whole text.
            if (path.substr(path.rfind('/') + 1) == name) return row->id;
        }
    }
    // No row matched, so the object's own name is reported, which keeps an unlisted item distinct
    // from no item.
    return name;
}

// The colour must equal a row's exactly; the first match wins, and no match gives an empty id.
std::string ColorIdOf(Color color) {
    const auto& rows = RagdollColorTable::Rows();
    const auto row = std::ranges::find(rows, color, [](const auto& each) { return each->color; });
    return row == rows.end() ? "" : (*row)->id;
}

// The fighter's object has to carry the three managers asked for here.
FighterLook LookOf(const SceneObject& fighter) {
    return {.skin = RowIdOf<RagdollSkinTable>(fighter.Get<SkinManager>()->CurrentSkin(), &SkinVersion::skinPrefab),
            .weapon = RowIdOf<RagdollWeaponTable>(fighter.Get<WeaponManager>()->CurrentWeapon(),
                                                  &WeaponVersion::weaponPrefab),
            .color = ColorIdOf(fighter.Get<RagdollPartGraphicManager>()->MainColor())};
}

Json Fighters() {
    Json fighters = Json::array();
    for (const auto& hp : FightersOnScreen()) {
        const Vec2 place = hp->GetObject().Get<RagdollPartManager>()->BodyPoint();
        const FighterLook look = LookOf(hp->GetObject());
        fighters.push_back({{"x", place.x},
                            {"y", place.y},
                            {"hp", hp->currentHp},
                            {"skin", look.skin},
                            {"weapon", look.weapon},
                            {"color", look.color}});
    }
    return fighters;
}

}  // namespace

std::vector<FighterLook> FighterLooks() {
    std::vector<FighterLook> looks;
    for (const auto& hp : FightersOnScreen()) looks.push_back(LookOf(hp->GetObject()));
    return looks;
}

std::string MapId() {
    const auto maps = State<engine::SceneGraph>().FindAll<MapInfo>();
    return maps.empty() ? "" : maps.front()->mapId;
}

std::string StateReport() {
    Json state;
    state["scene"] = State<engine::Scenes>().ActiveName();
    state["texts"] = engine::Inspection::Texts();
    state["buttons"] = PressableButtons();
    // The wallet and the keys are read only once the player is logged in; until then both are
    // reported as 0.
    state["coins"] = RiraDaduv::IsLoggedIn() ? Truncate(MoneyDI::Coin()) : 0;
    state["keys"] = RiraDaduv::IsLoggedIn() ? KeyPrizeDI::GetAmount() : 0;
    state["objects"] = State<engine::SceneGraph>().ObjectCount();
    state["map"] = MapId();
    state["fighters"] = Fighters();
    // An indent of -1 keeps everything on one line. Invalid UTF-8 in a text is replaced instead of
    // making dump throw.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace game
