#pragma once

#include "core/prelude.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/sound/sound_entry.hpp"

namespace game {

/// Something that a fighter can pick up.
class Collectable {
public:
    virtual ~Collectable() = default;

    /// False if it has been taken already.
    virtual bool Collect(SceneObject& target) = 0;
};

/// A collectable that vanishes and leaves a sparkle behind.
class PickupItem : public Component, public Collectable {
public:
    Ref<engine::ParticleSystem> onPickVfx;
    engine::SoundEntry onPickSfx;

    bool Collect(SceneObject& target) override;
};

class CoinItem final : public PickupItem {
public:
    int value = 10;
};

class KeyPrizeItem final : public PickupItem {};

}  // namespace game
