/*
 * Feeds directions from keys, an on-screen stick, the computer or the test itself into a fighter's
 * controllers and checks the walking force, jump, arm aim, animation value and weapon skill that
 * come out. Where exact numbers matter, loose weightless parts of known mass and angle stand in
 * for a body, so that a velocity or spin read after a few steps gives the controller's output
 * directly. Charging and steering are repeated frame by frame, as a held stick would do, and
 * several tests check what happens once that stops.
 */
#include <set>

#include "core/components/component_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/sound/sound_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "ragdoll/control/hand_controller.hpp"
#include "ragdoll/control/jump_controller.hpp"
#include "ragdoll/control/movement_controller.hpp"
#include "ragdoll/control/player_input_or_ai_switcher.hpp"
#include "ragdoll/control/ragdoll_animation_controller.hpp"
#include "ragdoll/damage/collision_kill_character.hpp"
#include "ragdoll/weapons/weapon_manager.hpp"
#include "support/fighter_test.hpp"
#include "support/fingers.hpp"
#include "support/skill_recorder.hpp"

namespace game {
namespace {

// Counts the physics steps that pass while its object lives. The force test needs the stepped
// time, which a number of frames alone does not tell.
struct StepCounter final : Component {
    int steps = 0;
    void OnPhysicsStep() override { ++steps; }
};

class RagdollControl : public FighterTest {
protected:
    struct Played {
        Ref<PlayerInput> input;
        Ref<Joystick> stick;
        Ref<SkillRecorder> skills;
    };

    /// Hands the fighter to the player, with an on-screen stick that fingers can reach, and a weapon that only notes
    /// its skills.
    Played Play(const Sparrer& fighter) {
        GetComponentManaged<PlayerInputOrAISwitcher>(*fighter.root)->SwitchToPlayerInput();
        const Ref<PlayerInput> input = GetComponentManaged<PlayerInput>(*fighter.root);
        SceneObject& object = Spawn<engine::Canvas>().GetObject().AddChild("Stick");
        engine::RectTransform::Of(object).SetSize({500, 500});
        Joystick& stick = object.Add<Joystick>();
        stick.m_button = engine::RectTransform::Of(object.AddChild("Knob"));
        input->SetJoystick(stick);
        auto& recorder = Spawn<SkillRecorder>();
        fighter.root->Get<WeaponManager>()->currentWeapon = recorder;
        RunFrames();
        return {input, stick, recorder};
    }

    /// A free arm segment, with gravity off, that spins on undamped.
    RagdollPart& Segment(float angle) {
        return Spawn<RagdollPart>([angle](RagdollPart& part) {
            part.GetTransform().SetPosition(Vec2(0, 40));
            part.GetTransform().SetAngle(angle);
            auto& body = part.GetObject().Add<engine::Body>();
            body.angularDrag = 0;
            body.gravityScale = 0;
        });
    }

    /// Aims the right arm alone, made of those two segments.
    void AimRightArm(RagdollPart& upper, RagdollPart& lower, float force, Vec2 direction) {
        Spawn<HandController>([&](HandController& hands) {
            hands.force = force;
            // No left segments are given, so the left hand has to be switched off.
            hands.useLeftHand = false;
            hands.upperRightHand = upper;
            hands.lowerRightHand = lower;
            // Called while the object is still being set up, so that the direction is there before
            // the first physics step.
            hands.MoveHand(direction);
        });
    }

    // The angle in degrees of the direction last given to the hands, not the angle the arm has
    // reached.
    static float Aim(const Sparrer& fighter) { return engine::AngleOf(fighter.controller->handController->direction); }

