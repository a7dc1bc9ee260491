/*
 * Checks scene components and transform helpers by building small object trees, running frames and
 * comparing positions, angles and child counts. Followers copy a pose when their updater drives
 * them, and path simulators list the points that a thrown body should pass. Frames last 1/60 s
 * while physics steps last 0.02 s, so the number of frames run decides how many steps have
 * happened.
 */
#include "core/components/component_manager.hpp"
#include "core/components/rotator.hpp"
#include "core/components/transform_follow.hpp"
#include "core/physics/path_visualization.hpp"
#include "core/util/transform_extension.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/scene_graph.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using Components = EngineTest;

TEST_F(Components, ManagedComponentsAreFoundOnDirectChildrenOnly) {
    using namespace ComponentManagedExtension;
    SceneObject& root = SceneObject::Create("root");
    // The rotator sits two levels below the managed parent, which is why the first lookup misses
    // it until it has been moved.
    Rotator& deep = root.AddChild("managed").AddChild("child").AddChild("deep").Add<Rotator>();
    EXPECT_THAT(ThrownBy([&] { MoveComponentToManaged(root, deep); }), testing::EndsWith("not has ComponentManager"));
    auto& manager = root.Add<ComponentManager>();
    EXPECT_THAT(ThrownBy([&] { MoveComponentToManaged(root, deep); }), testing::EndsWith("is null"));

    manager.childComponentsManagedParent = root.Child(0);
    EXPECT_FALSE(GetComponentManaged<Rotator>(root));
    MoveComponentToManaged(root, deep);
    AddComponentToManaged<Rotator>(root);
    // The three are the original child, the moved object and the one made for the added rotator.
    // The moved one comes before the new one, so the lookup returns it.
    EXPECT_EQ(root.Child(0).ChildCount(), 3);
    EXPECT_EQ(GetComponentManaged<Rotator>(manager).Get(), &deep);
    const Rotator& own = root.Add<Rotator>();
    // A component on the object itself takes precedence over those under the managed parent.
    EXPECT_EQ(GetComponentManaged<Rotator>(root).Get(), &own);
}

TEST_F(Components, FollowersCopyWhenTheirUpdaterSays) {
    auto& updater = Spawn<CopyPositionAndRotationToAnotherUpdater>();
    SceneObject& source = updater.GetObject();
    SceneObject& target = SceneObject::Create("target");
    source.transform.SetAngle(30);
    source.transform.SetLocalScale(2);
    auto& position = source.Add<CopyPositionToAnother>();
    position.copyTo = target;
    // The offset is turned and scaled with the source: 2 * (cos 30, sin 30) gives (1.732, 1).
    position.localOffset = {1, 0};
    auto& rotation = source.Add<CopyRotationTo2Another>();
    rotation.copyTo = SceneObject::Create("first");
    rotation.copyTo2 = target;
    rotation.offsetZ = 90;
    updater.listCopyPositionToAnother = {position};
    updater.listCopyRotationToAnother = {rotation};
    updater.updateType = CopyPositionAndRotationToAnotherUpdater::UpdateType::PerPhysicsStep;
    auto& puller = Spawn<CopyRotationFromAnother>();
    puller.copyFrom = target;
    puller.offsetZ = 15;

    RunFrames();  // The first frame holds no physics step.
    EXPECT_EQ(target.transform.Position2D(), Vec2(0));
    // Two frames last about 33 ms and hold one step of 20 ms. The targets then turn to 30 + 90 =
    // 120 degrees, and the puller adds 15 to reach 135, so it has to read after that step.
    RunFrames();
    EXPECT_THAT(target.transform.Position2D(), IsNear(Vec2(1.732f, 1), 1e-3));
    EXPECT_THAT(rotation.copyTo->transform.EulerAngles(), IsNear(Vec3(0, 0, 120), 1e-3));
    EXPECT_NEAR(puller.GetTransform().Angle(), 135, 1e-3);
}

