/*
 * Checks the physics in game units: bodies and forces, contacts, joints, effectors, queries and
 * repeatability. The fixture's helpers build a scene out of fixed colliders and loose bodies,
 * `Watch` writes contact events into one list, and `RunSteps` moves time on by physics steps
 * instead of frames. Many of the expected numbers follow from a step of 0.02 seconds and a gravity
 * of 27. Tests that need exact motion switch gravity off first.
 */
#include "engine/physics/physics.hpp"

#include "core/physics/event_catchers.hpp"
#include "engine/physics/area_effector.hpp"
#include "engine/physics/joints.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    // A collider without a body does not move. `Loose` builds on this and adds the body.
    static Collider& Fixed(Vec2 position, const Shape& shape) {
        SceneObject& object = SceneObject::Create("fixed");
        object.transform.SetPosition(position);
        return object.Add<Collider>(shape);
    }

    /// Its top is at y = 0.
    static Collider& Floor() { return Fixed({0, -5}, Shape::Box({200, 10})); }

    static Body& Loose(Vec2 position, const Shape& shape = Shape::Circle(0.5f)) {
        return Fixed(position, shape).GetObject().Add<Body>();
    }

    // Needs a body whose object has a collider, as those from `Loose` do.
    static Collider& ColliderOf(Body& body) { return *body.GetObject().Get<Collider>(); }

    /// Writes the beginnings and ends of the object's contacts into `events`.
    Physic2DEventCatcher& Watch(const Component& component) {
        // Each call adds another catcher, so an object watched twice writes its events twice. The
        // catcher is returned so that a test can add listeners, which come after the ones that
        // write.
        auto& catcher = component.GetObject().Add<Physic2DEventCatcher>();
        catcher.onContactEnter.Add([this] { events.emplace_back("begin"); });
        catcher.onContactExit.Add([this] { events.emplace_back("end"); });
        catcher.onOverlapEnter.Add([this] { events.emplace_back("enter"); });
        catcher.onOverlapExit.Add([this] { events.emplace_back("exit"); });
        return catcher;
    }

    void RunSteps(int count) {
        // A frame may hold no step, so a coroutine counts the steps and frames run until it is
        // done. The count is passed as a parameter, which is copied into the coroutine. A capture
        // would die with the temporary lambda.
        const RoutineHandle steps = StartAsync(Owner::None(), [](int left) -> Routine {
            while (left-- > 0) co_await PhysicsStep();
        }(count));
        while (steps.IsRunning()) RunFrames();
    }

    Texts events;
};

TEST_F(PhysicsTest, ForcesAndImpulsesAreInGameUnits) {
    Body& body = Loose({});
    body.mass = 2;
    body.inertia = 4;
    body.angularDrag = 0;
    // An impulse of 6 on a mass of 2 gives a speed of 3. With a lever of 2 it turns the body by 2
    // * 6 / 4 = 3 radians a second.
    body.AddForceAtPosition({0, 6}, {2, 0}, ForceMode::Impulse);
    EXPECT_THAT(body.Velocity(), IsNear(Vec2(0, 3), 1e-4));
    EXPECT_NEAR(glm::radians(body.AngularVelocity()), 3, 1e-4);

    // A force lasts for one step: 100 / 2 * 0.02 = 1, although two steps are run. Gravity works in
    // both, which takes 27 * 0.04 off the upward speed.
    body.AddForce({100, 0});
    RunSteps(2);
    EXPECT_THAT(body.Velocity(), IsNear(Vec2(1, 3 - 27 * 0.04f), 1e-4));
    EXPECT_THROW(body.AddForce({NAN, 0}), std::domain_error);
}

TEST_F(PhysicsTest, ForcesDoNotPileUpOverAPause) {
    Body& body = Loose({});
    Time::SetScale(0);
    // No step runs while time stands still. Forces given in these frames must lapse, or the first
    // step afterwards would apply a hundred of them at once.
    for (int frame = 0; frame < 100; ++frame) {
        body.AddForce({50, 0});
        RunFrames();
    }
    Time::SetScale(1);
    RunSteps(1);
    EXPECT_EQ(body.Velocity().x, 0);
}

