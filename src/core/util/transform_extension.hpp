#pragma once

#include <functional>

#include "core/prelude.hpp"

/// An object's direct children, and the way it faces.
namespace game::TransformExtension {

void DestroyAllChild(SceneObject& trans);
void DestroyAllChildImmediate(SceneObject& trans);
void SetActiveAllChild(SceneObject& trans, bool value);
/// The first `number` children, or all for 0 or less.
void SetActiveChild(SceneObject& trans, bool value, int number);
void SetLocalScaleAllChild(SceneObject& trans, Vec3 value);
void RandomChildSiblingIndex(SceneObject& trans);
int CountChildActiveSelf(const SceneObject& trans);
void Foreach(SceneObject& transform, const std::function<void(int index, SceneObject& child)>& action);

void FlipX(SceneObject& trans);
/// Turns it upside down, keeping the way it faces.
void FlipY(SceneObject& trans);
bool IsXLookAt(const SceneObject& trans, const SceneObject& target);
void SetXLookAt(SceneObject& trans, const SceneObject& target);
/// Points the right axis along the direction. An object that faces left stays mirrored.
void RightLookAt2D(SceneObject& transform, Vec2 direction);

}  // namespace game::TransformExtension
