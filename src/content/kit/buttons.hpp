#pragma once

#include <string>
#include <string_view>

#include "content/kit/panels.hpp"
#include "engine/ui/button.hpp"

// Buttons sink and click when pressed. Their object's name is what a playtest script taps, beside their text.
namespace game::kit {

inline constexpr Vec2 kButtonSize{620, 156};

/// With the text of a language key, which also names its object.
engine::Button& Button(SceneObject& parent, const std::string& key, Tone tone, Vec2 size = kButtonSize);
/// With an icon before the text.
engine::Button& Button(SceneObject& parent, const std::string& key, std::string_view icon, Tone tone,
                       Vec2 size = kButtonSize);
engine::Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, Tone tone = Grape,
                           float size = 126);
/// Only the icon, as the arrows beside a carousel are.
engine::Button& BareButton(SceneObject& parent, std::string name, std::string_view icon, float size = 120);
/// An empty slab. Put its contents on FaceOf it.
engine::Button& BlankButton(SceneObject& parent, std::string name, Tone tone, Vec2 size);

/// Makes a slab of any kind of control, on an object that has its size already.
void Dress(engine::Selectable& control, Tone tone);
/// Makes a control sink and click, with `face` as what sinks.
void MakePressable(engine::Selectable& control, engine::Image& face);
void ClickWhenPressed(engine::Selectable& control);
/// Lets the back key press it while a finger could.
engine::Button& OnBackKey(engine::Button& button);

/// What sinks with the button.
SceneObject& FaceOf(const engine::Selectable& control);
engine::Label& LabelOf(const engine::Selectable& control);

}  // namespace game::kit