TEST_F(PhysicsTest, AContactReportsItsImpulseOnceForAllPiecesAndEndsWhenTheOtherIsDestroyed) {
    Collider& floor = Floor();
    Body& body = Loose({0, 1}, Shape::Capsule({0, 0}, {0, 2}, 0.5f));
    // Keeps the speed at exactly 10 until the body hits, so the impulse that stops it is 3 * 10 =
    // 30.
    body.gravityScale = 0;
    body.mass = 3;
    body.SetVelocity({0, -10});
    Contact first;
    Watch(body).onContactEnter.Add([&](const Contact& contact) { first = contact; });
    RunSteps(5);
    // Gravity now holds the body against the floor, and this must not count as a new contact.
    body.gravityScale = 1;
    RunSteps(5);

    EXPECT_EQ(first.object.Get(), &floor.GetObject());
    // The floor has a collider but no body, so the other side's body is empty.
    EXPECT_TRUE(first.ownBody && !first.body);
    EXPECT_NEAR(first.point->normalImpulse, 30, 0.1);
    EXPECT_THAT(first.point->normal, IsNear(Vec2(0, 1), 1e-4));
    floor.GetObject().Destroy();
    RunSteps(2);
    EXPECT_THAT(events, ElementsAre("begin", "end"));
}

TEST_F(PhysicsTest, OfTheContactsThatBeginInOneStepTheHardestIsToldFirstWhicheverWasMadeFirst) {
    for (const bool fastFirst : {false, true}) {
        ChangeScene();
        Body& target = Loose({0, 40});
        target.gravityScale = 0;
        Texts struck;
        Watch(target).onContactEnter.Add([&](const Contact& contact) { struck.push_back(contact.object->name); });
        const auto hit = [](const char* name, float side, float speed) {
            // Circles of radius 0.5 set 0.99 apart already overlap a little, so both contacts
            // begin in the same step.
            Body& body = Loose({0.99f * side, 40});
            body.GetObject().name = name;
            body.gravityScale = 0;
            body.SetVelocity({-side * speed, 0});
        };
        for (int round = 0; round < 2; ++round) {
            // Swaps the order in which the two are made. The order of the reports must depend on
            // speed alone.
            if (round == (fastFirst ? 0 : 1)) hit("fast", 1, 20);
            if (round == (fastFirst ? 1 : 0)) hit("slow", -1, 2);
        }
        RunSteps(1);
        EXPECT_THAT(struck, ElementsAre("fast", "slow")) << fastFirst;
    }
}

TEST_F(PhysicsTest, WhatIsDestroyedInAContactIsNeverCalledAgain) {
    for (const bool now : {false, true}) {
        ChangeScene();
        // Two boxes meet at x = 0, and the falling box lands on both at once, so there is more
        // than one contact to report.
        Fixed({-1, -0.5f}, Shape::Box({2, 1}));
        Fixed({1, -0.5f}, Shape::Box({2, 1}));
        Body& body = Loose({0, 0.6f}, Shape::Box({2, 1}));
        SceneObject& object = body.GetObject();
        // The listener that writes "begin" was added first and has already run. After this one
        // neither the second contact, nor the second catcher, nor an "end" may be heard.
        Watch(body).onContactEnter.Add([&] { now ? object.DestroyNow() : object.Destroy(); });
        Watch(body);
        RunSteps(20);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("begin"));
    }
}

TEST_F(PhysicsTest, MovesArriveInOneStepAndOnlyTheTurnIsKept) {
    Body& body = Loose({});
    body.angularDrag = 2;
    body.linearDrag = 1;
    body.SetRotation(170);
    body.SetVelocity({1, 0});
    body.MovePosition({12, 3});
    body.MoveRotation(0);
    // The later target replaces the earlier one. From 170 to -170 the short way is 20 degrees on,
    // which ends at 190.
    body.MoveRotation(-170);
    RunSteps(1);
    EXPECT_THAT(body.Position(), IsNear(Vec2(12, 3), 1e-3));
    EXPECT_NEAR(body.Rotation(), 190, 1e-2);
    EXPECT_THAT(body.Velocity(), IsNear(Vec2(1, 0), 1e-5));
    // 20 degrees in one step of 0.02 seconds is 1000 a second, and this spin stays. The speed of
    // the move itself does not: the velocity is back at (1, 0).
    EXPECT_NEAR(body.AngularVelocity(), 1000, 1);
}

