/*
 * Applies changes to an object's direct children and turns objects to face a side or a direction.
 * The bulk changes hand a small action to Foreach, while shuffling and counting go through child
 * indices. Facing is judged by the sign of the right axis's x.
 */
#include "core/util/transform_extension.hpp"

namespace game::TransformExtension {
namespace {

float OffsetX(const SceneObject& from, const SceneObject& to) {
    return to.transform.Position().x - from.transform.Position().x;
}

}  // namespace

void DestroyAllChild(SceneObject& trans) {
    Foreach(trans, [](int, SceneObject& child) { child.Destroy(); });
}

void DestroyAllChildImmediate(SceneObject& trans) {
    Foreach(trans, [](int, SceneObject& child) { child.DestroyNow(); });
}

void SetActiveAllChild(SceneObject& trans, bool value) {
    SetActiveChild(trans, value, 0);
}

void SetActiveChild(SceneObject& trans, bool value, int number) {
    Foreach(trans, [=](int index, SceneObject& child) {
        if (number <= 0 || index < number) child.SetActive(value);
    });
}

void SetLocalScaleAllChild(SceneObject& trans, Vec3 value) {
    Foreach(trans, [value](int, SceneObject& child) { child.transform.SetLocalScale(value); });
}

void RandomChildSiblingIndex(SceneObject& trans) {
    const int count = trans.ChildCount();
    // Each move shifts the siblings in between, so one child may be moved twice and another not
    // picked at all.
    for (int index = 0; index < count; ++index) trans.Child(index).SetSiblingIndex(Random::Range(0, count));
}

int CountChildActiveSelf(const SceneObject& trans) {
    int count = 0;
    for (int index = 0; index < trans.ChildCount(); ++index) count += trans.Child(index).IsActiveSelf() ? 1 : 0;
    return count;
}

void Foreach(SceneObject& transform, const std::function<void(int, SceneObject&)>& action) {
    int index = 0;
    for (const Ref<SceneObject>& child : transform.Children()) {
        // The index advances only for children that still exist, so SetActiveChild's limit isn't
        // used up by empty references.
        if (child) action(index++, *child);
    }
}

void FlipX(SceneObject& trans) {
    trans.transform.SetRight(trans.transform.Right() * Vec3(-1, 1, 1));
}

void FlipY(SceneObject& trans) {
    trans.transform.Rotate({180, 0, 0});
}

bool IsXLookAt(const SceneObject& trans, const SceneObject& target) {
    // The product is positive when the offset and the right axis point the same way: a target 3 to
    // the left of a left-facing object gives -3 * -1 = 3. A target straight above or below counts
    // as faced.
    return OffsetX(trans, target) * trans.transform.Right().x >= 0;
}

void SetXLookAt(SceneObject& trans, const SceneObject& target) {
    trans.transform.SetRight(Vec2(OffsetX(trans, target), trans.transform.Right().y));
}

void RightLookAt2D(SceneObject& transform, Vec2 direction) {
    const float angle = engine::AngleOf(direction);
    const bool mirrored = transform.transform.Right().x < 0;
    // The half turn about x inverts y, so the angle is negated to compensate. Which side applies
    // depends on the facing before this call, not on the direction.
    transform.transform.SetLocalEulerAngles(mirrored ? Vec3(180, 0, -angle) : Vec3(0, 0, angle));
}

}  // namespace game::TransformExtension
