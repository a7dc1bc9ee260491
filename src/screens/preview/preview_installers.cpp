/*
 * Fastens preview pieces to a character's bones or changes its skin. InstallToTarget comes first
 * and once, since it attaches the object and remembers what later calls need; after that
 * SetActiveOnTarget shows and hides it. Weapons also drive the character's animation, both when
 * installed and when shown again.
 */
#include "screens/preview/preview_installers.hpp"

#include "ragdoll/looks/bones.hpp"

namespace game {
namespace {

/// False if the target has no such bone.
bool TryAttach(SceneObject& object, const SceneObject& target, const std::string& boneId, Vec2 localPosition) {
    const Ref<SceneObject> bone = target.GetInChildren<BoneManager>(true)->GetBoneTransform(boneId);
    // Without the bone the object is left with no parent, not under the target.
    object.SetParent(bone ? &*bone : nullptr, false);
    // The local values are set after the parent, so they count from the bone: the given offset,
    // with no scale or turn of its own.
    object.transform.SetLocalPosition(Vec3(localPosition, 0));
    object.transform.SetLocalScale(1);
    object.transform.SetLocalAngle(0);
    return static_cast<bool>(bone);
}

void Attach(SceneObject& object, const SceneObject& target, const std::string& boneId, Vec2 localPosition) {
    if (!TryAttach(object, target, boneId, localPosition)) Log::Error("Bone null: " + boneId);
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const auto& object : objects) object->SetActive(active);
}

}  // namespace

void AnimatedPreviewInstaller::SetActiveOnTarget(SceneObject& /*target*/, bool active) {
    // Switches the listed pieces, not the installer's own object.
    SetAllActive(listActive, active);
    if (active) PlayAnimation();
}

void AnimatedPreviewInstaller::PlayAnimation() const {
    SkeletalUIHelper& helper = *m_target->GetInChildren<SkeletalUIHelper>(true);
    helper.SetAnimationClean(0, actionAnimName, false);
    // The idle is queued behind the action, with the action's length as its delay: for an action
    // of 0.8 seconds, 0.8. It must follow SetAnimationClean, which starts the track anew.
    helper.AddAnimation(0, idleAnimName, true, helper.FindAnimationDuration(actionAnimName));
}

void WeaponPreviewInstaller::InstallToTarget(SceneObject& target) {
    // PlayAnimation finds the skeleton through m_target, so this has to come first.
    m_target = target;
    Attach(GetObject(), target, boneId, localPosition);
    PlayAnimation();
}

void WeaponPreviewInstaller_TwoBone::InstallToTarget(SceneObject& target) {
    m_target = target;
    // The installer itself sits under the character, while its two pieces go to their bones.
    GetObject().SetParent(&target, false);
    Attach(*objForBone1, target, boneId1, localPosition1);
    Attach(*objForBone2, target, boneId2, localPosition2);
    PlayAnimation();
}

void WeaponPreviewInstaller_WithDelayActive::InstallToTarget(SceneObject& target) {
    WeaponPreviewInstaller::InstallToTarget(target);
    RestartTimer();
}

void WeaponPreviewInstaller_WithDelayActive::SetActiveOnTarget(SceneObject& target, bool active) {
    // The base shows its pieces first, so a piece that is in both lists is hidden again by the
    // timer.
    WeaponPreviewInstaller::SetActiveOnTarget(target, active);
    if (active) RestartTimer();
}

void WeaponPreviewInstaller_WithDelayActive::RestartTimer() {
    // An old timer would show the pieces too early. With a delay of 0.5 seconds and a restart at
    // 0.3, it would end at 0.5 instead of 0.8.
    m_crTimerDelay.Stop();
    // It has to outlast a view that closes, or is not open yet, or the pieces would stay hidden.
    m_crTimerDelay = engine::StartAsync(this, TimerDelay());
}

Routine WeaponPreviewInstaller_WithDelayActive::TimerDelay() {
    SetAllActive(listDelayActive, false);
    co_await engine::RealSeconds(delayTime);
    SetAllActive(listDelayActive, true);
}

void SkinPreviewInstaller_FullBody::InstallToTarget(SceneObject& target) {
    // Kept for SetActiveOnTarget, which puts the costume on again without searching.
    m_skeletalUIHelper = target.GetInChildren<SkeletalUIHelper>(true);
    m_skeletalUIHelper->SetSkinClean(skeletalSkinName);
    GetObject().SetParent(&target, false);
}

void SkinPreviewInstaller_FullBody::SetActiveOnTarget(SceneObject& /*target*/, bool active) {
    // Needed on each showing, because the previewer has gone back to its default skin in between.
    if (active) m_skeletalUIHelper->SetSkinClean(skeletalSkinName);
}

void SkinPreviewInstaller_Head::InstallToTarget(SceneObject& target) {
    // Unlike the weapons, a missing bone is not logged here.
    TryAttach(GetObject(), target, boneId, localPosition);
}

}  // namespace game
