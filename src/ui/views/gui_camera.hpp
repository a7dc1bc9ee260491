#pragma once

#include "core/single_instance.hpp"
#include "engine/draw/camera.hpp"
#include "engine/ui/canvas.hpp"

namespace game {

/// Holds the camera that canvases in the world are seen through, for the whole run.
class GUICameraSingleton final : public Component {
public:
    Ref<engine::Camera> GUICamera;

    static Ref<GUICameraSingleton> Instance() { return SingleInstance<GUICameraSingleton>::Get(); }

private:
    void OnCreate() override {
        constexpr const char* kDuplicate = "Chỉ có một GUICamera được tồn tại ---> Xóa";
        if (!SingleInstance<GUICameraSingleton>::Claim(*this, Lifetime::Application, kDuplicate)) return;
        GUICamera = GetObject().Get<engine::Camera>();
    }
};

/// Hands the GUI camera, if there is one, to the canvas on its object.
class SetGUICameraForCanvas final : public Component {
private:
    void OnStart() override {
        if (const auto holder = GUICameraSingleton::Instance()) {
            GetObject().Get<engine::Canvas>()->camera = holder->GUICamera;
        }
    }
};

}  // namespace game
