#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/math.hpp"
#include "engine/draw/sprite.hpp"

namespace engine {

/// What all figures of one kind share, read once from a JSON asset. The format is in docs/skeletons.md.
struct SkeletonData {
    /// Against the parent bone.
    struct Pose {
        Vec2 position;
        float angle = 0;
        float scale = 1;
    };

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  ///< Comes earlier in the list.
        Pose setup;
    };

    struct Slot {
        std::string name;
        std::size_t bone;
    };

    /// What a skin shows in a slot. Any of the three sprites may be missing.
    struct Attachment {
        Sprite outline;  ///< Behind every fill of the figure.
        Sprite fill;     ///< Takes `color` and the figure's tint.
        Sprite detail;   ///< Over its fill, in its own colours.
        Color color;
        Affine placement;
    };
    /// One attachment for each slot.
    using Skin = std::vector<Attachment>;

    /// One value of a bone or a slot over time.
    struct Timeline {
        enum class Channel { X, Y, Angle, Scale, SlotAlpha };

        Channel channel;
        std::size_t target;
        std::vector<Vec2> keys;  ///< Seconds and value, in the order of time.

        float ValueAt(float time) const;
    };

    struct Animation {
        std::string name;
        float duration = 0;  ///< Seconds.
        std::vector<Timeline> timelines;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< From back to front.
    std::map<std::string, Skin, std::less<>> skins;
    std::string defaultSkin;
    std::vector<Animation> animations;

    /// Throws AssetError.
    static const SkeletonData& Load(const std::string& path);

    /// These throw for a name that the skeleton lacks.
    std::size_t BoneIndex(std::string_view name) const;
    std::size_t SlotIndex(std::string_view name) const;
    const Skin& FindSkin(std::string_view name) const;
    const Animation& FindAnimation(std::string_view name) const;
};

}  // namespace engine
