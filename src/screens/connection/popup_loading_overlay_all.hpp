#pragma once

#include "screens/single_view.hpp"

namespace game {

/// Blocks the whole screen for whoever has to wait for something. It outlives scene loads.
class PopupLoadingOverlayAll final : public Component {
public:
    static constexpr const char* kViewName = "popup loading overlay all";

    Ref<ViewAnim> viewAnim;

    static PopupLoadingOverlayAll& Instance() { return SingleView<PopupLoadingOverlayAll>(kViewName); }

    void Open() { viewAnim->Open(); }
    void Close() { viewAnim->Close(); }

private:
    void OnCreate() override { SingleInstance<PopupLoadingOverlayAll>::Claim(*this, Lifetime::Application); }
};

}  // namespace game
