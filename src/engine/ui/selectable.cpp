/*
 * Turns pointer events and the interactable flag into a look, and shows it by tint, sprite or
 * animator trigger. The pointer methods record whether a finger is down and inside, then
 * RefreshLook picks the look, shifts the sinking rectangle and calls OnLookChanged, which applies
 * the transition unless a subclass overrides it. Disabling clears both pointer flags, and enabling
 * picks the look afresh.
 */
#include "engine/ui/selectable.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(m_interactable, interactable) != interactable) RefreshLook();
}

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &GetObject(); object; object = object->Parent()) {
        const Ref<AlphaGroup> group = object->Get<AlphaGroup>();
        // One enabled group that forbids it or is fully transparent is enough, at any level from
        // this object up to the root.
        if (group && group->IsEnabled() && (!group->interactable || group->alpha <= 0)) return false;
    }
    return m_interactable && IsActiveAndEnabled();
}

void Selectable::ShowLook(Look look) {
    if (transition == Transition::ColorTint && image) image->tint = colors[look];
    if (transition == Transition::SpriteSwap && image) {
        // The image's own sprite goes back before the next is chosen. Otherwise, going from
        // highlighted to pressed would save the highlighted sprite as the image's own.
        if (m_ownSprite) image->sprite = std::exchange(m_ownSprite, {});
        if (const Sprite& swapped = sprites[look] ? sprites[look] : sprites.normal) {
            m_ownSprite = std::exchange(image->sprite, swapped);
        }
    }
    if (const auto animator = transition == Transition::Animation ? GetObject().Get<Animator>() : nullptr) {
        // Clears the other looks' triggers, so that only the newest one is left set.
        ResetTriggers();
        animator->SetTrigger(triggers[look]);
    }
}

void Selectable::ResetTriggers() {
    const Ref<Animator> animator = GetObject().Get<Animator>();
    if (!animator) return;
    for (const Look look : {Look::Normal, Look::Highlighted, Look::Pressed, Look::Selected, Look::Disabled}) {
        animator->SetBool(triggers[look], false);
    }
}

void Selectable::OnPointerDown(const Pointer&) {
    if (!IsInteractable()) return;
    m_down = m_inside = true;
    RefreshLook();
    onPressed.Invoke();
}

void Selectable::OnPointerUp(const Pointer&) {
    m_down = false;
    RefreshLook();
}

void Selectable::OnPointerEnter(const Pointer&) {
    m_inside = true;
    RefreshLook();
}

void Selectable::OnPointerExit(const Pointer&) {
    m_inside = false;
    RefreshLook();
}

void Selectable::OnEnable() {
    RefreshLook();
}

void Selectable::OnDisable() {
    m_down = m_inside = false;
}

void Selectable::RefreshLook() {
    if (!IsActiveAndEnabled()) return;
    Look look = Look::Normal;
    if (m_inside) look = m_down ? Look::Pressed : Look::Highlighted;
    // Comes last, so that a cleared flag outranks whatever the pointer is doing.
    if (!m_interactable) look = Look::Disabled;

    const bool sunk = look == Look::Pressed;
    // Moves only when the state flips, so repeated refreshes do not add up and each rise cancels
    // one sinking.
    if (sinking && std::exchange(m_sunk, sunk) != sunk) {
        sinking->SetAnchoredPosition(sinking->AnchoredPosition() + Vec2(0, sunk ? -sinkDepth : sinkDepth));
    }
    OnLookChanged(look);
}

}  // namespace engine
