#pragma once

#include "core/prelude.hpp"
#include "engine/draw/camera_rig.hpp"
#include "engine/platform/screen.hpp"

namespace game {

/// Limits how far the camera may zoom out, by the screen's shape at the first run.
class FixCameraZoomFitWithScreenOrientation final : public Component {
public:
    Ref<engine::CameraZoomToFit> cameraZoomToFit;
    float maxZoomOutAmountLandscape = 3;
    float maxZoomOutAmountPortrait = 6;

private:
    void OnStart() override {
        const bool portrait = engine::Screen::GetOrientation() == engine::Orientation::Portrait;
        cameraZoomToFit->maxZoomOutAmount = portrait ? maxZoomOutAmountPortrait : maxZoomOutAmountLandscape;
        Log::Info(portrait ? "Fix MaxZoomOutAmount to portrait" : "Fix MaxZoomOutAmount to landscape");
    }
};

}  // namespace game
