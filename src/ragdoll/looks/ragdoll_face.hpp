#pragma once

#include "engine/draw/sprite_renderer.hpp"
#include "ragdoll/damage/character_hp.hpp"

namespace game {

/// A fighter's eyes, which wince at a hit and close for good.
class RagdollFace final : public Component {
public:
    Ref<CharacterHp> characterHp;
    Ref<engine::SpriteRenderer> eyes;
    engine::Sprite calm;
    engine::Sprite hurt;
    engine::Sprite dead;
    float winceSeconds = 0.5f;

private:
    void OnStart() override { characterHp->onCurrentHpChanged.Add(this, &RagdollFace::React); }

    void React(float maxHp, float currentHp);
    Routine Wince();
};

}  // namespace game
