/*
 * Runs the physics for short spells and reads back angles, positions and velocities to pin down
 * how a ragdoll's parts are turned, looked up, moved together and held by hinges. Tests of one
 * driver, tween or joint build weightless parts by hand, so that little else acts on them. Tests
 * of the whole body spawn a complete fighter and act through its RagdollPartManager.
 */
#include "engine/physics/collider.hpp"
#include "engine/physics/joints.hpp"
#include "engine/physics/physics.hpp"
#include "ragdoll/body/muscle_drivers.hpp"
#include "support/fighter_test.hpp"

namespace game {
namespace {

class RagdollBody : public FighterTest {
protected:
    /// A weightless part with nothing attached, after one physics step under the driver that `wire` adds.
    float AngleAfterOneStep(float start, const std::function<void(RagdollPart&)>& wire) {
        SceneObject& object = SceneObject::Create("Part", nullptr, [&](SceneObject& root) {
            root.transform.SetAngle(start);
            root.Add<engine::Body>().gravityScale = 0;
            wire(root.Add<RagdollPart>());
        });
        engine::Body& body = *object.Get<engine::Body>();
        // A frame may pass without a physics step, so up to three run, and the loop stops at the
        // first spin, before another step can turn the part further. A limp part does not spin and
        // ends the loop by the count.
        for (int frame = 0; frame < 3 && body.AngularVelocity() == 0; ++frame) RunFrames();
        return body.Rotation();
    }