    /// Keeps the two where they are, so that the computer's decisions can be watched at one distance.
    void RunPinned(const Sparrer& a, const Sparrer& b, double seconds, const std::function<void()>& eachFrame) {
        // Taken once, before the loop, so that the two cannot drift. Each round puts both back and
        // stops them before the frame runs, and eachFrame then sees what the computer decided in
        // it. The count assumes 60 frames a second: 5.2 s make 312.
        const Vec2 places[] = {a.parts->BodyPoint(), b.parts->BodyPoint()};
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            for (const auto& [fighter, place] : {std::pair(a, places[0]), std::pair(b, places[1])}) {
                fighter.parts->SetPosition(place);
                fighter.parts->SetVelocityAllPart({});
            }
            RunFrames();
            eachFrame();
        }
    }
};

TEST_F(RagdollControl, TheWalkingForceSteersHarderAgainstMotionAndEndsAtTopSpeed) {
    const Sparrer fighter = SpawnFighter();
    MovementController& movement = *fighter.controller->movementController;
    movement.moveForce = 15;
    movement.steering = 5;
    movement.maxSpeedX = 30;
    // Steering adds to moveForce by how far the stick points away from the motion. Straight
    // against it all 5 count, -(15 + 5) = -20; at a right angle half, 15 + 2.5 = 17.5; from rest
    // none. An upward push gets no such extra. Past 30 a push onwards gives 0, while one backwards
    // still works.
    const struct {
        Vec2 velocity, stick, force;
    } cases[] = {{{0, 0}, {-1, 0}, {-15, 0}}, {{31, 0}, {1, 0}, {0, 0}},  {{31, 0}, {-1, 0}, {-20, 0}},
                 {{-31, 0}, {-1, 0}, {0, 0}}, {{10, 0}, {0, 1}, {0, 15}}, {{0, 9}, {1, 0}, {17.5f, 0}}};
    for (const auto& [velocity, stick, force] : cases) {
        fighter.parts->SetVelocityAllPart(velocity);
        movement.Move(stick);
        EXPECT_THAT(movement.CalculateFinalForce(), IsNear(force, 1e-3));
    }
}

TEST_F(RagdollControl, OnTheGroundTheLegsPushTwiceAsHardAndInTheAirTheUpperBody) {
    constexpr float kMass = 2;
    // One group gets 15 times the stick and the favoured one 30 times. In the air (-0.6, 0.8) thus
    // gives the upper parts (-18, 24) and the lower one (-9, 12).
    const struct {
        bool grounded;
        Vec2 stick, upper, lower;
    } cases[] = {{true, {1, 0}, {15, 0}, {30, 0}},
                 {false, {1, 0}, {30, 0}, {15, 0}},
                 {false, {-0.6f, 0.8f}, {-18, 24}, {-9, 12}}};
    for (const auto& [grounded, stick, upper, lower] : cases) {
        // Free parts with gravity off: two in the upper list, one in the lower, and a foot in neither that stands in
        // the floor or hangs in the air.
        std::vector<Ref<SceneObject>> made;
        const auto part = [&](Vec2 place, bool foot) -> Ref<RagdollPart> {
            RagdollPart& spawned = Spawn<RagdollPart>([&](RagdollPart& wired) {
                wired.GetTransform().SetPosition(place);
                auto& body = wired.GetObject().Add<engine::Body>();
                body.mass = kMass;
                body.gravityScale = 0;
                // Overlapping the floor, and so touching it without being pushed out.
                if (foot) wired.GetObject().Add<engine::Collider>(engine::Shape::Box({1, 1})).isTrigger = true;
            });
            made.emplace_back(spawned.GetObject());
            return spawned;
        };
        const Ref<RagdollPart> foot = part({0, grounded ? 0 : 40}, true);
        const std::vector<Ref<RagdollPart>> upperParts{part({0, 50}, false), part({2, 50}, false)};
        const std::vector<Ref<RagdollPart>> lowerParts{part({4, 50}, false)};
        Ref<MovementController> movement;
        Ref<StepCounter> counter;
        made.emplace_back(SceneObject::Create("Walker", nullptr, [&](SceneObject& root) {
            auto& parts = root.Add<RagdollPartManager>();
            // The foot is listed here so that its contact with the floor counts for the whole
            // body, yet it is in neither of the pushed lists, so the walking force leaves it where
            // it stands.
            parts.listPart = {foot, upperParts[0], upperParts[1], lowerParts[0]};
            parts.bodyPoint = upperParts[0];
            movement = root.Add<MovementController>();
            movement->listPartAddForceUpper = upperParts;
            movement->listPartAddForceLower = lowerParts;
            counter = root.Add<StepCounter>();
        }));
        RunSeconds(0.8);  // Long enough for the foot in the air to have lost the ground's grace.
        ASSERT_EQ(movement->GetObject().Get<RagdollPartManager>()->IsTouchingEnvironment(), grounded);

        movement->Move(stick);
        // Move only sets a direction, which goes on pushing at each step. Speeds and step count
        // are therefore cleared together, so that both measure the same stretch of time.
        for (const auto& pushed : {upperParts[0], upperParts[1], lowerParts[0]}) pushed->rigidbody2D().SetVelocity({});
        counter->steps = 0;
        RunFrames(3);
        // A force of 30 on a mass of 2 gains 15 a second, so 0.05 s of steps would show as a
        // velocity of 0.75.
        const float seconds = static_cast<float>(counter->steps) * Time::FixedStep();
        // The mass times the change of velocity over the time stepped.
        const auto force = [&](const Ref<RagdollPart>& pushed) {
            return pushed->rigidbody2D().Velocity() * kMass / seconds;
        };
        const std::string row = testing::PrintToString(std::tuple(grounded, stick));
        for (const auto& pushed : upperParts) EXPECT_THAT(force(pushed), IsNear(upper, 1e-2)) << row;
        EXPECT_THAT(force(lowerParts[0]), IsNear(lower, 1e-2)) << row;
        // Removed at once, so that the next row's parts do not share their places with these.
        for (const auto& object : made) object->DestroyNow();
    }
}

TEST_F(RagdollControl, AJumpNeedsAnUnbrokenChargeOnTheGround) {
    const Sparrer fighter = SpawnFighter();
    JumpController& jump = *fighter.controller->jumpController;
    float shown = -1;
    jump.onChargeProgessChanged.Add([&](float progress) { shown = progress; });
    // Keeps the stick centred and repeats ChargeJump while the time runs, since a charge lapses
    // when the calls stop.
    const auto charge = [&](double seconds) { Steer(fighter, {}, seconds, [&] { jump.ChargeJump({0, 1}); }); };

    charge(1.5);
    // Three quarters after 1.5 s puts the full charge at 2 s.
    EXPECT_NEAR(shown, 0.75f, 0.01f);
    RunFrames(2);
    EXPECT_EQ(shown, 0);
    // Had the earlier 1.5 s been kept, the jump would come during this charge. On its own 1.95 s
    // falls short of 2, and the next 0.15 s passes it.
    charge(1.95);
    EXPECT_LT(fighter.parts->BodyVelocity().y, 1);
    charge(0.15);
    EXPECT_GT(fighter.parts->BodyVelocity().y, 8);
    EXPECT_FALSE(jump.ChargeJump({0, 1})) << "cooling down";

    fighter.parts->SetPosition({0, 60});
    // Outlasts the grace period, during which the fighter would still count as grounded.
    RunSeconds(0.8);
    EXPECT_FALSE(jump.ChargeJump({0, 1})) << "in the air";
}

TEST_F(RagdollControl, TheJumpVariantsShareTheirImpulseOutDifferently) {
    const Sparrer fighter = SpawnFighter();
    JumpController& jump = *fighter.controller->jumpController;
    // Both totals come to 10 for each part, which is the 10 that the table below is built on.
    jump.jumpForceTotal = jump.steering = 10.0f * static_cast<float>(fighter.parts->listPart.size());
    const float mass = fighter.parts->BodyPart().rigidbody2D().mass;
    // Variant 0 gives each part an impulse of 10, so the gain is divided by the mass. Variant 1
    // gains 10 whatever the mass, and when falling adds the fall speed over the mass, up to 10
    // more: -4 * mass adds 4 and makes 14, while -50 reaches the cap and makes 20. A rise of 5
    // adds nothing. Variant 2 gives the body part nothing at the moment of the jump.
    const struct {
        int variant;
        float before, gain;
    } cases[] = {{0, 0, 10 / mass}, {1, 0, 10}, {1, 5, 10}, {1, -4 * mass, 14}, {1, -50, 20}, {2, 0, 0}};
    for (const auto& [variant, before, gain] : cases) {
        fighter.parts->SetVelocityAllPart({0, before});
        jump.jumpVariant = variant;
        jump.Jump({0, 1});
        // Read with no frame in between, so gravity has no share in the gain.
        EXPECT_NEAR(fighter.parts->BodyVelocity().y - before, gain, 1e-3f) << variant << ' ' << before;
    }
}

TEST_F(RagdollControl, ArmAndWeaponFollowTheStickAllTheWayRound) {
    const Sparrer fighter = SpawnFighter();
    for (const float aim : {0.0f, 90.0f, 175.0f, 45.0f}) {
        Steer(fighter, engine::DirectionOf(aim), 0.6);
        // DeltaAngle wraps round: with the aim at 175, a weapon at -175 is 10 off, not 350.
        EXPECT_NEAR(engine::DeltaAngle(aim, fighter.weapon->GetTransform().Angle()), 0, 25) << aim;
    }
}

TEST_F(RagdollControl, AnArmFarOffTheAimSwingsOverAloneAtTwiceTheRate) {
    // Slow enough that neither rate turns a segment fully onto the aim in one step: a segment then spins at the gap
    // times the rate.
    constexpr float kForce = 10;
    // The aim is at 0 and the switch lies between 59 and 61 degrees off it. From 90 the upper
    // segment spins at -90 * 2 * 10 = -1800 and the lower one rests. From 59 both turn at the
    // single rate: -590 for the upper, and -300 for the lower, which starts at 30.
    const struct {
        float upperStart, upperSpin, lowerSpin;
    } cases[] = {{90, -90 * 2 * kForce, 0}, {-61, 61 * 2 * kForce, 0}, {59, -59 * kForce, -30 * kForce}};
    for (const auto& [upperStart, upperSpin, lowerSpin] : cases) {
        RagdollPart& upper = Segment(upperStart);
        RagdollPart& lower = Segment(30);
        AimRightArm(upper, lower, kForce, {1, 0});
        // Stops at the first spin, while the gap it was worked out from is still the starting one.
        ASSERT_TRUE(RunUntil([&] { return upper.rigidbody2D().AngularVelocity() != 0; }));
        EXPECT_NEAR(upper.rigidbody2D().AngularVelocity(), upperSpin, 1) << upperStart;
        EXPECT_NEAR(lower.rigidbody2D().AngularVelocity(), lowerSpin, 1) << upperStart;
    }
}

TEST_F(RagdollControl, WithoutADirectionTheArmsAreNeitherAimedNorShaken) {
    for (const Vec2& direction : {Vec2(0), Vec2(0, 1)}) {
        std::vector<Ref<RagdollPart>> arms;
        // At 40 the segments are 50 degrees off the upward aim, near enough for the lower ones to
        // be turned as well. The spin and velocity they start with must come through untouched
        // when there is no direction.
        for (int segment = 0; segment < 4; ++segment) {
            RagdollPart& arm = Segment(40);
            arm.rigidbody2D().SetAngularVelocity(30);
            arm.rigidbody2D().SetVelocity({1, 2});
            arms.emplace_back(arm);
        }
        Spawn<HandController>([&](HandController& hands) {
            hands.upperLeftHand = arms[0];
            hands.lowerLeftHand = arms[1];
            hands.upperRightHand = arms[2];
            hands.lowerRightHand = arms[3];
            hands.MoveHand(direction);
        });
        RunSeconds(0.5);  // Past the first time points of both arms' shaking.
        for (const auto& arm : arms) {
            const bool spinChanged = std::abs(arm->rigidbody2D().AngularVelocity() - 30) > 0.01f;
            EXPECT_EQ(spinChanged, direction != Vec2(0)) << testing::PrintToString(direction);
        }
        // The shake acts on the lower segments, so only their velocity is checked.
        for (const auto& lower : {arms[1], arms[3]}) {
            const bool shaken = glm::distance(lower->rigidbody2D().Velocity(), Vec2(1, 2)) > 0.01f;
            EXPECT_EQ(shaken, direction != Vec2(0)) << testing::PrintToString(direction);
        }
    }
}

TEST_F(RagdollControl, TheShakeKnocksTheForearmAcrossTheAimToEitherSideEveryFifthToThirdOfASecond) {
    constexpr float kForce = 10;
    RagdollPart& upper = Segment(0);
    RagdollPart& lower = Segment(0);
    AimRightArm(upper, lower, kForce, {0, -1});  // A quarter turn off, so the muscle leaves the forearm alone.
    engine::Body& forearm = lower.rigidbody2D();
    forearm.mass = 2;
    std::vector<double> times;
    std::set<bool> sides;
    Vec2 before = forearm.Velocity();
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        // A knock is an impulse, so it is measured as the mass times the change of velocity.
        const Vec2 kick = (forearm.Velocity() - before) * forearm.mass;
        before = forearm.Velocity();
        // An exact comparison will do: with gravity off and no joint, the velocity stays as it is
        // between knocks.
        if (kick == Vec2(0)) continue;
        times.push_back(Time::Now());
        sides.insert(kick.x > 0);
        EXPECT_NEAR(kick.y, 0, 1e-3f);
        EXPECT_GE(std::abs(kick.x), 1.7f * kForce - 1e-3f);
        EXPECT_LE(std::abs(kick.x), 2.1f * kForce + 1e-3f);
    }
    // 300 frames are about 5 s. With gaps of at most some 0.37 s that makes 13 knocks, one more
    // than is asked for.
    ASSERT_GE(times.size(), 12u);
    EXPECT_EQ(sides.size(), 2u);
    for (std::size_t next = 1; next < times.size(); ++next) {
        EXPECT_GT(times[next] - times[next - 1], 0.2);
        // A knock shows only in the frame after it falls due, hence the allowance of one frame.
        EXPECT_LE(times[next] - times[next - 1], 0.35 + Time::Delta() + 1e-6);
    }
}