TEST_F(PhysicsTest, TheTransformMovesEvenlyAndWritingItTeleportsWithoutLosingTheMirror) {
    Physics::SetGravity({});
    Body& body = Loose({});
    Transform& transform = body.GetTransform();
    body.SetVelocity({60, 0});
    RunFrames(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = transform.Position().x;
        // Writing the angle in each frame must not upset the position, which moves evenly by 60 /
        // 60 = 1 a frame although steps and frames don't coincide.
        transform.SetAngle(static_cast<float>(frame));
        RunFrames();
        EXPECT_NEAR(transform.Position().x - before, 1, 1e-3);
    }

    body.SetVelocity({});
    // A position written to the transform moves the body there. The mirror set next has to survive
    // the physics writing back to the transform.
    transform.SetPosition({-40, 7});
    transform.SetRight(Vec2(-1, 0));
    RunFrames(5);
    EXPECT_THAT(body.Position(), IsNear(Vec2(-40, 7), 1e-4));
    EXPECT_THAT(transform.ToWorld().Vector({1, 1}), IsNear(Vec2(-1, 1), 1e-4));
}

TEST_F(PhysicsTest, ADynamicChildGoesItsOwnWayAndARestingKinematicOneFollows) {
    Physics::SetGravity({});
    Body& parent = Loose({});
    Body& free = Loose({0, 5});
    Body& carried = Loose({0, 10});
    carried.type = BodyType::Kinematic;
    free.GetObject().SetParent(&parent.GetObject());
    carried.GetObject().SetParent(&parent.GetObject());
    parent.SetVelocity({10, 0});
    RunSteps(25);
    // After 25 steps at 10 units a second the parent is at x = 5. Both kinds of movement, by
    // velocity and by setting the position, must carry the kinematic child along and leave the
    // dynamic one where it was.
    parent.SetVelocity({});
    parent.SetPosition({20, 0});
    RunSteps(2);
    EXPECT_THAT(free.Position(), IsNear(Vec2(0, 5), 1e-3));
    EXPECT_THAT(carried.Position(), IsNear(Vec2(20, 10), 1e-3));
}

TEST_F(PhysicsTest, CollidersGrowFromNothingWithoutBeginningTheirContactsAgain) {
    Physics::SetGravity({});
    Collider& area = Fixed({}, Shape::Polygon({{-1, -1}, {1, -1}, {0, 1}}) + Shape::Circle(0.5f));
    area.isTrigger = true;
    Watch(area);
    Loose({});
    // Goes from no size at all through tiny and mirrored scales. The loose circle stays at the
    // centre throughout, so however the shape changes there is one "enter".
    for (const float scale : {0.0f, 1e-4f, 0.01f, 0.04f, 1.0f, -3.0f, 10.0f}) {
        area.GetTransform().SetLocalScale(scale);
        RunSteps(2);
    }
    // At scale 10 the triangle's right edge is at x = 9.5 for y = -9, so the point is inside it.
    // The circle, now of radius 5, does not reach that far.
    EXPECT_THAT(Physics::OverlapCircle({9, -9}, 0.1f), ElementsAre(Ref(area)));
    area.SetEnabled(false);
    RunSteps(1);
    EXPECT_THAT(events, ElementsAre("enter", "exit"));
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersPassThroughEvenAfterTouching) {
    Collider& floor = Floor();
    Body& resting = Loose({-5, 0.5f});
    Body& ignoring = Loose({0, 0.5f});
    Body& layered = Loose({5, 0.5f});
    // All three come to rest on the floor first, so what follows has to undo contacts that already
    // exist.
    RunSteps(5);
    floor.IgnoreCollision(ColliderOf(ignoring));
    // Switching the collider off and on must not make it forget whom it ignores.
    ColliderOf(ignoring).SetEnabled(false);
    ColliderOf(ignoring).SetEnabled(true);
    layered.GetObject().layer = LayerNamed("Ghost");
    Physics::IgnoreLayerCollision(LayerNamed("Ghost"), Layer::Default);
    // Half a second of free fall is about 3.4 units, enough to be well below -2.
    RunSteps(25);
    EXPECT_GT(resting.Position().y, 0.4f);
    EXPECT_LT(ignoring.Position().y, -2);
    EXPECT_LT(layered.Position().y, -2);
}

