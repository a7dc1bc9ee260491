#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {

/// Letters are named by their place on a US keyboard, whatever the layout. Escape is the back key.
enum class Key { W, A, S, D, Up, Left, Down, Right, Space, Escape, Digit1, Count };

struct KeyEvent {
    Key key;
    bool down;
};

/// A finger, or the mouse with its left button.
struct PointerEvent {
    enum class Type { Down, Move, Up, Cancel };

    static constexpr std::int64_t kMouse = -1;

    Type type;
    std::int64_t pointer = kMouse;
    Vec2 position;  ///< On the screen.
};

struct WheelEvent {
    Vec2 notches;  ///< Right and away from the user are positive.
    Vec2 position;
};

using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent>;

/// Keys and pointers as of this frame. Use State<Input>().
class Input {
public:
    /// While set, key presses are dropped. Releases still come.
    bool keysMuted = false;

    /// From the window, a tool or a test. It takes effect at the start of the next frame.
    void Push(const InputEvent& event) { m_incoming.push_back(event); }
    void BeginFrame();
    /// Lets go of everything, as when the window loses the focus and would not hear the releases.
    void ReleaseAll();

    /// This frame's events, in order.
    const std::vector<InputEvent>& Events() const { return m_events; }

    bool IsHeld(Key key) const { return m_held[Index(key)]; }
    bool WentDown(Key key) const { return m_wentDown[Index(key)]; }
    bool WentUp(Key key) const { return m_wentUp[Index(key)]; }
    /// "Horizontal" or "Vertical": -1, 0 or 1, from W A S D and the arrows.
    float Axis(std::string_view name) const;

    bool PointerWentDown() const { return m_pointerWentDown; }

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const WheelEvent&) {}

    std::vector<InputEvent> m_incoming;
    std::vector<InputEvent> m_events;
    std::vector<PointerEvent> m_heldPointers;
    Keys m_held;
    Keys m_wentDown;
    Keys m_wentUp;
    bool m_pointerWentDown = false;
};

}  // namespace engine
