#pragma once

#include "core/prelude.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// If the game's settings require the internet, freezes the game behind a popup from the second offline check in a row
/// until the connection is back. It must have its first run before its view closes, which deactivates the object.
class PopupCheckInternetManager final : public Component {
public:
    static constexpr const char* kViewName = "popup check internet";

    Ref<ViewAnim> viewAnim;

    static void InitInstanceIfNot();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Watch();
    Routine BlockWhileOffline();
};

}  // namespace game
