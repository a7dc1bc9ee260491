#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/renderer.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace engine {

/// A figure of sprites on bones, with named skins and tracks of animations. Its bones are scene objects below its own,
/// so anything can be hung on them. Every name that the skeleton lacks throws.
class Skeleton : public Renderer {
public:
    using Renderer::Renderer;

    Color color;  ///< Tints the fills. Its alpha fades the whole figure.
    bool realTime = false;
    float mixDuration = 0.12f;  ///< Seconds in which one animation gives way to the next.

    /// Makes the bones, in the setup pose, and puts the first skin on. Call it once, before anything else.
    void Load(const std::string& path);
    const SkeletonData& Data() const { return *m_data; }

    SceneObject& Bone(std::string_view name) const;
    /// From now on the bone lies and turns as the target does, whatever is played.
    void PinBone(std::string_view name, SceneObject& target);
    /// Paints the fills on that bone in one colour, in place of the skin's and the tint; none puts those back.
    void SetBoneColor(std::string_view name, std::optional<Color> boneColor);

    void SetSkin(std::string_view name);
    const std::string& SkinName() const { return m_skinName; }
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    /// Replaces what plays and waits on the track. Where tracks move the same thing, the higher one wins.
    void SetAnimation(int track, std::string_view name, bool loop);
    /// Starts `delay` seconds after the start of the one before it; with no delay, when that has played through once.
    void AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTrack(int track);
    /// Empty for an empty track.
    std::string CurrentAnimation(int track) const;

    /// Advances the tracks and applies them. It is called once a frame while enabled.
    void Update(float seconds);
    /// Poses the bones and slots as the tracks stand.
    void Apply();

    /// It draws itself in the world, unless a SkeletonGraphic on its object does this for it.
    void Paint(Painter& painter, Color tint) const;
    /// One slot alone, with its outline.
    void PaintSlot(Painter& painter, Color tint, std::string_view name) const;

private:
    using Pose = SkeletonData::Pose;

    struct BoneState {
        Ref<SceneObject> object;
        Pose pose;
        Pose mixedFrom;
        Ref<SceneObject> pin;
        std::optional<Color> color;
    };

    struct Entry {
        const SkeletonData::Animation* animation;
        bool loop;
        float delay = 0;
    };

    struct Track {
        std::deque<Entry> entries;  ///< The first one plays.
        float time = 0;
    };

    void OnAnimate() override;
    void OnAfterFrame() override { FollowPins(); }
    void Draw(Painter& painter) override;

    void BeginMix();
    void Advance(Track& track, float seconds);
    void Sample(const Track& track);
    void PlaceBones();
    void FollowPins();
    void PaintSlots(Painter& painter, Color tint, std::size_t first, std::size_t end) const;

    const SkeletonData* m_data = nullptr;
    const SkeletonData::Skin* m_skin = nullptr;
    std::string m_skinName;
    std::vector<BoneState> m_bones;
    std::vector<float> m_slotAlphas;
    std::map<int, Track> m_tracks;
    float m_mixLeft = 0;
};

}  // namespace engine
