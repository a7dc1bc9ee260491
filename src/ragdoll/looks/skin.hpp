#pragma once

#include <string>

#include "ragdoll/body/ragdoll_part_manager.hpp"

namespace game {

/// What a fighter wears.
class Skin : public Component {
public:
    virtual void SetupToRagdoll(RagdollPartManager& ragdollPartManager) = 0;
};

/// An object fixed to one body part.
class SkinSimple final : public Skin {
public:
    Vec2 localPointInPart{0};
    float localRotationInPart = 0;
    std::string partIdIsParent;

    /// Throws, and changes nothing, unless the fighter has that part.
    void SetupToRagdoll(RagdollPartManager& ragdollPartManager) override;
};

/// A named skin of the fighter's skeleton, drawn in place of the parts' sprites.
class SkinSkeletal final : public Skin {
public:
    std::string skeletalSkinName;

    void SetupToRagdoll(RagdollPartManager& ragdollPartManager) override;
};

/// Dresses the fighter on its object.
class SkinManager final : public Component {
public:
    Ref<Skin> currentSkin;  ///< Applied, again, at the first run.

    const Ref<Skin>& CurrentSkin() const { return currentSkin; }
    /// An earlier skin is not taken off.
    void EquipSkin(Skin& skin);

private:
    void OnCreate() override { m_ragdollPartManager = GetObject().Get<RagdollPartManager>(); }
    void OnStart() override;

    Ref<RagdollPartManager> m_ragdollPartManager;
};

}  // namespace game
