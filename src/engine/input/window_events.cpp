/*
 * Translates SDL events into the engine's own. Keys, the left mouse button, fingers and the wheel
 * are pushed to Input, with positions converted by Display; window changes pause the engine or
 * tell it of the focus, and a quit request goes to Application. OnEvent sorts by type, and kinds
 * it doesn't list are dropped.
 */
#include "engine/input/window_events.hpp"

#include <SDL.h>

#include <array>

#include "engine/application.hpp"
#include "engine/draw/display.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {

using PointerType = PointerEvent::Type;

// In the order of Key.
constexpr std::array<SDL_Scancode, static_cast<std::size_t>(Key::Count)> kScancodes{
    SDL_SCANCODE_W,    SDL_SCANCODE_A,     SDL_SCANCODE_S,     SDL_SCANCODE_D,      SDL_SCANCODE_UP, SDL_SCANCODE_LEFT,
    SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT, SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_1};

void OnKey(const SDL_KeyboardEvent& event) {
    // The place in the table is the Key value: SDL_SCANCODE_S is at index 2, which is Key::S. Keys
    // outside the table and the repeats of a held key are dropped.
    const auto found = std::find(kScancodes.begin(), kScancodes.end(), event.keysym.scancode);
    if (found == kScancodes.end() || event.repeat) return;
    State<Input>().Push(KeyEvent{static_cast<Key>(found - kScancodes.begin()), event.state == SDL_PRESSED});
}

void OnMouse(PointerType type, int x, int y) {
    State<Input>().Push(PointerEvent{type, PointerEvent::kMouse, State<Display>().ToScreen({x, y})});
}

void OnFinger(PointerType type, const SDL_TouchFingerEvent& event) {
    // A touchpad has fingers too, but they move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Display& display = State<Display>();
    // SDL gives finger positions as fractions of the window, but mouse positions in its
    // coordinates. At 0.5 across a window 800 wide, the finger is at 400 before ToScreen.
    State<Input>().Push(
        PointerEvent{type, event.fingerId, display.ToScreen(Vec2(event.x, event.y) * display.WindowSize())});
}

void OnWheel(const SDL_MouseWheelEvent& event) {
    glm::ivec2 mouse;
    // The position isn't taken from the wheel event, so the mouse is asked for it.
    SDL_GetMouseState(&mouse.x, &mouse.y);
    State<Input>().Push(WheelEvent{{event.preciseX, event.preciseY}, State<Display>().ToScreen(mouse)});
}

// The end of the minimized state can be reported by any of three events, or by several; SetPaused
// ignores the repeats.
void OnWindow(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return engine.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return engine.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return engine.SetFocused(false);
        default:
            return;
    }
}

void OnEvent(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_WINDOWEVENT:
            return OnWindow(engine, event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return OnKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return OnMouse(event.button.state == SDL_PRESSED ? PointerType::Down : PointerType::Up, event.button.x,
                           event.button.y);
        case SDL_MOUSEMOTION:
            // Sent with the button up as well; Input works out whether the pointer is held.
            return OnMouse(PointerType::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return OnWheel(event.wheel);
        case SDL_FINGERDOWN:
            return OnFinger(PointerType::Down, event.tfinger);
        case SDL_FINGERMOTION:
            return OnFinger(PointerType::Move, event.tfinger);
        case SDL_FINGERUP:
            return OnFinger(PointerType::Up, event.tfinger);
        default:
            return;
    }
}

}  // namespace

void PumpWindowEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) OnEvent(engine, event);
}

}  // namespace engine
