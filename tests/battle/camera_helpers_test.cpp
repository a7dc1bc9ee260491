/*
 * Runs the battle camera's zoom limit and the follower of several targets against live objects.
 * The orientation is set before either camera is made, and frames or seconds then pass before the
 * results are read.
 */
#include "battle/cameras/multiple_target_camera_follower.hpp"
#include "content/maps/battle_camera.hpp"
#include "engine/platform/screen.hpp"
#include "support/fighter_test.hpp"

namespace game {
namespace {

using engine::Orientation;
using CameraHelpers = FighterTest;

TEST_F(CameraHelpers, TheZoomLimitIsSetOnceByTheOrientation) {
    // A rig made in portrait keeps the limit 6 and one made in landscape keeps 3, even after the
    // screen turns. Frames run before the turn, so the first orientation is the one taken.
    for (const auto& [first, then, amount] : {std::tuple(Orientation::Portrait, Orientation::Landscape, 6),
                                              std::tuple(Orientation::Landscape, Orientation::Portrait, 3)}) {
        engine::Screen::SetOrientation(first);
        const auto& rig = AddBattleCamera(SceneObject::Create("Battle"));
        RunFrames();
        engine::Screen::SetOrientation(then);
        RunFrames();
        EXPECT_EQ(rig.GetObject().Get<engine::CameraZoomToFit>()->maxZoomOutAmount, amount);
    }
}

TEST_F(CameraHelpers, TheFollowerCentresOnItsFightersAndBacksAwayToFitThem) {
    engine::Screen::SetOrientation(Orientation::Landscape);
    const Sparrer left = SpawnFighter(-10);
    const Sparrer right = SpawnFighter(30);
    // Static bodies keep the targets still while the camera settles.
    for (const Sparrer& fighter : {left, right})
        fighter.parts->BodyPart().rigidbody2D().type = engine::BodyType::Static;
    auto& follower = Spawn<MultipleTargetCameraFollower>();
    follower.camera = follower.GetObject().Add<engine::Camera>();
    follower.AddTarget(*left.parts);
    follower.AddTarget(*right.parts);
    RunSeconds(5);
    // Two fighters need a distance of 45.5; a single one brings the camera back to 30.
    const Vec2 middle = (left.parts->BodyPoint() + right.parts->BodyPoint()) / 2.0f;
    EXPECT_THAT(follower.GetTransform().Position(), IsNear(Vec3(middle, -45.5f), 0.2));

    follower.RemoveTarget(*right.parts);
    RunSeconds(5);
    EXPECT_THAT(follower.GetTransform().Position(), IsNear(Vec3(left.parts->BodyPoint(), -30), 0.2));
}

}  // namespace
}  // namespace game
