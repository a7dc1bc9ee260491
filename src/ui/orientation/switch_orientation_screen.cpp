/*
 * Turns the screen first and then posts the event, through one helper that the two public calls
 * share.
 */
#include "ui/orientation/switch_orientation_screen.hpp"

#include "core/events/event_dispatcher.hpp"
#include "engine/platform/screen.hpp"

namespace game::SwitchOrientationScreen {
namespace {

void SwitchTo(engine::Orientation orientation) {
    engine::Screen::SetOrientation(orientation);
    // Follows the turn, so listeners hear of it after it was requested.
    EventDispatcher::PostOnBoth(EventID::Screen::OnScreenOrientationChanged, orientation);
}

}  // namespace

void SwitchToLandscape() {
    SwitchTo(engine::Orientation::Landscape);
}

void SwitchToPortrait() {
    SwitchTo(engine::Orientation::Portrait);
}

}  // namespace game::SwitchOrientationScreen