TEST_F(PhysicsTest, OnlyBulletsGetContinuousCollision) {
    Physics::SetGravity({});
    Watch(Fixed({15, 0}, Shape::Box({0.5f, 20})));
    Body& bullet = Loose({0, 5});
    Body& plain = Loose({0, -5});
    bullet.bullet = true;
    // At 10 units a step the plain body goes from x = 10 to x = 20 and never overlaps the wall,
    // which is half a unit thick at 15.
    for (Body* body : {&bullet, &plain}) body->SetVelocity({500, 0});
    RunSteps(2);
    EXPECT_LT(bullet.Position().x, 15);
    EXPECT_GT(plain.Position().x, 15);
    EXPECT_THAT(events, ElementsAre("begin"));
}

TEST_F(PhysicsTest, ABulletAtRestDoesNotKeepAHingeFromClosing) {
    Physics::SetGravity({});
    Body& limb = Loose({0, 20}, Shape::Circle(0.5f));
    auto& hinge = limb.GetObject().Add<HingeJoint>();
    hinge.connectedAnchor = Vec2(4, 20);
    // Stands right between the limb and the anchor it is pulled to, 4 units away.
    Loose({2, 20}, Shape::Box({1, 4})).bullet = true;
    RunSteps(2);
    EXPECT_LT(hinge.Gap(), 0.1);
}

TEST_F(PhysicsTest, JointsHoldWithinTheirLimitsAndLetGo) {
    Body& post = Loose({0, 20});
    // Without a connected body this holds the post in the world, so it can carry the other two.
    post.GetObject().Add<FixedJoint>();
    Body& arm = Loose({2, 20}, Shape::Box({4, 0.5f}));
    auto& hinge = arm.GetObject().Add<HingeJoint>();
    hinge.connectedBody = post;
    // The left end of the arm, which lies on the post. The arm then swings down about it until the
    // limit stops it at -30.
    hinge.anchor = {-2, 0};
    hinge.useLimits = true;
    hinge.lowerAngle = -30;
    Body& weight = Loose({0, 17});
    auto& rope = weight.GetObject().Add<DistanceJoint>();
    rope.connectedBody = post;
    rope.distance = 5;
    // Makes it a rope instead of a rod: the weight starts 3 below the post, falls freely and is
    // caught 5 below it, at y = 15.
    rope.maxDistanceOnly = true;
    RunSteps(100);
    EXPECT_NEAR(arm.Rotation(), -30, 2.5);
    EXPECT_LT(hinge.Gap(), 0.05f);
    EXPECT_NEAR(weight.Position().y, 15, 0.1);

    hinge.useLimits = false;
    RunSteps(15);
    EXPECT_LT(arm.Rotation(), -45);
    // Joints let go when the body they are tied to is destroyed. The higher of the two is checked,
    // so both must have fallen.
    post.GetObject().Destroy();
    RunSteps(50);
    EXPECT_LT(std::max(arm.Position().y, weight.Position().y), 12);
}

TEST_F(PhysicsTest, AnEffectorActsOnceOnEachBodyInside) {
    Physics::SetGravity({});
    Collider& area = Fixed({}, Shape::Circle(30));
    area.isTrigger = true;
    area.GetObject().Add<AreaEffector>().linearDrag = 5;
    Body& inside = Loose({});
    // Gives the body a second collider in the area, which must not double the effect.
    inside.GetObject().AddChild("second collider").Add<Collider>(Shape::Circle(1));
    Body& outside = Loose({0, 50});
    for (Body* body : {&inside, &outside}) body->SetVelocity({11, 0});
    RunSteps(2);
    // One step's worth of drag gives 11 / (1 + 5 * 0.02) = 10. Counted for each collider it would
    // leave less.
    EXPECT_NEAR(inside.Velocity().x, 10, 1e-3);
    EXPECT_EQ(outside.Velocity().x, 11);
    EXPECT_EQ(inside.Colliders().size(), 2);
}

