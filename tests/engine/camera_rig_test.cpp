/*
 * Places targets around a camera that carries both a zoom-to-fit and a follow rig, runs frames,
 * and checks the area it shows. The tests cover sudden jumps, the zoom limits, scene bounds, and a
 * framing window with a growing target influence.
 */
#include "engine/draw/camera_rig.hpp"

#include "engine/draw/camera.hpp"
#include "engine/platform/screen.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using namespace engine;

class CameraRigs : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetOrientation(Orientation::Landscape);
        camera = Spawn<Camera>();
        fit = camera->GetObject().Add<CameraZoomToFit>();
        rig = camera->GetObject().Add<CameraRig>();
    }

    SceneObject& AddTarget(Vec2 position) {
        SceneObject& target = SceneObject::Create("Target");
        target.transform.SetPosition(position);
        rig->AddCameraTarget(target);
        return target;
    }

    Ref<Camera> camera;
    Ref<CameraZoomToFit> fit;
    Ref<CameraRig> rig;
};

TEST_F(CameraRigs, ZoomsToFitAtOnceAtFirstAndNeverLosesAFastTarget) {
    AddTarget({0, 5});
    SceneObject& runner = AddTarget({60, 5});
    RunFrames();
    EXPECT_THAT(camera->VisibleArea().Center(), IsNear(Vec2(30, 5), 0.01));
    // The targets are 60 apart, which leaves 8 on each side.
    EXPECT_NEAR(camera->VisibleArea().Size().x, 76, 0.01);

    // A jump of 160 in one frame must already be in view at the next, so zooming out cannot be
    // gradual.
    runner.transform.SetPosition(Vec2(-100, 5));
    RunFrames();
    EXPECT_TRUE(camera->VisibleArea().Contains({-102, 5}));
    EXPECT_TRUE(camera->VisibleArea().Contains({2, 5}));

    // The limit is a multiple of the resting half height: 2 x 14 = 28.
    fit->maxZoomOutAmount = 2;
    RunFrames();
    EXPECT_FLOAT_EQ(camera->halfHeight, 28);

    // A destroyed target stops counting, and the view eases from 28 back to 14 around the one
    // left.
    runner.Destroy();
    RunFrames(10);
    EXPECT_GT(camera->halfHeight, 24) << "it zooms in gently";
    RunSeconds(10);
    EXPECT_NEAR(camera->halfHeight, 14, 0.05);
    EXPECT_THAT(camera->VisibleArea().Center(), IsNear(Vec2(0, 5), 0.01));
}

TEST_F(CameraRigs, BoundsWinOverTargets) {
    Spawn<CameraBounds>().area = {{-40, -10}, {40, 100}};
    AddTarget({39, -9});
    RunFrames();
    EXPECT_NEAR(camera->VisibleArea().max.x, 40, 0.01);
    EXPECT_NEAR(camera->VisibleArea().min.y, -10, 0.01);

    // The targets now span 239, but the bounds are 80 wide, so the view stops at both edges.
    AddTarget({-200, 0});
    RunSeconds(1);
    EXPECT_NEAR(camera->VisibleArea().min.x, -40, 0.01);
    EXPECT_NEAR(camera->VisibleArea().max.x, 40, 0.01);
}

TEST_F(CameraRigs, ATargetIsFramedInTheWindowWithItsOffsetAsItsInfluenceGrows) {
    rig->landscapeWindow = {{0, 0.25f}, {1, 1}};
    // Without follow lag, the slow start comes from the target's influence alone.
    rig->followTime = 0;
    rig->AddCameraTarget(SceneObject::Create("Target"), 1, 1, 1, {10, 0});
    RunFrames(3);
    EXPECT_LT(camera->VisibleArea().Center().x, 2);
    RunSeconds(8);
    // The window leaves out the lowest quarter, so its middle lies at 0.625 of the height. With a
    // view 28 high that is 3.5 above the centre, which puts the centre at -3.5; the 10 is the
    // target's offset.
    EXPECT_THAT(camera->VisibleArea().Center(), IsNear(Vec2(10, -3.5f), 0.01));
}

}  // namespace
}  // namespace game
