#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"

namespace game {

class Joystick;
class RagdollPartManager;

/// Turns a choice of skin, colour and weapon into a live fighter, and returns its root for the caller to place.
/// An empty skin or colour id keeps the template's own; an empty weapon id is a random one that the player may use.
class RagdollBuilder final : public Component {
public:
    std::vector<Template> listVariant;

    /// The variant that the game's settings choose.
    const Template& ragdollCharacterPrefab() const;

    SceneObject& BuildRagdollPlayer(int playerIndex, const std::string& skinId, const std::string& colorId,
                                    const std::string& weaponId, Joystick& joystick, Color hpFillColor) const;
    /// Levels run from 1 to 9.
    SceneObject& BuildRagdollAI(int cpuLevel, const std::string& skinId, const std::string& colorId,
                                const std::string& weaponId, Ref<RagdollPartManager> target, Color hpFillColor) const;
    SceneObject& BuildRagdollAI_Random(int cpuLevel, Ref<RagdollPartManager> target, Color hpFillColor) const;
};

}  // namespace game
