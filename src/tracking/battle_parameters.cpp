/*
 * Fills the empty ids of a battle report with words, "random" for maps and weapons and "no skin"
 * for skins, and leaves colours and winners as they are.
 */
#include "tracking/battle_parameters.hpp"

namespace game {
namespace {

constexpr const char* kRandom = "random";
constexpr const char* kNoSkin = "no skin";

// Takes pointers because an initializer_list of strings would hold copies, and the struct's own
// fields would stay empty.
void FillEmpty(const char* substitute, std::initializer_list<std::string*> ids) {
    for (std::string* id : ids) {
        if (id->empty()) *id = substitute;
    }
}

}  // namespace

void StartOnePlayerParameter::CheckAndFix() {
    FillEmpty(kRandom, {&mapId, &weaponIdP1});
    FillEmpty(kNoSkin, {&skinIdP1});
}

void EndOnePlayerParameter::CheckAndFix() {
    FillEmpty(kRandom, {&mapId, &weaponIdP1, &weaponIdCpu});
}

void StartTwoPlayerParameter::CheckAndFix() {
    FillEmpty(kRandom, {&mapId, &weaponIdP1, &weaponIdP2});
    FillEmpty(kNoSkin, {&skinIdP1, &skinIdP2});
}

void EndTwoPlayerParameter::CheckAndFix() {
    FillEmpty(kRandom, {&mapId, &weaponIdP1, &weaponIdP2});
}

}  // namespace game