TEST_F(RagdollControl, TheSecondAimingRuleStraightensAnArmThatIsBentAcrossTheAim) {
    const HandController& hands = Spawn<HandController>();
    // The upper segment starts at 40 and the aim is 0. A lower one at 20 is on the same side and
    // goes to the aim. One at -20 is on the other side, so it is sent to 40, the upper one's
    // starting angle, while the upper one goes to 0.
    for (const auto& [lowerStart, lowerEnd] : {std::pair(20.0f, 0.0f), std::pair(-20.0f, 40.0f)}) {
        const RagdollPart& upper = Segment(40);
        const RagdollPart& lower = Segment(lowerStart);
        hands.ControllHand2(upper, lower, {1, 0});
        // Ends at the first frame that shows the turn, before an undamped spin can carry the
        // segments past their goals.
        ASSERT_TRUE(RunUntil([&] { return upper.rigidbody2D().Rotation() < 39; }));
        EXPECT_NEAR(upper.rigidbody2D().Rotation(), 0, 0.5);
        EXPECT_NEAR(lower.rigidbody2D().Rotation(), lowerEnd, 0.5);
    }
}

TEST_F(RagdollControl, ADeactivatedFighterLetsGoAndObeysNothing) {
    const Sparrer fighter = SpawnFighter();
    RagdollController& controller = *fighter.controller;
    // Gives the controllers something to let go of, so that the zeros checked further down mean
    // something.
    Steer(fighter, {-1, 0.5f}, 0.1);
    EXPECT_EQ(controller.ragdollAnimationController->animator->GetFloat("Move"), -1);

    controller.DeactiveController();
    // Skill, stick and jump are all tried after the deactivation, and each has its own check
    // below.
    controller.UseWeaponSkill({1, 0});
    Steer(fighter, {1, 0}, 0.1, [&] { controller.ChargeJump({0, 1}); });
    EXPECT_EQ(controller.handController->direction, Vec2(0));
    EXPECT_EQ(controller.movementController->moveDirection, Vec2(0));
    EXPECT_EQ(controller.ragdollAnimationController->animator->GetFloat("Move"), 0);
    EXPECT_EQ(controller.jumpController->ChargeProgress(), 0);
    // The sound stands for the skill: if it is not playing, the weapon did not thrust.
    EXPECT_FALSE(engine::SoundManager::IsPlaying("weapons/sword_thrust"));
}

