/*
 * Ties weapon ids to their builders. RegisterWeapons stores each builder as a template under
 * "Weapon/" plus the id, WeaponTemplate forms the same name to look one up, and WeaponIds cuts the
 * prefix off again. WeaponIds lists what is registered, so RegisterWeapons has to run before it.
 */
#include "content/weapons/weapons.hpp"

#include "content/weapons/bow_template.hpp"
#include "content/weapons/chain_weapons.hpp"
#include "content/weapons/close_weapons.hpp"
#include "content/weapons/guitar_template.hpp"
#include "content/weapons/gun_template.hpp"
#include "content/weapons/ice_cream_template.hpp"
#include "content/weapons/katana_template.hpp"
#include "content/weapons/melee_weapons.hpp"
#include "content/weapons/portal_gun_template.hpp"
#include "content/weapons/screpter_template.hpp"
#include "content/weapons/thrown_weapons.hpp"

namespace game {
namespace {

constexpr std::string_view kFolder = "Weapon/";

void Register(const std::string& id, Template::Builder builder) {
    // The name comes from WeaponTemplate, so registration and lookup can't drift apart.
    Template::Register(WeaponTemplate(id).Name(), std::move(builder));
}

}  // namespace

void RegisterWeapons() {
    Register("bomb", BuildBomb);
    Register("boomerang", BuildBoomerang);
    Register("bow", BuildBow);
    Register("boxing gloves", BuildBoxingGloves);
    Register("dagger", BuildDagger);
    Register("dual sword", BuildDualSword);
    Register("flail", BuildFlail);
    Register("grapple", BuildGrapple);
    Register("guitar", BuildGuitar);
    Register("gun", BuildGun);
    Register("hammer", BuildHammer);
    Register("ice cream", BuildIceCream);
    Register("katana", BuildKatana);
    Register("lance", BuildLance);
    Register("portal gun", BuildPortalGun);
    Register("screpter", BuildScrepter);
    Register("sword", BuildSword);
}

Template WeaponTemplate(const std::string& id) {
    return Template(std::string(kFolder) + id);
}

std::vector<std::string> WeaponIds() {
    std::vector<std::string> ids;
    // "Weapon/bow" loses its first seven characters and becomes "bow". The folder passed to
    // FindAll has to stay in step with kFolder, which includes the slash.
    for (const Template& weapon : Template::FindAll("Weapon")) ids.push_back(weapon.Name().substr(kFolder.size()));
    return ids;
}

}  // namespace game
