#pragma once

#include "content/kit/kit.hpp"
#include "ui/views/view_anim.hpp"

// What the setup views and the shop have in common.
namespace game {

inline constexpr const char* kRandomMapArt = "art/setup/map_random.svg";

/// Makes `root` a full-screen view on a sunburst, with a button "Close" in its corner.
ViewAnim& StageScreen(SceneObject& root, Vec2 raysCenter, int order = kit::Order::Screen);

/// A container for an icon previewer's skins or weapons, which follows `onChanged` with a sign for a random one.
SceneObject& AddIconSlot(SceneObject& parent, const char* noun, float size, Event<std::string>& onChanged);

/// An outlined dot, to be given a colour.
engine::Image& ColorDot(SceneObject& parent, float size);

}  // namespace game
