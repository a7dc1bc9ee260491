/*
 * Turns input events into calls on the handlers under each pointer. A Finger for each pointer id
 * remembers which handler it hovers over, presses and may drag. Route runs the hit test and
 * updates the hover before anything else, because Release gives a click only if the pressed
 * handler is still the hovered one. A move then goes to Drag; other events release what was held,
 * and a down presses anew.
 */
#include "engine/ui/pointer_router.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/storage.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/hit_test.hpp"

namespace engine {
namespace {

/// Of the screen's short side.
constexpr float kDragThreshold = 0.02f;

/// Also tells a handler that has been switched off meanwhile, so that it isn't left holding a finger.
template <class Handler, class Parameter, class Argument>
void Tell(const Ref<Component>& component, void (Handler::*hook)(Parameter), const Argument& argument) {
    // An empty reference is passed over quietly, so callers needn't check whether a handler was
    // found.
    if (component && !component->IsDoomed()) Guard([&] { (dynamic_cast<Handler&>(*component).*hook)(argument); });
}

}  // namespace

void PointerRouter::Dispatch() {
    for (const InputEvent& event : State<Input>().Events()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) Route(*pointer);
        if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
            // The wheel belongs to no finger: it goes to the nearest handler under its position,
            // whatever is being pressed.
            Tell(HandlerOf<WheelHandler>(HitTest(wheel->position).Get()), &WheelHandler::OnWheel, wheel->notches);
        }
    }
}

void PointerRouter::Route(const PointerEvent& event) {
    using enum PointerEvent::Type;
    Finger& finger = m_fingers[event.pointer];
    finger.pointer.id = event.pointer;
    finger.pointer.position = event.position;
    const Ref<SceneObject> hit = HitTest(event.position);
    Hover(finger, hit.Get());

    if (event.type == Move) return Drag(finger);
    // A second down means that the up was lost.
    Release(finger, event.type == Up);
    if (event.type == Down) return Press(finger, hit.Get());
    // The mouse is still there after its button is up and goes on hovering. A lifted touch is
    // gone, so its handler hears an exit and its entry is erased.
    if (event.pointer == PointerEvent::kMouse && event.type == Up) return;
    Hover(finger, nullptr);
    m_fingers.erase(event.pointer);
}

void PointerRouter::Press(Finger& finger, const SceneObject* hit) {
    // These can sit on different objects, such as a button inside a list that scrolls.
    const Ref<Component> pressed = HandlerOf<PointerHandler>(hit);
    const Ref<Component> dragged = HandlerOf<DragHandler>(hit);
    // If another finger holds either of them, this one gets neither, so no handler ever follows
    // two fingers.
    if (IsHeld(pressed) || IsHeld(dragged)) return;
    finger.pointer.pressPosition = finger.pointer.position;
    finger.pressed = pressed;
    finger.dragged = dragged;
    Tell(pressed, &PointerHandler::OnPointerDown, finger.pointer);
}

bool PointerRouter::IsHeld(const Ref<Component>& handler) const {
    return handler && std::any_of(m_fingers.begin(), m_fingers.end(), [&](const auto& entry) {
               return entry.second.pressed == handler || entry.second.dragged == handler;
           });
}

void PointerRouter::Hover(Finger& finger, const SceneObject* hit) {
    const Ref<Component> hovered = HandlerOf<PointerHandler>(hit);
    if (hovered == finger.hovered) return;
    // The new handler is stored before the old one hears its exit, and the exit comes before the
    // enter.
    Tell(std::exchange(finger.hovered, hovered), &PointerHandler::OnPointerExit, finger.pointer);
    Tell(hovered, &PointerHandler::OnPointerEnter, finger.pointer);
}

void PointerRouter::Drag(Finger& finger) {
    // A drag handler that is switched off hears no moves, but stays held until the release and
    // still gets its end if the drag had begun.
    if (!finger.dragged || !finger.dragged->IsActiveAndEnabled()) return;
    if (!finger.dragging) {
        if (finger.pressed && &finger.pressed->GetObject() != &finger.dragged->GetObject()) {
            const float threshold = kDragThreshold * std::min(Screen::Size().x, Screen::Size().y);
            // On a screen of 1000 by 2000 pixels the finger has to go 20 pixels. Without a press
            // on another object the drag begins with the first move.
            if (glm::distance(finger.pointer.position, finger.pointer.pressPosition) < threshold) return;
            // Emptying `pressed` here keeps the later release from sending a second up or a click.
            Tell(std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp, finger.pointer);
        }
        finger.dragging = true;
        Tell(finger.dragged, &DragHandler::OnBeginDrag, finger.pointer);
    }
    // The move that begins a drag is also its first step, so OnBeginDrag and OnDrag come together.
    Tell(finger.dragged, &DragHandler::OnDrag, finger.pointer);
}

void PointerRouter::Release(Finger& finger, bool mayClick) {
    // Both are taken off the finger before any handler is told, so during those calls it no longer
    // counts as holding them.
    const Ref<Component> pressed = std::exchange(finger.pressed, nullptr);
    const Ref<Component> dragged = std::exchange(finger.dragged, nullptr);
    Tell(pressed, &PointerHandler::OnPointerUp, finger.pointer);
    if (mayClick && pressed == finger.hovered) Tell(pressed, &PointerHandler::OnPointerClick, finger.pointer);
    // A press that never became a drag ends without OnEndDrag.
    if (std::exchange(finger.dragging, false)) Tell(dragged, &DragHandler::OnEndDrag, finger.pointer);
}

}  // namespace engine
