#pragma once

#include <string>

#include "engine/base/event.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

/// Base of the controls: it knows whether it is pressed, and shows that.
class Selectable : public Component, public PointerHandler {
public:
    enum class Look { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    template <class T>
    struct PerLook {
        T normal, highlighted, pressed, selected, disabled;

        const T& operator[](Look look) const {
            const T* all[]{&normal, &highlighted, &pressed, &selected, &disabled};
            return *all[static_cast<int>(look)];
        }
    };

    Ref<Image> image;  ///< What the transition changes.
    Transition transition = Transition::ColorTint;
    PerLook<Color> colors{.pressed = Color::Hex(0xe0e0e0), .disabled = Color::Hex(0xa0a0a0)};
    /// An empty one stands for the normal one, which is the image's own if it is empty too.
    PerLook<Sprite> sprites;
    /// For the Animator on its object.
    PerLook<std::string> triggers{"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};

    /// Moves down by sinkDepth while it is pressed, whatever the transition.
    Ref<RectTransform> sinking;
    float sinkDepth = 0;

    /// A finger has gone down on it while it answers.
    Event<> onPressed;

    /// Its own flag.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Whether it answers: it is enabled, and neither its flag nor an alpha group forbids it.
    bool IsInteractable() const;

    /// Applies the transition.
    void ShowLook(Look look);
    void ResetTriggers();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Called when the pointer or the interactable flag may have changed the look. It never asks for Selected.
    virtual void OnLookChanged(Look look) { ShowLook(look); }

private:
    void RefreshLook();

    Sprite m_ownSprite;  ///< The image's, while another is swapped in.
    bool m_interactable = true;
    bool m_down = false;
    bool m_inside = false;
    bool m_sunk = false;
};

}  // namespace engine