TEST_F(Components, FacingKeepsAMirroredObjectUpright) {
    using namespace TransformExtension;
    auto& rotator = Spawn<Rotator>();
    SceneObject& object = rotator.GetObject();
    SceneObject& target = SceneObject::Create("target");
    target.transform.SetPosition({-5, 3});
    EXPECT_FALSE(IsXLookAt(object, target));
    SetXLookAt(object, target);
    EXPECT_TRUE(IsXLookAt(object, target));
    RightLookAt2D(object, {-1, 1});
    EXPECT_NEAR(object.transform.Angle(), 135, 1e-3);
    // Without the mirroring, an object turned to 135 degrees would have its up axis at 225
    // degrees, pointing downwards.
    EXPECT_GT(object.transform.Up().y, 0);
    FlipX(object);
    rotator.rotationSpeed = {0, 0, 30};
    RunSeconds(1);
    // The flip mirrors 135 degrees to 45, and one second at 30 degrees per second adds the rest.
    EXPECT_NEAR(object.transform.Angle(), 75, 1e-2);
}

TEST_F(Components, ChildrenAreSwitchedShuffledAndDestroyed) {
    using namespace TransformExtension;
    SceneObject& parent = SceneObject::Create("parent");
    for (const char* name : {"a", "b", "c", "d", "e"}) parent.AddChild(name);
    // Switches off the first two of five children, leaving three active.
    SetActiveChild(parent, false, 2);
    EXPECT_EQ(CountChildActiveSelf(parent), 3);
    EXPECT_FALSE(parent.Child(1).IsActive());
    const auto before = parent.Children();
    RandomChildSiblingIndex(parent);
    EXPECT_NE(parent.Children(), before);
    DestroyAllChild(parent);
    // Destruction is deferred here, so the children still count. The immediate variant then
    // removes them, and the closing frame checks that the pending requests cope with objects
    // already gone.
    EXPECT_EQ(parent.ChildCount(), 5);
    DestroyAllChildImmediate(parent);
    EXPECT_EQ(parent.ChildCount(), 0);
    RunFrames();
}

TEST_F(Components, APredictedPathEndsAtItsDistanceOrAtTheCap) {
    auto simulator = SimulatorPhysic3DWithDistance::CreateWithDefault();
    EXPECT_EQ(simulator.CalculateListPos().size(), 5);
    // The height is 0.9 - 9.81 * 0.02 * 0.02 = 0.896076, so gravity changes the velocity before
    // the position moves.
    EXPECT_THAT(simulator.listPosCalculated[1], IsNear(Vec3(0.9f, 0.896076f, 0), 1e-5));
    simulator.fixedDeltaTime = 0;
    // With a zero step the path gains no distance, so the cap on steps ends the loop; the extra
    // point is the start.
    EXPECT_EQ(simulator.CalculateListPos().size(), simulator.kMostSteps + 1);
    simulator.maxDistance = 0;
    EXPECT_EQ(simulator.CalculateListPos().size(), 1);
}

TEST_F(Components, TheDemonstrationsBallFliesAlongTheDrawnPath) {
    auto& demonstration = Spawn<VisualizationPhysic2DWithDistance>();
    demonstration.GetTransform().SetPosition({3, 4});
    demonstration.GetTransform().SetAngle(40);
    // The line must be long enough to hold point 50, since at() throws otherwise.
    demonstration.maxDistance = 60;
    demonstration.lineRenderer = Spawn<engine::LineRenderer>();
    demonstration.ballTemplate = Template("Ball", [](SceneObject& root) { root.Add<engine::Body>(); });
    State<engine::Input>().Push(engine::PointerEvent{engine::PointerEvent::Type::Down});
    // 61 frames last about 1.017 s and hold 50 steps of 0.02 s. Point 0 is the launch position, so
    // the ball should be at point 50.
    RunFrames(61);
    const auto balls = State<engine::SceneGraph>().FindAll<engine::Body>();
    ASSERT_EQ(balls.size(), 1);
    EXPECT_THAT(balls[0]->Position(), IsNear(Vec2(demonstration.lineRenderer->points.at(50)), 1e-2));
}

}  // namespace
}  // namespace game