TEST_F(PhysicsTest, QueriesFindTheNearestOnTheGivenLayers) {
    Collider& floor = Floor();
    floor.GetObject().layer = LayerNamed("Ground");
    Collider& ball = ColliderOf(Loose({0, 5}));
    EXPECT_EQ(Physics::Raycast({0, 10}, {0, -3}, 30)->collider.Get(), &ball);
    // The direction needn't have length 1: the distance is still measured in units, 10 from the
    // start down to the floor. The layer mask lets the ray pass the ball.
    const auto hit = Physics::Raycast({0, 10}, {0, -3}, 30, LayerNamed("Ground"));
    EXPECT_THAT(hit->point, IsNear(Vec2(0, 0), 1e-4));
    EXPECT_NEAR(hit->distance, 10, 1e-4);
    // Four units down ends at y = 6, above the ball's top at 5.5.
    EXPECT_FALSE(Physics::Raycast({0, 10}, {0, -1}, 4));
    // A ray that starts inside a collider hits it at distance 0.
    EXPECT_EQ(Physics::Raycast({0, -1}, {0, 1}, 30)->distance, 0);

    EXPECT_THAT(Physics::OverlapCircle({0, 3}, 3.1f), ElementsAre(Ref(floor), Ref(ball)));
    // The bounding boxes overlap, but the centres are about 1.98 apart and the radii add up to
    // only 1.5.
    EXPECT_THAT(Physics::OverlapCircle({1.4f, 6.4f}, 1), IsEmpty());
}

TEST_F(PhysicsTest, SpheresReportOverlapsAndContacts) {
    auto& sphere = Spawn<Collider3D>();
    auto& catcher = sphere.GetObject().Add<PhysicEventCatcher>();
    catcher.onOverlapEnter.Add([this] { events.emplace_back("enter"); });
    catcher.onOverlapStay.Add([this] { events.emplace_back("stay"); });
    catcher.onOverlapExit.Add([this] { events.emplace_back("exit"); });
    catcher.onContactEnter.Add([this] { events.emplace_back("begin"); });
    auto& other = Spawn<Collider3D>();
    RunSteps(2);
    // Moved in depth only. Two spheres of radius 0.5 no longer touch at 1.1.
    other.GetTransform().SetPosition({0, 0, 1.1f});
    RunSteps(1);
    sphere.isTrigger = other.isTrigger = false;
    // The other sphere's radius is now 1, so they meet again, this time as solid bodies.
    other.GetTransform().SetLocalScale(2);
    RunSteps(1);
    EXPECT_THAT(events, ElementsAre("enter", "stay", "exit", "begin"));
}

TEST_F(PhysicsTest, ARunWithOneSeedEndsTheSameTwice) {
    const auto run = [this](std::uint64_t seed) {
        Restart();
        Random::Seed(seed);
        Floor();
        std::vector<Body*> bodies;
        for (int index = 0; index < 30; ++index) {
            Body& body = Loose({Random::Range(-5.0f, 5.0f), Random::Range(1.0f, 30.0f)}, Shape::Box({2, 0.5f}));
            // Ties bodies together in chains of three. The first of each chain is left out, so
            // `bodies` is never empty when its last one is asked for.
            if (index % 3 != 0) body.GetObject().Add<DistanceJoint>().connectedBody = bodies.back();
            // Random numbers are drawn in the order in which contacts are reported, so a change in
            // that order alone would also change the outcome.
            Watch(body).onContactEnter.Add([&body] { body.AddTorque(Random::Range(-1.0f, 1.0f), ForceMode::Impulse); });
            bodies.push_back(&body);
        }
        RunSeconds(4);
        std::vector<Vec2> places;
        places.reserve(bodies.size());
        for (Body* body : bodies) places.push_back(body->Position());
        return places;
    };
    const std::vector<Vec2> first = run(7);
    // Compared without tolerance: the same seed must give the same places to the last bit. The
    // other seed shows that the places do depend on it.
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

}  // namespace
}  // namespace game
