#include "battle/pickups/collectables.hpp"

#include "engine/sound/sound_manager.hpp"

namespace game {

bool PickupItem::Collect(SceneObject& /*target*/) {
    // It stays in the scene until the frame ends, where a second collector may touch it.
    if (IsDoomed()) return false;
    SceneObject& sparkle = onPickVfx->GetObject();
    sparkle.SetParent(nullptr);
    onPickVfx->Play();
    engine::SoundManager::Play(onPickSfx);
    GetObject().Destroy();
    sparkle.DestroyAfter(1);
    return true;
}

}  // namespace game