TEST_F(RagdollControl, TheKeysStandInForACentredStickAtFullLengthOrSteerAloneAsTheyAre) {
    const Sparrer fighter = SpawnFighter();
    GetComponentManaged<PlayerInputOrAISwitcher>(*fighter.root)->SwitchToPlayerInput();
    PlayerInput& input = *GetComponentManaged<PlayerInput>(*fighter.root);
    // The keys are pressed and not released, so D and W stay held through all the reads below.
    for (const engine::Key key : {engine::Key::D, engine::Key::W})
        State<engine::Input>().Push(engine::KeyEvent{key, true});
    const auto read = [&](bool useKeyboard) {
        input.m_useKeyboard = useKeyboard;
        RunFrames();
        return input.GetDirection();
    };

    // Without a stick the keys count even with m_useKeyboard off, and their sum is left at its
    // length of about 1.41.
    EXPECT_EQ(read(false), Vec2(1, 1)) << "without a stick";
    EXPECT_GT(fighter.controller->jumpController->ChargeProgress(), 0);
    input.SetJoystick(Spawn<Joystick>());
    // Next to a centred stick the sum is cut to length 1, which leaves 0.7071 on each axis.
    EXPECT_THAT(read(true), IsNear(Vec2(0.7071f), 1e-4));
    EXPECT_EQ(fighter.controller->movementController->moveDirection, input.GetDirection());
    // With a stick set and the keyboard off, the stick's own zero wins over the held keys.
    EXPECT_EQ(read(false), Vec2(0));
}