    // The angle is local: Turned(-20, &Turned(90)) faces 70 in the world.
    static SceneObject& Turned(float angle, SceneObject* parent = nullptr) {
        return SceneObject::Create("Turned", parent, [&](SceneObject& root) { root.transform.SetLocalAngle(angle); });
    }
};

TEST_F(RagdollBody, EachDriverClosesItsShareOfTheGapByTheShorterWay) {
    const auto balance = [](RagdollPart& part) { part.GetObject().Add<RagdollBalance>().listRagdollPart = {part}; };
    const auto keep = [](RagdollPart& part) { part.GetObject().Add<KeepRagdollPartToRotation>().targetAngel = 100; };
    const auto motion = [](RagdollPart& part) {
        part.GetObject().Add<CopyMotionToRadgollPart>().target = Turned(-170);
    };
    const auto animation = [](RagdollPart& part) {
        auto& driver = part.GetObject().Add<CopyAnimationToRagdollPart>();
        // The target's local angle is what counts, laid onto the part's own parent: 50 - 20 = 30,
        // whatever the 90 above the target.
        driver.target = Turned(-20, &Turned(90));
        driver.parentOfThisPart = Turned(50);
    };
    const auto limp = [&](RagdollPart& part) {
        balance(part);
        part.SetActiveMuscle(false);
    };
    // Balance takes three tenths of the way from 90 to 0, which is 27, and keep takes 12 of 100.
    // Motion and animation close the whole gap; from 170 to -170 the short way is 20 upwards, so
    // the angle reads 190.
    EXPECT_NEAR(AngleAfterOneStep(90, balance), 63, 0.01f);
    EXPECT_NEAR(AngleAfterOneStep(0, keep), 12, 0.01f);
    EXPECT_NEAR(AngleAfterOneStep(170, motion), 190, 0.01f);
    EXPECT_NEAR(AngleAfterOneStep(0, animation), 30, 0.01f);
    EXPECT_NEAR(AngleAfterOneStep(90, limp), 90, 0.01f);
}

TEST_F(RagdollBody, PartsAreFoundByExactAndUniqueIds) {
    RagdollPartManager& parts = *SpawnFighter().parts;
    EXPECT_EQ(parts.GetPartById("hand left")->id, "hand left");
    EXPECT_FALSE(parts.GetPartById("Hand Left"));

    auto& twice = Spawn<RagdollPartManager>();
    twice.listPart = {parts.bodyPoint, parts.bodyPoint};
    EXPECT_THROW(twice.DictPart(), std::invalid_argument);
}

TEST_F(RagdollBody, ItCountsAsGroundedForAMomentAfterLeavingTheGround) {
    const Sparrer fighter = SpawnFighter();
    RunSeconds(1);
    fighter.parts->SetPosition({0, 60});
    // The two checks bracket the grace period: still grounded 0.7 s after the lift, no longer at
    // 0.8 s.
    RunSeconds(0.7);
    EXPECT_TRUE(fighter.parts->IsTouchingEnvironment());
    RunSeconds(0.1);
    EXPECT_FALSE(fighter.parts->IsTouchingEnvironment());
    EXPECT_TRUE(RunUntil([&] { return fighter.parts->IsTouchingEnvironment(); }, 2));
}

TEST_F(RagdollBody, WholeBodyMovesKeepThePoseAndTakeTheWeaponAlong) {
    const Sparrer fighter = SpawnFighter();
    RunSeconds(1);
    const auto grip = [&] { return fighter.weapon->GetTransform().Position2D() - fighter.parts->BodyPoint(); };
    const Vec2 gripBefore = grip();

    // SetPosition acts at once, so the result is read with no frame in between; MovePosition below
    // gets four frames and a wider tolerance.
    fighter.parts->SetPosition({50, 30});
    EXPECT_THAT(fighter.parts->BodyPoint(), IsNear(Vec2(50, 30), 1e-3));
    EXPECT_THAT(grip(), IsNear(gripBefore, 0.05));

    fighter.parts->MovePosition({40, 30});
    RunFrames(4);
    EXPECT_THAT(fighter.parts->BodyPoint(), IsNear(Vec2(40, 30), 0.3));
    EXPECT_THAT(grip(), IsNear(gripBefore, 0.3));
}

TEST_F(RagdollBody, VelocityTweensReachEveryPartAndTheHorizontalOneLeavesTheFallAlone) {
    RagdollPartManager& parts = *SpawnFighter().parts;
    parts.SetPosition({0, 60});
    parts.SetVelocityAllPart({20, 0});
    // The overall velocity is a sum over the parts, not a mean.
    EXPECT_THAT(parts.OverAllVelocity(), IsNear(Vec2(20 * parts.listPart.size(), 0), 0.01));

    parts.DoVelocityX(0, 0.5f);
    RunSeconds(0.5);
    EXPECT_NEAR(parts.BodyVelocity().x, 0, 0.5f);
    EXPECT_LT(parts.BodyVelocity().y, -12);
    parts.DoVelocity({-5, 5}, 0.25f);
    RunSeconds(0.25);
    EXPECT_THAT(parts.BodyVelocity(), IsNear(Vec2(-5, 5), 1));
}

TEST_F(RagdollBody, ASecondMoveTweenReplacesTheFirst) {
    auto& part = Spawn<RagdollPart>([](RagdollPart& own) { own.GetObject().Add<engine::Body>().gravityScale = 0; });
    part.DoMovePosition({10, 0}, 1);
    part.DoMovePosition({0, 5}, 0.3f);
    // Outlasts both tweens: had the first lived on for its full second, the part would end near x
    // = 10.
    RunSeconds(1.2);
    EXPECT_THAT(part.rigidbody2D().Position(), IsNear(Vec2(0, 5), 0.01));
}

TEST_F(RagdollBody, AHingeHoldsItsPartWithinItsLimitsUntilTheyAreSwitchedOff) {
    for (const bool limited : {true, false}) {
        RagdollPart* part = nullptr;
        SceneObject::Create("Pair", nullptr, [&](SceneObject& root) {
            SceneObject& upper = root.AddChild("Upper", {limited ? -20 : 20, 40});
            upper.Add<engine::Body>().type = engine::BodyType::Static;
            SceneObject& lower = root.AddChild("Lower", upper.transform.Position2D() + Vec2(1, 0));
            lower.Add<engine::Body>().gravityScale = 0;
            auto& hinge = lower.Add<engine::HingeJoint>();
            hinge.connectedBody = upper.Get<engine::Body>();
            // One unit left of the lower part is the upper one's centre, so the part swings about
            // that point.
            hinge.anchor = {-1, 0};
            hinge.useLimits = true;
            hinge.lowerAngle = -30;
            hinge.upperAngle = 30;
            part = &lower.Add<RagdollPart>();
        });
        part->SetUseJointLimit(limited);
        for (int frame = 0; frame < 30; ++frame) {
            part->ApplyMuscle(25, 90);
            RunFrames();
        }
        // The muscle pulls towards 90 in both rounds; with the limits on, upperAngle stops it at
        // 30.
        EXPECT_NEAR(part->rigidbody2D().Rotation(), limited ? 30 : 90, 2) << limited;
    }
}

}  // namespace
}  // namespace game
