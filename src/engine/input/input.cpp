/*
 * Queues events as they come and applies them in one go when a frame begins, so the key and
 * pointer state holds still throughout the frame.
 */
#include "engine/input/input.hpp"

#include <stdexcept>
#include <string>

namespace engine {

void Input::BeginFrame() {
    m_events.swap(m_incoming);
    m_incoming.clear();
    // A muted press is gone from Events() too. Releases pass, so a key held since before the
    // muting doesn't stick.
    std::erase_if(m_events, [this](const InputEvent& event) {
        const auto* key = std::get_if<KeyEvent>(&event);
        return keysMuted && key && key->down;
    });
    m_wentDown.reset();
    m_wentUp.reset();
    m_pointerWentDown = false;
    for (const InputEvent& event : m_events) std::visit([this](const auto& which) { Apply(which); }, event);
}

void Input::ReleaseAll() {
    // Goes through the queue rather than clearing m_held, so the releases show up in WentUp and
    // Events().
    for (std::size_t key = 0; key < m_held.size(); ++key) {
        if (m_held[key]) Push(KeyEvent{static_cast<Key>(key), false});
    }
    for (const PointerEvent& held : m_heldPointers) {
        Push(PointerEvent{PointerEvent::Type::Cancel, held.pointer, held.position});
    }
}

float Input::Axis(std::string_view name) const {
    const auto either = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
    if (name == "Horizontal") return either(Key::D, Key::Right) - either(Key::A, Key::Left);
    if (name == "Vertical") return either(Key::W, Key::Up) - either(Key::S, Key::Down);
    throw std::invalid_argument("There is no input axis " + std::string(name));
}

void Input::Apply(const KeyEvent& event) {
    // Drops, among others, the release that follows a muted press.
    if (IsHeld(event.key) == event.down) return;
    m_held[Index(event.key)] = event.down;
    (event.down ? m_wentDown : m_wentUp)[Index(event.key)] = true;
}

void Input::Apply(const PointerEvent& event) {
    using enum PointerEvent::Type;
    // Replaces the entry, so that ReleaseAll has the latest position.
    const bool wasHeld = std::erase_if(m_heldPointers, [&](auto& held) { return held.pointer == event.pointer; }) > 0;
    if (event.type == Down || (event.type == Move && wasHeld)) m_heldPointers.push_back(event);
    m_pointerWentDown |= event.type == Down;
}

}  // namespace engine
