#include "content/maps/battle_camera.hpp"

#include "battle/cameras/fix_camera_zoom_fit_with_screen_orientation.hpp"
#include "engine/draw/camera.hpp"

namespace game {

engine::CameraRig& AddBattleCamera(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Camera", {0, 6});
    object.Add<engine::Camera>().halfHeight = 14;
    object.Add<FixCameraZoomFitWithScreenOrientation>().cameraZoomToFit = object.Add<engine::CameraZoomToFit>();
    auto& rig = object.Add<engine::CameraRig>();
    // The foot of the screen is left to the ground, which the joysticks and the banner cover.
    rig.portraitWindow = {{0, 0.2f}, {1, 0.74f}};
    rig.landscapeWindow = {{0.04f, 0.16f}, {0.96f, 0.9f}};
    return rig;
}

}  // namespace game
