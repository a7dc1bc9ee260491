#pragma once

#include <string>
#include <vector>

#include "screens/preview/skeletal_ui_helper.hpp"

namespace game {

/// Puts one skin or weapon on a previewed character, which has a BoneManager and a SkeletalUIHelper in or below it.
class PreviewInstaller : public Component {
public:
    virtual void InstallToTarget(SceneObject& target) = 0;
    virtual void SetActiveOnTarget(SceneObject& target, bool active) = 0;
};

/// What the weapons' installers share: whenever one is shown, the character acts once and then idles.
class AnimatedPreviewInstaller : public PreviewInstaller {
public:
    std::string idleAnimName;
    std::string actionAnimName;
    std::vector<Ref<SceneObject>> listActive;

    void SetActiveOnTarget(SceneObject& target, bool active) override;

protected:
    void PlayAnimation() const;

    Ref<SceneObject> m_target;
};

/// A weapon in one hand.
class WeaponPreviewInstaller : public AnimatedPreviewInstaller {
public:
    std::string boneId = "r_weapon";
    Vec2 localPosition{0};

    void InstallToTarget(SceneObject& target) override;
};

/// A weapon with a piece in each hand.
class WeaponPreviewInstaller_TwoBone final : public AnimatedPreviewInstaller {
public:
    Ref<SceneObject> objForBone1;
    std::string boneId1 = "r_weapon";
    Vec2 localPosition1{0};
    Ref<SceneObject> objForBone2;
    std::string boneId2 = "l_weapon";
    Vec2 localPosition2{0};

    void InstallToTarget(SceneObject& target) override;
};

/// A weapon with pieces that appear a moment after the rest.
class WeaponPreviewInstaller_WithDelayActive final : public WeaponPreviewInstaller {
public:
    float delayTime = 0.5f;  ///< Seconds of real time.
    std::vector<Ref<SceneObject>> listDelayActive;

    void InstallToTarget(SceneObject& target) override;
    void SetActiveOnTarget(SceneObject& target, bool active) override;

private:
    void RestartTimer();
    Routine TimerDelay();

    RoutineHandle m_crTimerDelay;
};

/// A whole costume: a skin of the skeleton.
class SkinPreviewInstaller_FullBody final : public PreviewInstaller {
public:
    std::string skeletalSkinName;

    void InstallToTarget(SceneObject& target) override;
    /// Taking it off is left to the previewer.
    void SetActiveOnTarget(SceneObject& target, bool active) override;

private:
    Ref<SkeletalUIHelper> m_skeletalUIHelper;
};

/// Headgear.
class SkinPreviewInstaller_Head final : public PreviewInstaller {
public:
    std::string boneId = "head";
    Vec2 localPosition{0};

    void InstallToTarget(SceneObject& target) override;
    void SetActiveOnTarget(SceneObject& /*target*/, bool active) override { GetObject().SetActive(active); }
};

}  // namespace game
