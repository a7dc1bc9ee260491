/*
 * Registers a preview and an icon for each weapon in the table kShowings. When a preview is built,
 * its row decides the path: a row with art for the left hand goes to AddForBothHands, any other to
 * AddForOneHand. Either one adds the art and an installer, and the registered builder then sets
 * the installer's action and idle animations. To add a weapon, add a row and its art.
 */
#include "content/preview/weapon_previews.hpp"

#include "content/palette.hpp"
#include "content/preview/character_preview.hpp"
#include "engine/ui/sprite_graphic.hpp"
#include "screens/preview/dangling_weight.hpp"

namespace game {
namespace {

/// Art that lies on a weapon.
struct Trim {
    std::string art;
    Vec2 position{0};
    Color color;
};

/// Returns the weapon's art, the parent of any trim.
using ArtBuilder = SceneObject& (*)(SceneObject& root, const std::string& id);

// The name serves as the child's name and, spaces included, as the file name: "dual sword" loads
// "art/weapons/dual sword.svg".
SceneObject& AddArt(SceneObject& parent, const std::string& name) {
    SceneObject& art = parent.AddChild(name);
    art.Add<engine::SpriteGraphic>(engine::Sprite("art/weapons/" + name + ".svg"));
    return art;
}

// The position is relative to the parent, so a trim moves and turns with the weapon that it lies
// on.
SceneObject& AddArtPlaced(SceneObject& parent, const std::string& name, Vec2 position) {
    SceneObject& art = AddArt(parent, name);
    art.transform.SetLocalPosition(position);
    return art;
}

/// With an arrow on its string.
SceneObject& AddBow(SceneObject& root, const std::string& id) {
    SceneObject& bow = AddArt(root, id);
    AddArtPlaced(bow, "arrow", {-0.95f, 0});
    return bow;
}

/// Its ball hangs on the chain and swings as the handle is carried.
SceneObject& AddFlail(SceneObject& root, const std::string& /*id*/) {
    constexpr float kRing = 1.86f;  // Where the chain is fixed to the handle.
    constexpr float kBall = 2.54f;  // From the ring.
    SceneObject& handle = AddArt(root, "flail_handle");
    SceneObject& chain = handle.AddChild("Chain");
    chain.transform.SetLocalPosition(Vec2{kRing, 0});
    // Turns the chain's x axis to point down from the handle. Distances along the chain can then
    // be written as x: the ball at 2.54 hangs at (1.86, -2.54) in the handle's space.
    chain.transform.SetLocalAngle(-90);
    // The weight's length must match the distance at which the ball is drawn, so both use kBall.
    chain.Add<DanglingWeight>().length = kBall;
    for (const float link : {0.64f, 1.34f}) AddArtPlaced(chain, "chain_link", {link, 0});
    AddArtPlaced(chain, "flail_ball", {kBall, 0});
    return handle;
}

struct Showing {
    std::string id;
    std::string action;
    std::string idle = "Idle";
    Trim charge;           ///< What shows that the skill is ready. It comes back as the action ends.
    std::string leftHand;  ///< The art of a pair's other half.
    bool coversHands = false;
    // Called for one-handed weapons alone. A weapon made of several parts brings its own builder,
    // as the bow and the flail do.
    ArtBuilder art = AddArt;
};

// Rows are filled by position, so a later field needs the ones before it spelled out: the bow
// passes an empty trim, no left hand and false just to reach its builder. A row that stops early,
// like the hammer's, keeps the defaults.
const Showing kShowings[] = {
    {"sword", "Slash", "Idle", {"sword_charge"}},
    {"hammer", "Smash"},
    {"lance", "Thrust", "Upright"},
    {"bomb", "Toss"},
    {"boomerang", "Throw"},
    {"bow", "Draw", "Aim", {}, {}, false, AddBow},
    {"boxing gloves", "Punch", "Guard", {}, "boxing gloves", true},
    {"dagger", "Thrust", "Idle", {"dagger_charge"}},
    {"dual sword", "Cross", "Pair", {}, "dual_sword_left"},
    {"flail", "Whirl", "Idle", {}, {}, false, AddFlail},
    {"grapple", "Shoot", "Aim"},
    {"guitar", "Strum", "Idle", {"guitar_charge", {}, palette::Coral}},
    {"gun", "Shoot", "Aim"},
    {"ice cream", "Cast", "Idle", {"ice_cream_charge"}},
    {"katana", "Slash", "Idle", {"katana_charge"}},
    {"portal gun", "Shoot", "Aim"},
    {"screpter", "Cast", "Idle", {"screpter_wall_orb", {3.84f, 0}}},
};

// Reads neither the charge nor the art builder, so a row with a left hand has no use for them.
AnimatedPreviewInstaller& AddForBothHands(SceneObject& root, const Showing& showing) {
    auto& installer = root.Add<WeaponPreviewInstaller_TwoBone>();
    installer.objForBone1 = AddArt(root, showing.id);
    installer.objForBone2 = AddArt(root, showing.leftHand);
    installer.listActive = {installer.objForBone1, installer.objForBone2};
    // Without this, the installer keeps its own default bones, as it does for the dual swords.
    if (showing.coversHands) {
        installer.boneId1 = "hand right";
        installer.boneId2 = "hand left";
    }
    return installer;
}

// The charge decides the installer: a weapon without one gets the plain kind, and one with a
// charge gets the kind that brings the trim back after a delay.
AnimatedPreviewInstaller& AddForOneHand(SceneObject& root, const Showing& showing) {
    SceneObject& art = showing.art(root, showing.id);
    if (showing.charge.art.empty()) {
        root.Add<WeaponPreviewInstaller>();
    } else {
        auto& delayed = root.Add<WeaponPreviewInstaller_WithDelayActive>();
        delayed.delayTime = 0.8f;
        // A child of the art, not of the root, so it follows the weapon into the hand.
        SceneObject& charge = AddArt(art, showing.charge.art);
        charge.transform.SetLocalPosition(showing.charge.position);
        charge.Get<engine::Graphic>()->color = showing.charge.color;
        delayed.listDelayActive = {charge};
    }
    // Finds whichever installer was added above through their common base, so both branches must
    // add one.
    AnimatedPreviewInstaller& installer = *root.Get<AnimatedPreviewInstaller>();
    installer.listActive = {art};
    return installer;
}

}  // namespace

void RegisterWeaponPreviews() {
    for (const Showing& showing : kShowings) {
        // Holding the row by reference is sound because kShowings lives as long as the program.
        Template::Register("Preview/Weapon/" + showing.id, [&showing](SceneObject& root) {
            auto& installer = showing.leftHand.empty() ? AddForOneHand(root, showing) : AddForBothHands(root, showing);
            installer.actionAnimName = "Action/" + showing.action;
            installer.idleAnimName = "Idle/" + showing.idle;
        });
        RegisterIcon("Icon/Weapon/" + showing.id, "art/weapons/icons/" + showing.id + ".svg");
    }
}

}  // namespace game
