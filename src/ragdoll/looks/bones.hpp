#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.hpp"

namespace game {

namespace BoneIdLibrary {

inline constexpr const char* head = "head";

}  // namespace BoneIdLibrary

/// Names its object as a bone.
class BoneInfo final : public Component {
public:
    std::string id;
};

/// Finds bones by id, whatever its letter case.
class BoneManager final : public Component {
public:
    std::vector<Ref<BoneInfo>> listBone;

    /// These are empty if there is no such bone.
    Ref<SceneObject> GetBoneTransform(std::string_view id);
    Ref<BoneInfo> GetBoneInfo(std::string_view id);
    /// Throws if two bones share an id.
    void CacheDictBoneIfNot();

private:
    void OnStart() override { CacheDictBoneIfNot(); }

    std::map<std::string, Ref<BoneInfo>> m_dictBone;
};

/// Keeps its object on a bone.
class BoneFollower final : public Component {
public:
    Ref<SceneObject> boneTarget;
    bool followPosition = true;
    bool followRotation = true;

    void FollowBone() const;

private:
    void OnFrame() override { FollowBone(); }
};

}  // namespace game
