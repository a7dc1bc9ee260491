#include "content/weapons/weapons.hpp"

#include "content/weapons/melee_weapons.hpp"

namespace game {
namespace {

constexpr std::string_view kFolder = "Weapon/";

void Register(const std::string& id, Template::Builder builder) {
    Template::Register(WeaponTemplate(id).Name(), std::move(builder));
}

}  // namespace

void RegisterWeapons() {
    Register("hammer", BuildHammer);
    Register("lance", BuildLance);
    Register("sword", BuildSword);
}

Template WeaponTemplate(const std::string& id) {
    return Template(std::string(kFolder) + id);
}

std::vector<std::string> WeaponIds() {
    std::vector<std::string> ids;
    for (const Template& weapon : Template::FindAll("Weapon")) ids.push_back(weapon.Name().substr(kFolder.size()));
    return ids;
}

}  // namespace game
