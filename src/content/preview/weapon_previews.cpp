#include "content/preview/weapon_previews.hpp"

#include "content/palette.hpp"
#include "content/preview/character_preview.hpp"
#include "engine/ui/sprite_graphic.hpp"

namespace game {
namespace {

/// Art that lies on a weapon.
struct Trim {
    std::string art;
    Vec2 position{0};
    Color color;
};

struct Showing {
    std::string id;
    std::string action;
    std::string idle = "Idle";
    Trim charge;           ///< What shows that the skill is ready. It comes back as the action ends.
    std::string leftHand;  ///< The art of a pair's other half.
    bool coversHands = false;
};

const Showing kShowings[] = {
    {"sword", "Slash", "Idle", {"sword_charge"}},
    {"hammer", "Smash"},
    {"lance", "Thrust", "Upright"},
    {"bomb", "Toss"},
    {"boomerang", "Throw"},
    {"bow", "Draw", "Aim"},
    {"boxing gloves", "Punch", "Guard", {}, "boxing gloves", true},
    {"dagger", "Thrust", "Idle", {"dagger_charge"}},
    {"dual sword", "Cross", "Pair", {}, "dual_sword_left"},
    {"flail", "Whirl"},
    {"grapple", "Shoot", "Aim"},
    {"guitar", "Strum", "Idle", {"guitar_charge", {}, palette::Coral}},
    {"gun", "Shoot", "Aim"},
    {"ice cream", "Cast", "Idle", {"ice_cream_charge"}},
    {"katana", "Slash", "Idle", {"katana_charge"}},
    {"portal gun", "Shoot", "Aim"},
    {"screpter", "Cast", "Idle", {"screpter_wall_orb", {3.84f, 0}}},
};

SceneObject& AddArt(SceneObject& parent, const std::string& name) {
    SceneObject& art = parent.AddChild(name);
    art.Add<engine::SpriteGraphic>(engine::Sprite("art/weapons/" + name + ".svg"));
    return art;
}

AnimatedPreviewInstaller& AddForBothHands(SceneObject& root, const Showing& showing) {
    auto& installer = root.Add<WeaponPreviewInstaller_TwoBone>();
    installer.objForBone1 = AddArt(root, showing.id);
    installer.objForBone2 = AddArt(root, showing.leftHand);
    installer.listActive = {installer.objForBone1, installer.objForBone2};
    if (showing.coversHands) {
        installer.boneId1 = "hand right";
        installer.boneId2 = "hand left";
    }
    return installer;
}

AnimatedPreviewInstaller& AddForOneHand(SceneObject& root, const Showing& showing) {
    SceneObject& art = AddArt(root, showing.id);
    if (showing.charge.art.empty()) {
        root.Add<WeaponPreviewInstaller>();
    } else {
        auto& delayed = root.Add<WeaponPreviewInstaller_WithDelayActive>();
        delayed.delayTime = 0.8f;
        SceneObject& charge = AddArt(art, showing.charge.art);
        charge.transform.SetLocalPosition(showing.charge.position);
        charge.Get<engine::Graphic>()->color = showing.charge.color;
        delayed.listDelayActive = {charge};
    }
    AnimatedPreviewInstaller& installer = *root.Get<AnimatedPreviewInstaller>();
    installer.listActive = {art};
    return installer;
}

}  // namespace

void RegisterWeaponPreviews() {
    for (const Showing& showing : kShowings) {
        Template::Register("Preview/Weapon/" + showing.id, [&showing](SceneObject& root) {
            auto& installer = showing.leftHand.empty() ? AddForOneHand(root, showing) : AddForBothHands(root, showing);
            installer.actionAnimName = "Action/" + showing.action;
            installer.idleAnimName = "Idle/" + showing.idle;
        });
        RegisterIcon("Icon/Weapon/" + showing.id, "art/weapons/icons/" + showing.id + ".svg");
    }
}

}  // namespace game
