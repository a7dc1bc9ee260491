#pragma once

#include <string>
#include <vector>

#include "core/events/module_event.hpp"

namespace game {

enum class JoystickPositionType { Left, Right };

/// What each of the two players has chosen. An empty skin is the plain look, an empty weapon a random one.
struct CharacterSetupDM {
    static constexpr const char* kPath = "Character Setup";

    std::vector<std::string> listSkinId{"", ""};
    std::vector<std::string> listColorId{"c1", "c2"};
    std::vector<std::string> listWeaponId{"", ""};
};

/// The stored choices, by player index: 0 or 1.
namespace CharacterSetupDI {

/// Read once a run. An entry that is missing, or that its table no longer has, reads as its default.
CharacterSetupDM& Load();
void Save(const CharacterSetupDM& record);

std::string GetSkinId(int playerIndex);
std::string GetColorId(int playerIndex);
std::string GetWeaponId(int playerIndex);
void SetSkinId(int playerIndex, const std::string& id);
void SetColorId(int playerIndex, const std::string& id);
void SetWeaponId(int playerIndex, const std::string& id);

using SkinSet = ModuleEvent<EventID::CharacterSetup::OnSetSkin, int, std::string>;
using WeaponSet = ModuleEvent<EventID::CharacterSetup::OnSetWeapon, int, std::string>;
inline constexpr auto RegisterOnSetSkin = SkinSet::Register;
inline constexpr auto RegisterOnSetWeapon = WeaponSet::Register;
inline constexpr auto RemoveOnSetSkin = SkinSet::Remove;
inline constexpr auto RemoveOnSetWeapon = WeaponSet::Remove;

/// Not stored: every run begins with Right.
JoystickPositionType& JoystickPositionOnePlayerType();
void SwitchJoystickPositionOnePlayer();

}  // namespace CharacterSetupDI
}  // namespace game
