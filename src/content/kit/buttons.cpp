/*
 * Assembles buttons in layers: a node with the pressable control, a face below it that sinks, and
 * the icon and caption on that face. MakePressable ties the face to the control, and FaceOf and
 * Lift read what it has set, so contents can be added only after it has run.
 */
#include "content/kit/buttons.hpp"

#include "content/kit/kit.hpp"
#include "engine/sound/sound_manager.hpp"
#include "ui/views/back_key_button.hpp"

namespace game::kit {
namespace {

constexpr float kSinkDepth = 9;

/// How far the middle of a slab's top lies above that of the whole slab.
float Lift(const engine::Selectable& control) {
    // Card scales the border with the slab's size, and the lift goes with it: 9 for a slab 156
    // high, 7.875 for a square one of 126.
    return 9 * control.image->borderScale;
}

void AddCaption(engine::Button& button, const std::string& key, float left) {
    const float height = RectTransform::Of(button).Size().y;
    // A bottom margin of twice the lift raises the middle of the text's area by the lift. On a
    // button 156 high the text size is 75 and the margin 18.
    Stretch(Text(FaceOf(button), key, std::round(0.48f * height)),
            {.left = left, .bottom = 2 * Lift(button), .right = 0.16f * height});
}

}  // namespace

engine::Button& Button(SceneObject& parent, const std::string& key, Tone tone, Vec2 size) {
    engine::Button& button = BlankButton(parent, key, tone, size);
    AddCaption(button, key, 0.16f * size.y);
    return button;
}

engine::Button& Button(SceneObject& parent, const std::string& key, std::string_view icon, Tone tone, Vec2 size) {
    engine::Button& button = BlankButton(parent, key, tone, size);
    Place(Icon(FaceOf(button), icon, 0.64f * size.y), Anchor::Left, {0.2f * size.y, Lift(button)});
    // The icon ends at 0.2 + 0.64 = 0.84 of the height, so the caption starts 0.04 after it.
    AddCaption(button, key, 0.88f * size.y);
    return button;
}

engine::Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, Tone tone, float size) {
    engine::Button& button = BlankButton(parent, std::move(name), tone, Vec2(size));
    Place(Icon(FaceOf(button), icon, 0.66f * size), Anchor::Center, {0, Lift(button)});
    return button;
}

engine::Button& BareButton(SceneObject& parent, std::string name, std::string_view icon, float size) {
    auto& button = Node(parent, std::move(name), Vec2(size)).Add<engine::Button>();
    MakePressable(button, Icon(button.GetObject(), icon, size));
    return button;
}

engine::Button& BlankButton(SceneObject& parent, std::string name, Tone tone, Vec2 size) {
    auto& button = Node(parent, std::move(name), size).Add<engine::Button>();
    Dress(button, tone);
    return button;
}

void Dress(engine::Selectable& control, Tone tone) {
    // Card works out its border scale from the size it is given, so the control must have its size
    // by now; stretching the card does not redo that.
    MakePressable(control, Stretch(Card(control.GetObject(), tone, RectTransform::Of(control).Size())));
}

void MakePressable(engine::Selectable& control, engine::Image& face) {
    face.GetObject().name = "Face";
    control.image = face;
    control.sinking = RectTransform::Of(face);
    control.sinkDepth = kSinkDepth;
    ClickWhenPressed(control);
}

void ClickWhenPressed(engine::Selectable& control) {
    control.onPressed.Add(control,
                          [] { engine::SoundManager::Play({.clip = "ui/click", .group = engine::SoundGroup::Ui}); });
}

engine::Button& OnBackKey(engine::Button& button) {
    button.GetObject().Add<BackKeyButton>();
    return button;
}

SceneObject& FaceOf(const engine::Selectable& control) {
    return control.sinking->GetObject();
}

// The control must hold a label, since the result is dereferenced; IconButton and BareButton add
// none.
engine::Label& LabelOf(const engine::Selectable& control) {
    return *control.GetObject().GetInChildren<engine::Label>(true);
}

}  // namespace game::kit