TEST_F(RagdollControl, OnlyAStickHeldPastHalfwayAndWithinSixtyDegreesOfUpChargesAJump) {
    const Sparrer fighter = SpawnFighter();
    const Played played = Play(fighter);
    played.input->m_useKeyboard = false;
    const Fingers fingers(GetEngine());
    // Exactly half is not enough, and the angle is taken from straight up: (0.8, 0.5) is about 58
    // degrees off and charges, (0.85, 0.47) about 61 and does not, although both are pushed well
    // past halfway.
    const struct {
        Vec2 stick;
        bool charges;
    } cases[] = {{{0, 0.6f}, true},       {{0, 0.5f}, false},    {{0.8f, 0.5f}, true},
                 {{0.85f, 0.47f}, false}, {{-0.8f, 0.5f}, true}, {{0, -0.6f}, false}};
    for (const auto& [stick, charges] : cases) {
        const Vec2 point = played.stick->ScreenPointOf(stick);
        fingers.Down(point);
        // Enough for a charge from the row before to lapse, which the jump test allows two frames
        // for.
        RunFrames(3);
        EXPECT_EQ(fighter.controller->movementController->moveDirection, stick);
        EXPECT_EQ(fighter.controller->jumpController->ChargeProgress() > 0, charges) << testing::PrintToString(stick);
        fingers.Up(point);
    }
}

