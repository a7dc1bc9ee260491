/*
 * Keeps the two players' choices in memory for the run and writes them back on every change. The
 * first Load reads the document and puts defaults in place of ids that the tables don't know;
 * later calls return that same record by reference. The setters edit it in place and save it
 * whole, and those for skin and weapon then post an event. The joystick side shares this state but
 * isn't saved.
 */
#include "data/setup/character_setup_di.hpp"

#include "data/store/document.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "data/tables/ragdoll_skin_table.hpp"
#include "data/tables/ragdoll_weapon_table.hpp"

namespace game {

GAME_RECORD_FIELDS(CharacterSetupDM, listSkinId, listColorId, listWeaponId)

namespace CharacterSetupDI {
namespace {

using Ids = std::vector<std::string>;

struct Choices {
    // Empty until the run's first Load.
    std::optional<CharacterSetupDM> record;
    JoystickPositionType joystick = JoystickPositionType::Right;
};

// ids comes in holding the defaults, and only known or empty ids overwrite them. With just a known
// x stored against the defaults c1 and c2, the result is x and c2.
template <class TTable>
void TakeKnown(const Ids& stored, Ids& ids) {
    for (std::size_t player = 0; player < std::min(stored.size(), ids.size()); ++player) {
        if (stored[player].empty() || TTable::GetRowById(stored[player])) ids[player] = stored[player];
    }
}

CharacterSetupDM LoadUsable() {
    const auto stored = Document::Load<CharacterSetupDM>();
    CharacterSetupDM usable;
    TakeKnown<RagdollSkinTable>(stored.listSkinId, usable.listSkinId);
    TakeKnown<RagdollColorTable>(stored.listColorId, usable.listColorId);
    TakeKnown<RagdollWeaponTable>(stored.listWeaponId, usable.listWeaponId);
    return usable;
}

// The cast makes a negative index huge, so at() throws std::out_of_range for it too.
std::string& Entry(Ids& ids, int playerIndex) {
    return ids.at(static_cast<std::size_t>(playerIndex));
}

// ids must belong to the record that Load returns, or the save would miss the change. A bad index
// throws before anything is saved or posted.
void Set(Ids& ids, int playerIndex, const std::string& id) {
    Entry(ids, playerIndex) = id;
    Save(Load());
}

}  // namespace

CharacterSetupDM& Load() {
    auto& record = State<Choices>().record;
    if (!record) record = LoadUsable();
    return *record;
}

// Writes the document only; a record other than the one in memory doesn't replace it.
void Save(const CharacterSetupDM& record) {
    Document::Save(record);
}

std::string GetSkinId(int playerIndex) {
    return Entry(Load().listSkinId, playerIndex);
}

std::string GetColorId(int playerIndex) {
    return Entry(Load().listColorId, playerIndex);
}

std::string GetWeaponId(int playerIndex) {
    return Entry(Load().listWeaponId, playerIndex);
}

void SetSkinId(int playerIndex, const std::string& id) {
    Set(Load().listSkinId, playerIndex, id);
    SkinSet::PostInScene(playerIndex, id);
}

void SetColorId(int playerIndex, const std::string& id) {
    Set(Load().listColorId, playerIndex, id);
}

void SetWeaponId(int playerIndex, const std::string& id) {
    Set(Load().listWeaponId, playerIndex, id);
    WeaponSet::PostInScene(playerIndex, id);
}

JoystickPositionType& JoystickPositionOnePlayerType() {
    return State<Choices>().joystick;
}

void SwitchJoystickPositionOnePlayer() {
    // A reference, so the assignments below change the run's state.
    JoystickPositionType& side = JoystickPositionOnePlayerType();
    if (side == JoystickPositionType::Left) {
        side = JoystickPositionType::Right;
    } else if (side == JoystickPositionType::Right) {
        side = JoystickPositionType::Left;
    } else {
        Log::Error("Chưa code loại joystick position này: " + std::to_string(static_cast<int>(side)));
    }
}

}  // namespace CharacterSetupDI
}  // namespace game
