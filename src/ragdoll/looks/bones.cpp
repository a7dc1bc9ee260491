/*
 * Looks bones up by lower-cased id in a map built from listBone on first need, and moves followers
 * to their target. A lookup builds the map itself, so it also works before OnStart.
 */
#include "ragdoll/looks/bones.hpp"

#include <stdexcept>

#include "engine/base/strings.hpp"

namespace game {

Ref<SceneObject> BoneManager::GetBoneTransform(std::string_view id) {
    const Ref<BoneInfo> bone = GetBoneInfo(id);
    return bone ? &bone->GetObject() : nullptr;
}

Ref<BoneInfo> BoneManager::GetBoneInfo(std::string_view id) {
    CacheDictBoneIfNot();
    const auto found = m_dictBone.find(engine::ToLower(id));
    return found == m_dictBone.end() ? nullptr : found->second;
}

void BoneManager::CacheDictBoneIfNot() {
    // Once the map is filled, bones added to listBone later are not found.
    if (!m_dictBone.empty()) return;
    // Filled aside, so that a throw leaves the cache empty and the next call tries again.
    decltype(m_dictBone) bones;
    for (const auto& bone : listBone) {
        if (!bones.emplace(engine::ToLower(bone->id), bone).second) {
            throw std::invalid_argument("Two bones have the id " + bone->id);
        }
    }
    m_dictBone = std::move(bones);
}

void BoneFollower::FollowBone() const {
    if (followPosition) GetTransform().SetPosition(boneTarget->transform.Position());
    if (followRotation) GetTransform().SetRotation(boneTarget->transform.Rotation());
}

}  // namespace game
