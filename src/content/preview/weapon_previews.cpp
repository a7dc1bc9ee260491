#include "content/preview/weapon_previews.hpp"

#include "content/preview/character_preview.hpp"
#include "engine/ui/sprite_graphic.hpp"

namespace game {
namespace {

enum class Hands { One, Both };

struct Showing {
    std::string id;
    std::string action;
    std::string idle = "Idle";
    Hands hands = Hands::One;
    std::string late;  ///< The art that appears on it once the action is over.
};

const Showing kShowings[] = {
    {.id = "sword", .action = "Slash", .late = "sword_charge"},
    {"hammer", "Smash"},
    {"lance", "Thrust", "Upright"},
    {"bomb", "Toss"},
    {"boomerang", "Throw"},
    {"bow", "Draw", "Aim"},
    {"boxing gloves", "Punch", "Guard", Hands::Both},
    {"dagger", "Thrust"},
    {"dual sword", "Cross", "Pair", Hands::Both},
    {"flail", "Whirl"},
    {"grapple", "Shoot", "Aim"},
    {"guitar", "Strum"},
    {"gun", "Shoot", "Aim"},
    {"ice cream", "Cast"},
    {"katana", "Slash"},
    {"portal gun", "Shoot", "Aim"},
    {"screpter", "Cast"},
};

SceneObject& AddArt(SceneObject& parent, const std::string& name) {
    SceneObject& art = parent.AddChild(name);
    art.Add<engine::SpriteGraphic>(engine::Sprite("art/weapons/" + name + ".svg"));
    return art;
}

AnimatedPreviewInstaller& AddForBothHands(SceneObject& root, const Showing& showing) {
    auto& installer = root.Add<WeaponPreviewInstaller_TwoBone>();
    installer.objForBone1 = AddArt(root, showing.id);
    installer.objForBone2 = AddArt(root, showing.id);
    installer.listActive = {installer.objForBone1, installer.objForBone2};
    return installer;
}

AnimatedPreviewInstaller& AddForOneHand(SceneObject& root, const Showing& showing) {
    SceneObject& art = AddArt(root, showing.id);
    if (showing.late.empty()) {
        root.Add<WeaponPreviewInstaller>();
    } else {
        auto& delayed = root.Add<WeaponPreviewInstaller_WithDelayActive>();
        delayed.delayTime = 0.8f;
        delayed.listDelayActive = {AddArt(art, showing.late)};
    }
    AnimatedPreviewInstaller& installer = *root.Get<AnimatedPreviewInstaller>();
    installer.listActive = {art};
    return installer;
}

}  // namespace

void RegisterWeaponPreviews() {
    for (const Showing& showing : kShowings) {
        Template::Register("Preview/Weapon/" + showing.id, [&showing](SceneObject& root) {
            auto& installer =
                showing.hands == Hands::Both ? AddForBothHands(root, showing) : AddForOneHand(root, showing);
            installer.actionAnimName = "Action/" + showing.action;
            installer.idleAnimName = "Idle/" + showing.idle;
        });
        RegisterIcon("Icon/Weapon/" + showing.id, "art/weapons/icons/" + showing.id + ".svg");
    }
}

}  // namespace game
