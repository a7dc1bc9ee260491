#include "core/components/transform_follow.hpp"

namespace game {

void CopyPositionToAnother::DoUpdate() const {
    copyTo->transform.SetPosition(GetTransform().TransformPoint(Vec3(localOffset, 0)));
}

void CopyRotationToAnother::DoUpdate() {
    eulerAngles.z = GetTransform().EulerAngles().z + offsetZ;
    copyTo->transform.SetAngle(eulerAngles.z);
}

void CopyRotationTo2Another::DoUpdate() {
    CopyRotationToAnother::DoUpdate();
    copyTo2->transform.SetAngle(eulerAngles.z);
}

void CopyRotationFromAnother::OnFrame() {
    // The turn about z comes first among the Euler angles, so adding to it is a turn in the source's own frame.
    GetTransform().SetRotation(copyFrom->transform.Rotation() * engine::FromAngle(offsetZ));
}

void CopyPositionAndRotationToAnotherUpdater::UpdateIf(UpdateType now) const {
    if (now != updateType) return;
    for (const auto& copier : listCopyPositionToAnother) copier->DoUpdate();
    for (const auto& copier : listCopyRotationToAnother) copier->DoUpdate();
}

}  // namespace game