TEST_F(RagdollControl, LettingGoOfTheStickFiresTheSkillTheWayItLastPointedButNotInAPause) {
    const Sparrer fighter = SpawnFighter();
    const Played played = Play(fighter);
    played.input->m_useKeyboard = true;
    const Joystick& stick = *played.stick;

    // The finger goes from the centre to the far left and lifts there. The stick is back at zero
    // afterwards, yet the skill must get the direction from before.
    Fingers(GetEngine()).Drag(stick.ScreenPointOf({0, 0}), stick.ScreenPointOf({-1, 0}));
    EXPECT_EQ(stick.GetAxis(), Vec2(0));
    // A centred stick with a key held takes the key's direction.
    State<engine::Input>().Push(engine::KeyEvent{engine::Key::D, true});
    // The held key has to be read in a frame before it can be the last direction.
    RunFrames();
    stick.onPointerUp.Invoke();
    // A time scale of 0 is the pause; it is set back to 1 so that time runs again.
    Time::SetScale(0);
    stick.onPointerUp.Invoke();
    Time::SetScale(1);
    // Three releases, but two skills: the one during the pause leaves no entry.
    EXPECT_THAT(played.skills->skills, testing::ElementsAre(IsNear(Vec2(-1, 0), 1e-4), Vec2(1, 0)));
}

