/*
 * Starts the mountain's growth and its end together: with the defaults it grows for 2 seconds and
 * then stands at full size for 3.
 */
#include "ragdoll/weapons/ice_cream/ice_mountain.hpp"

#include "engine/sound/sound_manager.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void IceMountain::StartScale() const {
    GetTransform().SetLocalScale(0);
    GetTransform().SetAngle(0);
    engine::Tween::Scale(GetObject(), iceMountainScale, iceMountainScaleDuration);
    GetObject().DestroyAfter(destroyAfterScale);
    engine::SoundManager::Play(startScaleSfx);
}

}  // namespace game
