/*
 * Follows hand weapons from being equipped, through aiming, to their skills, on real templates and
 * on small hand-built weapons. Setup joins a weapon to the arms and then tells its listeners;
 * after that, moving it turns it only once the arm is near the aim. The skill tests first steer,
 * then fire, and read particles, trails, rotation and hit points at chosen moments. Those moments
 * lie on either side of a change, so the durations of consecutive runs add up and can't be altered
 * singly.
 */
#include "content/fighter/fighter_template.hpp"
#include "content/weapons/weapons.hpp"
#include "core/time_scale_controller.hpp"
#include "engine/physics/collider.hpp"
#include "ragdoll/control/hand_controller.hpp"
#include "ragdoll/weapons/bullet.hpp"
#include "ragdoll/weapons/hammer.hpp"
#include "ragdoll/weapons/lance.hpp"
#include "ragdoll/weapons/sword.hpp"
#include "ragdoll/weapons/weapon.hpp"
#include "ragdoll/weapons/weapon_manager.hpp"
#include "support/fighter_test.hpp"

namespace game {
namespace {

class HandWeapons : public FighterTest {
protected:
    static engine::Body& BodyOf(const Sparrer& fighter) { return *fighter.weapon->GetObject().Get<engine::Body>(); }

    /// Aims, and lets go of the stick as a player does.
    void AimAndFire(const Sparrer& fighter, Vec2 aim) {
        // A gentle pull of a fifth of the aim gives the arm 0.8 seconds to come round before the
        // skill gets the full aim.
        Steer(fighter, aim * 0.2f, 0.8);
        fighter.controller->UseWeaponSkill(aim);
    }
};

TEST_F(HandWeapons, EquippingPutsItInTheHandAndTellsEarlyAndLateListeners) {
    for (const auto& [id, twoHanded] : {std::pair("sword", false), std::pair("lance", true)}) {
        SceneObject& fighter = Template(kFighterTemplate).InstantiateAt({twoHanded ? -30 : -10, 20});
        const auto parts = fighter.Get<RagdollPartManager>();
        auto& weapon = WeaponTemplate(id).Instantiate<Weapon>();
        int told = 0;
        const auto listener = [&](const Ref<RagdollPartManager>& owner) {
            // Counts only if the joint is already connected, so a listener that is told too early
            // shows up as a missing count.
            told += owner == parts && weapon.GetObject().Get<engine::Joint>()->connectedBody;
        };
        weapon.RegisterOnSetupToRagdoll(listener);
        fighter.Get<WeaponManager>()->EquipWeapon(weapon);
        EXPECT_EQ(told, 1);
        weapon.RegisterOnSetupToRagdoll(listener);
        RunFrames();
        EXPECT_EQ(told, 2) << "the manager's first run doesn't set it up again";

        EXPECT_EQ(weapon.GetObject().Parent(), &fighter);
        EXPECT_EQ(fighter.Get<HandController>()->useLeftHand, twoHanded);
        EXPECT_TRUE(weapon.GetListWeaponCollider()[0]->Ignores(*parts->BodyPart().GetListCollider()[0]));
        const Vec2 hand = parts->GetPartById("hand right")->GetTransform().Position2D();
        EXPECT_THAT(weapon.GetTransform().Position2D(), IsNear(hand, 0.05));
    }
}

TEST_F(HandWeapons, AMissingArmStopsTheSetupWithTheRightSideConnected) {
    auto& oneArmed = Spawn<RagdollPartManager>();
    // Borrows the parts of a complete fighter and drops the left arm. The right side is connected
    // before the search for the left one throws, so that joint stays connected, yet the listener
    // is not told of the half-finished setup.
    oneArmed.listPart = SpawnFighter().parts->listPart;
    std::erase_if(oneArmed.listPart, [](const auto& part) { return part->id.starts_with("arm left"); });
    auto& lance = WeaponTemplate("lance").Instantiate<Lance>();
    lance.RegisterOnSetupToRagdoll([] { ADD_FAILURE(); });
    EXPECT_EQ(ThrownBy([&] { lance.SetupToRagdoll(oneArmed); }), "Cannot found ragdoll part with id: arm left lower");
    EXPECT_TRUE(lance.jointConnectToRightHand->connectedBody);
}

TEST_F(HandWeapons, AWeaponTurnsOnlyForAnAimThatItsArmIsNear) {
    SceneObject& arm = SceneObject::Create("Arm");
    const auto turnsFor = [&](Vec2 aim) {
        auto& sword = WeaponTemplate("sword").Instantiate<Sword>();
        sword.jointConnectToHand->SetEnabled(false);
        sword.GetTransform().SetPosition(Vec2(0, 40));
        sword.GetTransform().SetAngle(-30);
        sword.SetTransformMustWaitRotation(arm);
        sword.Move(aim);
        RunFrames(3);
        const bool turned = sword.GetTransform().Angle() > -29;
        sword.GetObject().DestroyNow();
        return turned;
    };
    // The arm lies at 0 degrees and the sword at -30. An aim of 59 turns it and 61 doesn't, so the
    // limit of about 60 is measured from the arm and not from the sword, which is 89 degrees off
    // in the first case. A zero aim turns nothing.
    EXPECT_TRUE(turnsFor(engine::DirectionOf(59)));
    EXPECT_FALSE(turnsFor(engine::DirectionOf(61)));
    EXPECT_FALSE(turnsFor({}));
}

TEST_F(HandWeapons, EachOfTwoWeaponsIsHeldByAndWaitsForItsOwnArm) {
    struct Pair final : HandWeapon_TwoWeapon {
        void UseSkill(Vec2) override {}
    };
    auto& pair = Spawn<Pair>();
    for (auto [body, joint] : {std::pair(&pair.weaponRbLeftHand, &pair.weaponJointLeftHand),
                               std::pair(&pair.weaponRbRightHand, &pair.weaponJointRightHand)}) {
        SceneObject& blade = pair.GetObject().AddChild("Blade", {0, 40});
        *body = blade.Add<engine::Body>();
        *joint = blade.Add<engine::HingeJoint>();
        (*joint)->SetEnabled(false);  // Only the muscle is to turn it.
    }
    RagdollPartManager& parts = *SpawnFighter().parts;
    pair.SetupToRagdoll(parts);
    EXPECT_EQ(pair.weaponJointLeftHand->connectedBody.Get(), &parts.GetPartById("arm left lower")->rigidbody2D());
    EXPECT_EQ(pair.weaponJointRightHand->connectedBody.Get(), &parts.GetPartById("arm right lower")->rigidbody2D());

    // The joints hold on to the lower arms, but the wait looks at the upper ones. The aim is at 90
    // degrees, so the left blade may turn at once while the right one, with its arm 90 degrees
    // off, has to stay still.
    parts.GetPartById("arm left upper")->GetTransform().SetAngle(90);
    parts.GetPartById("arm right upper")->GetTransform().SetAngle(0);
    pair.Move({0, 1});
    RunFrames(2);
    EXPECT_GT(pair.weaponRbLeftHand->Rotation(), 20);
    EXPECT_EQ(pair.weaponRbRightHand->Rotation(), 0);
}

TEST_F(HandWeapons, TheCollidersOfAWeaponThatIgnoresItselfOverlapInPeace) {
    for (const bool ignoring : {true, false}) {
        const SceneObject& weapon = SceneObject::Create("Weapon", nullptr, [ignoring](SceneObject& root) {
            for (const char* piece : {"Head", "Handle"}) {
                // Both pieces start in the same spot, and without gravity only the collision
                // between them can drive them apart. The two rounds use opposite sides so that
                // their pieces don't meet.
                SceneObject& object = root.AddChild(piece, {ignoring ? -20 : 20, 40});
                object.Add<engine::Body>().gravityScale = 0;
                object.Add<engine::Collider>(engine::Shape::Box({2, 2}));
            }
            if (ignoring) root.Add<IgnoreCollisionWeaponSelf>();
        });
        RunFrames(10);
        const auto pieces = weapon.GetAllInChildren<engine::Body>();
        EXPECT_EQ(glm::distance(pieces.at(0)->Position(), pieces.at(1)->Position()) < 0.01f, ignoring);
    }
    EXPECT_THAT(TakeInfos(), testing::IsSupersetOf({"Head", "Handle"}));
}

TEST_F(HandWeapons, ABulletFliesStraightAtItsSpeedWhateverTheLengthOfItsDirection) {
    auto& bullet = Spawn<BulletMovement>([](BulletMovement& movement) {
        movement.GetTransform().SetPosition(Vec2(0, 40));
        movement.rigidbody2D = movement.GetObject().Add<engine::Body>();
    });
    // The direction has length 3, so without normalizing the bullet would be near -60 after a
    // second instead of -20. The height is compared as well, which would show a drop.
    bullet.Move({-3, 0}, 20);
    RunSeconds(1);
    EXPECT_THAT(bullet.rigidbody2D->Position(), IsNear(Vec2(-20, 40), 1));
}

TEST_F(HandWeapons, TheSwordThrustsAlongItsLineIntoAnOpponentAndThenCoolsDown) {
    const Sparrer fighter = SpawnFighter(-40);
    const Sparrer opponent = SpawnFighter(-10);
    const engine::ParticleSystem& flames = *fighter.root->GetInChildren<Sword>()->vfxSkill;
    AimAndFire(fighter, {1, 0});
    Steer(fighter, {}, 0.7);
    EXPECT_NEAR(fighter.weapon->GetTransform().Angle(), 0, 20);
    EXPECT_TRUE(flames.IsEmitting());
    Steer(fighter, {}, 1.4);
    EXPECT_LT(opponent.hp->currentHp, 100);

    // The skill was fired 2.1 seconds ago. Another 4.8 makes 6.9, when a new request is still
    // refused, and 0.3 more makes 7.2, when it starts. The refused request therefore doesn't begin
    // the wait anew.
    for (const auto& [wait, starts] : {std::pair(4.8, false), std::pair(0.3, true)}) {
        RunSeconds(wait);
        fighter.controller->UseWeaponSkill({});
        EXPECT_EQ(flames.IsEmitting(), starts);
    }
}

TEST_F(HandWeapons, APauseDoesNotStoreUpTheThrust) {
    const Sparrer fighter = SpawnFighter(-40);
    AimAndFire(fighter, {1, 0});
    TimeScaleController::Instance().PauseTime();
    RunSeconds(5);
    TimeScaleController::Instance().CancelPauseTime();
    RunFrames(3);
    // If the 5 paused seconds were saved up, their push would arrive in these first frames and
    // exceed the limit.
    EXPECT_LT(glm::length(fighter.parts->BodyVelocity()), 12);
}

TEST_F(HandWeapons, TheHammerWhirlsOverhandForTheSideThatItFacedAtTheStart) {
    for (const float side : {1.0f, -1.0f}) {
        const Sparrer fighter = SpawnFighter(-40 * side, "hammer");
        const Hammer& hammer = *fighter.root->GetInChildren<Hammer>();
        AimAndFire(fighter, {side, 0.3f});
        const float start = BodyOf(fighter).Rotation();
        Steer(fighter, {}, 1.9, [&] {
            // Asking again during the whirl must neither end it nor lift the speed limit.
            fighter.controller->UseWeaponSkill({});
            EXPECT_TRUE(hammer.trailSkill->emitting);
            EXPECT_LE(glm::length(BodyOf(fighter).Velocity()), hammer.maxVelocity + 0.01f);
        });
        // Rotation goes on counting past a full circle, so two turns show as 720 degrees. It falls
        // when the fighter faces right and rises when it faces left, and the factor makes both
        // positive. The trail is on until 1.9 seconds and must be off by 2.1.
        EXPECT_GT((start - BodyOf(fighter).Rotation()) * side, 2 * 360);
        RunSeconds(0.2);
        EXPECT_FALSE(hammer.trailSkill->emitting);
    }
}

}  // namespace
}  // namespace game
