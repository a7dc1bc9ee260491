/*
 * Plays keyed animations on a tree of scene objects and paints sprites on them. An update advances
 * the tracks, lays down the setup pose, samples the front animation of each track over it, blends
 * in the pose saved when the mix began, and writes the result to the bone objects. Pinned bones
 * move to their targets last. Painting reads the objects' transforms, not the stored poses.
 * m_bones and m_slotAlphas run parallel to the data's bones and slots, so one index serves both.
 */
#include "engine/skeleton/skeleton.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/time/time.hpp"

namespace engine {

void Skeleton::Load(const std::string& path) {
    m_data = &SkeletonData::Load(path);
    for (const SkeletonData::Bone& bone : m_data->bones) {
        // A parent comes earlier in the data than its children, so its object already exists here.
        SceneObject& parent = bone.parent ? *m_bones[*bone.parent].object : GetObject();
        m_bones.push_back({parent.AddChild(bone.name)});
    }
    SetSkin(m_data->defaultSkin);
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

SceneObject& Skeleton::Bone(std::string_view name) const {
    return *m_bones[m_data->BoneIndex(name)].object;
}

void Skeleton::PinBone(std::string_view name, SceneObject& target) {
    // Only records the target; the bone moves at the next FollowPins.
    m_bones[m_data->BoneIndex(name)].pin = target;
}

void Skeleton::SetBoneColor(std::string_view name, std::optional<Color> boneColor) {
    m_bones[m_data->BoneIndex(name)].color = boneColor;
}

void Skeleton::SetSkin(std::string_view name) {
    // FindSkin throws before anything is assigned, so an unknown name leaves the old skin on.
    m_skin = &m_data->FindSkin(name);
    m_skinName = name;
}

void Skeleton::SetBonesToSetupPose() {
    for (std::size_t index = 0; index < m_bones.size(); ++index) m_bones[index].pose = m_data->bones[index].setup;
    // Ends a mix under way, so that the next Apply doesn't blend the old pose back in.
    m_mixLeft = 0;
    PlaceBones();
}

void Skeleton::SetSlotsToSetupPose() {
    m_slotAlphas.assign(m_data->slots.size(), 1);
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    // Looked up first, so that an unknown name throws with the track untouched.
    const Entry entry{&m_data->FindAnimation(name), loop};
    // On an empty track the animation starts without a mix of its own.
    if (m_tracks.contains(track)) BeginMix();
    m_tracks[track] = {{entry}};
}

void Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (!m_tracks.contains(track)) return SetAnimation(track, name, loop);
    auto& entries = m_tracks[track].entries;
    // Stored as the wait after the previous start: behind an animation of 0.8 seconds, a delay of
    // 0 becomes 0.8.
    entries.push_back({&m_data->FindAnimation(name), loop, delay > 0 ? delay : entries.back().animation->duration});
}

void Skeleton::ClearTrack(int track) {
    m_tracks.erase(track);
}

std::string Skeleton::CurrentAnimation(int track) const {
    const auto found = m_tracks.find(track);
    // A track in the map has at least one entry, as Advance never pops the last.
    return found == m_tracks.end() ? "" : found->second.entries.front().animation->name;
}

void Skeleton::Update(float seconds) {
    // Lowered before the tracks advance, so a mix that begins in this step starts at its full
    // length.
    m_mixLeft = std::max(m_mixLeft - seconds, 0.0f);
    for (auto& [index, track] : m_tracks) Advance(track, seconds);
    Apply();
}

void Skeleton::Apply() {
    if (!m_tracks.empty()) {
        // Timelines write only the channels they have keys for; without this reset the others
        // would keep values from earlier animations.
        for (std::size_t index = 0; index < m_bones.size(); ++index) m_bones[index].pose = m_data->bones[index].setup;
        SetSlotsToSetupPose();
        // The map goes from low to high tracks, so a higher one overwrites what a lower one set.
        for (const auto& [index, track] : m_tracks) Sample(track);

        // The weight of the saved pose: with 0.03 of 0.12 seconds left it is 0.25. Slot alphas
        // aren't mixed and change at once.
        const float old = InverseLerp(0, mixDuration, m_mixLeft);
        for (BoneState& bone : m_bones) {
            bone.pose = {Lerp(bone.pose.position, bone.mixedFrom.position, old),
                         LerpAngle(bone.pose.angle, bone.mixedFrom.angle, old),
                         Lerp(bone.pose.scale, bone.mixedFrom.scale, old)};
        }
        PlaceBones();
    }
    // Comes after PlaceBones, which would otherwise put pinned bones back in their animated
    // places.
    FollowPins();
}

void Skeleton::OnAnimate() {
    if (!m_tracks.empty()) Update(realTime ? Time::RealDelta() : Time::Delta());
}

void Skeleton::BeginMix() {
    // Apply stores the blended pose, so a mix that interrupts another goes on from the pose last
    // reached.
    for (BoneState& bone : m_bones) bone.mixedFrom = bone.pose;
    m_mixLeft = mixDuration;
}

void Skeleton::Advance(Track& track, float seconds) {
    track.time += seconds;
    while (track.entries.size() > 1 && track.time >= track.entries[1].delay) {
        track.entries.pop_front();
        // The front is now the new entry. The surplus carries over: at 0.55 with a delay of 0.5,
        // it starts at 0.05.
        track.time -= track.entries.front().delay;
        BeginMix();
    }
}

void Skeleton::Sample(const Track& track) {
    using enum SkeletonData::Timeline::Channel;
    const Entry& entry = track.entries.front();
    const float duration = entry.animation->duration;
    // A loop of 1 second samples 2.5 as 0.5. The check on the duration avoids a remainder by zero.
    // Without a loop, time runs past the end and the last key holds.
    const float time = entry.loop && duration > 0 ? std::fmod(track.time, duration) : track.time;
    for (const SkeletonData::Timeline& timeline : entry.animation->timelines) {
        const float value = timeline.ValueAt(time);
        if (timeline.channel == SlotAlpha) {
            m_slotAlphas[timeline.target] = value;
            continue;
        }
        // Position and angle keys are added to the setup and scale keys multiply it: a setup scale
        // of 0.5 with a key of 1.2 gives 0.6.
        const Pose& setup = m_data->bones[timeline.target].setup;
        Pose& pose = m_bones[timeline.target].pose;
        if (timeline.channel == X) pose.position.x = setup.position.x + value;
        if (timeline.channel == Y) pose.position.y = setup.position.y + value;
        if (timeline.channel == Angle) pose.angle = setup.angle + value;
        if (timeline.channel == Scale) pose.scale = setup.scale * value;
    }
}

void Skeleton::PlaceBones() {
    for (const BoneState& bone : m_bones) {
        Transform& transform = bone.object->transform;
        transform.SetLocalPosition(bone.pose.position);
        transform.SetLocalAngle(bone.pose.angle);
        transform.SetLocalScale(bone.pose.scale);
    }
}

void Skeleton::FollowPins() {
    // Parents come first, so moving a pinned parent can't drag an already placed child off its own
    // target.
    for (const BoneState& bone : m_bones) {
        if (!bone.pin) continue;
        bone.object->transform.SetPosition(bone.pin->transform.Position());
        bone.object->transform.SetRotation(bone.pin->transform.Rotation());
    }
}

void Skeleton::Draw(Painter& painter) {
    if (!GetObject().Get<SkeletonGraphic>()) Paint(painter, {});
}

void Skeleton::Paint(Painter& painter, Color tint) const {
    PaintSlots(painter, tint, 0, m_slotAlphas.size());
}

void Skeleton::PaintSlot(Painter& painter, Color tint, std::string_view name) const {
    const std::size_t slot = m_data->SlotIndex(name);
    PaintSlots(painter, tint, slot, slot + 1);
}

void Skeleton::PaintSlots(Painter& painter, Color tint, std::size_t first, std::size_t end) const {
    tint = tint * color;
    // All outlines go down before any fill, so no outline crosses a neighbouring part.
    for (const bool outlines : {true, false}) {
        for (std::size_t slot = first; slot < end; ++slot) {
            const SkeletonData::Attachment& attachment = (*m_skin)[slot];
            const BoneState& bone = m_bones[m_data->slots[slot].bone];
            const Affine placement = bone.object->transform.ToWorld() * attachment.placement;
            // Carries the opacity alone: a tint alpha of 0.5 on a slot at 0.5 gives 0.25.
            const Color fade = Color().WithAlpha(tint.a * m_slotAlphas[slot]);
            if (outlines) {
                painter.DrawSprite(attachment.outline, placement, fade);
            } else {
                // The tint's alpha is taken out here because the fade already holds it. A bone's
                // own colour replaces skin and tint, but still fades.
                const Color fill = bone.color.value_or(attachment.color * tint.WithAlpha(1));
                painter.DrawSprite(attachment.fill, placement, fill * fade);
                painter.DrawSprite(attachment.detail, placement, fade);
            }
        }
    }
}

}  // namespace engine