TEST_F(RagdollControl, FromAfarTheComputerWalksAndChargesAndAimsOverAHazard) {
    // Runs the scene and then its mirror image, so that neither side is favoured.
    for (const float side : {1.0f, -1.0f}) {
        const Sparrer computer = SpawnFighter(-20 * side);
        const Sparrer target = SpawnFighter(20 * side);
        computer.Attack(target);
        RunFrames(5);
        // 90 - 90 * side is 0 for a target on the right and 180 for one on the left; DeltaAngle
        // keeps 180 and -180 the same.
        EXPECT_NEAR(engine::DeltaAngle(90 - 90 * side, Aim(computer)), 0, 2);
        EXPECT_GT(computer.controller->jumpController->ChargeProgress(), 0);

        // Six units in front of the computer, on its way to the target. The aim then rises to
        // halfway between level and up: 45 to the right, 135 to the left.
        SceneObject& hazard = AddBlock({-14 * side, 0}, {4, 0.5f});
        hazard.Add<CollisionKillCharacter>();
        RunFrames();
        EXPECT_NEAR(Aim(computer), 90 - 45 * side, 0.01f);
        // Cleared at once, since the mirrored round puts its own fighters on the same spots.
        for (SceneObject* object : {&hazard, computer.root.Get(), target.root.Get()}) object->DestroyNow();
    }
}

TEST_F(RagdollControl, UpCloseTheComputerSwingsAboveAndBelowAndFiresItsSkillAfterAFewSeconds) {
    const Sparrer computer = SpawnFighter(-18);
    const Sparrer target = SpawnFighter(0);
    computer.Attack(target);
    std::vector<float> swings;
    double firstSkill = 0;
    RunPinned(computer, target, 5.2, [&] {
        // A new swing is counted when the aim changes sign, that is, when it goes from above the
        // level to below it or back.
        if (swings.empty() || swings.back() * Aim(computer) < 0) swings.push_back(Aim(computer));
        // Keeps the time of the first thrust only; the sound again stands for the skill.
        if (firstSkill == 0 && engine::SoundManager::IsPlaying("weapons/sword_thrust")) firstSkill = Time::Now();
        EXPECT_EQ(computer.controller->jumpController->ChargeProgress(), 0);
    });
    // Between 7 and 11 swings in 5.2 s, so one lasts roughly half to three quarters of a second.
    EXPECT_NEAR(static_cast<float>(swings.size()), 9, 2);
    EXPECT_GT(swings.front(), 0);
    // Swings aim between 43 and 81 degrees above or below the level.
    for (const float swing : swings) EXPECT_NEAR(std::abs(swing), 62, 19);
    // The first skill comes between 3 and 5.1 s, which the 5.2 s watched just cover.
    EXPECT_NEAR(firstSkill, 4.05, 1.05);
}

TEST_F(RagdollControl, TheComputerFinishesItsSwingBeforeItWalksOff) {
    const Sparrer computer = SpawnFighter(-15);
    const Sparrer target = SpawnFighter(0);
    computer.Attack(target);
    RunSeconds(0.5);
    // Takes the target out of reach in the middle of a swing.
    target.parts->SetPosition({60, 5});
    RunSeconds(0.4);
    // Well off the level, so the swing is still going 0.4 s after the target left. By 0.6 s the
    // aim is nearly level, towards the distant target.
    EXPECT_GT(std::abs(Aim(computer)), 40);
    RunSeconds(0.2);
    EXPECT_LT(std::abs(Aim(computer)), 10);
}

}  // namespace
}  // namespace game
