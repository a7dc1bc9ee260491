/*
 * Reads skeletons from JSON into lists, keeps them by path, and looks things up by name or time.
 * Reading turns the names of bones and slots into indices, so each list must be filled before the
 * next one refers to it: bones, slots, then skins and animations. A name that can't be found
 * throws and ends the reading.
 */
#include "engine/skeleton/skeleton_data.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.hpp"
#include "engine/assets/json_values.hpp"
#include "engine/base/storage.hpp"

namespace engine {
namespace {

using nlohmann::json;
using Timeline = SkeletonData::Timeline;

// A std::map doesn't move its entries, so references from Load stay valid while other files are
// added.
struct Library {
    std::map<std::string, SkeletonData> files;
};

std::invalid_argument Missing(std::string_view kind, std::string_view name) {
    return std::invalid_argument(fmt::format("The skeleton has no {} \"{}\"", kind, name));
}

template <class T>
std::size_t IndexOf(const std::vector<T>& list, std::string_view kind, std::string_view name) {
    // Searches from the front, so the first of two equal names is the one found.
    const auto found = std::ranges::find(list, name, &T::name);
    if (found == list.end()) throw Missing(kind, name);
    return static_cast<std::size_t>(found - list.begin());
}

SkeletonData::Pose ReadPose(const json& entry) {
    // Each key may be left out; the angle is then 0 and the scale 1.
    return {entry.value("at", Vec2()), entry.value("angle", 0.0f), entry.value("scale", 1.0f)};
}

SkeletonData::Attachment ReadAttachment(const json& entry, const std::string& folder) {
    // An absent key gives a default Sprite, so an attachment can have a fill alone.
    const auto sprite = [&](const char* key) {
        return entry.contains(key) ? Sprite(folder + entry[key].get<std::string>()) : Sprite();
    };
    const SkeletonData::Pose pose = ReadPose(entry);
    return {sprite("outline"), sprite("fill"), sprite("detail"), entry.value("color", Color()),
            Affine::At(pose.position, pose.angle, Vec2(pose.scale))};
}

void ReadSkin(SkeletonData& data, const json& entry, const std::string& folder) {
    // Copies the base, which stays unchanged. The base must come earlier in the file, since only
    // skins already read can be found. Without one, each slot starts with a default attachment.
    SkeletonData::Skin skin = entry.contains("base") ? data.FindSkin(entry["base"].get<std::string>())
                                                     : SkeletonData::Skin(data.slots.size());
    // Recolours what was inherited. Slots listed below are read afterwards and take the colour of
    // their own entry, not this one.
    if (entry.contains("color")) {
        for (auto& attachment : skin) attachment.color = entry["color"].get<Color>();
    }
    for (const auto& [slot, attachment] : entry.at("slots").items()) {
        // Replaces the whole attachment, so a sprite left out here isn't taken from the base.
        skin[data.SlotIndex(slot)] = ReadAttachment(attachment, folder);
    }
    data.skins[entry.at("name")] = std::move(skin);
}

SkeletonData::Animation ReadAnimation(const SkeletonData& data, const std::string& name, const json& entry) {
    static const std::map<std::string, Timeline::Channel> kChannels{{"x", Timeline::Channel::X},
                                                                    {"y", Timeline::Channel::Y},
                                                                    {"angle", Timeline::Channel::Angle},
                                                                    {"scale", Timeline::Channel::Scale},
                                                                    {"alpha", Timeline::Channel::SlotAlpha}};
    SkeletonData::Animation animation{name};
    for (const auto& [target, channels] : entry.items()) {
        for (const auto& [channelName, keys] : channels.items()) {
            if (!kChannels.contains(channelName)) throw Missing("channel", channelName);
            const Timeline::Channel channel = kChannels.at(channelName);
            // Only alpha belongs to a slot; for the other channels the target is the name of a
            // bone.
            const bool ofSlot = channel == Timeline::Channel::SlotAlpha;
            Timeline timeline{channel, ofSlot ? data.SlotIndex(target) : data.BoneIndex(target),
                              keys.get<std::vector<Vec2>>()};
            // ValueAt needs at least one key and searches by halves, so the order matters. Equal
            // times are allowed and make the value jump.
            if (timeline.keys.empty() || !std::ranges::is_sorted(timeline.keys, {}, [](Vec2 key) { return key.x; })) {
                throw std::invalid_argument(fmt::format("\"{}\" needs keys in the order of time for {}", name, target));
            }
            // The latest key of all timelines sets the length: ends at 0.4 and 0.9 seconds give
            // 0.9.
            animation.duration = std::max(animation.duration, timeline.keys.back().x);
            animation.timelines.push_back(std::move(timeline));
        }
    }
    return animation;
}

SkeletonData Read(const json& file) {
    SkeletonData data;
    for (const json& bone : file.at("bones")) {
        std::optional<std::size_t> parent;
        // Searches only the bones read so far, so a parent listed later throws. This keeps parents
        // before children and rules out cycles.
        if (bone.contains("parent")) parent = data.BoneIndex(bone["parent"].get<std::string>());
        data.bones.push_back({bone.at("name"), parent, ReadPose(bone)});
    }
    for (const json& slot : file.at("slots")) {
        data.slots.push_back({slot.at("name"), data.BoneIndex(slot.at("bone").get<std::string>())});
    }
    for (const json& skin : file.at("skins")) ReadSkin(data, skin, file.value("folder", ""));
    // Kept by name because the map sorts the skins and loses which came first in the file.
    data.defaultSkin = file.at("skins").at(0).at("name");
    // Needs a variable of its own, as items() only refers to the object and doesn't keep it alive
    // for the loop.
    const json animations = file.value("animations", json::object());
    for (const auto& [name, entry] : animations.items()) data.animations.push_back(ReadAnimation(data, name, entry));
    return data;
}

}  // namespace

float Timeline::ValueAt(float time) const {
    // Finds the first key later than the time. Before the first key and after the last, the
    // nearest value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    const Vec2 previous = *(next - 1);
    // Eases in and out between keys: from 0 at 0 seconds to 10 at 1 second, the value at 0.25 is
    // about 1.56. The earlier key is at or before the time and the next after it, so the span is
    // never zero.
    return Lerp(previous.y, next->y, glm::smoothstep(previous.x, next->x, time));
}

const SkeletonData& SkeletonData::Load(const std::string& path) {
    auto& files = State<Library>().files;
    // Stored only once Read has finished, so a file that throws leaves no entry and is read again
    // next time.
    if (!files.contains(path)) Assets::ReadJson(path, [&](const json& file) { files.emplace(path, Read(file)); });
    return files.at(path);
}

std::size_t SkeletonData::BoneIndex(std::string_view name) const {
    return IndexOf(bones, "bone", name);
}

std::size_t SkeletonData::SlotIndex(std::string_view name) const {
    return IndexOf(slots, "slot", name);
}

const SkeletonData::Skin& SkeletonData::FindSkin(std::string_view name) const {
    const auto found = skins.find(name);
    if (found == skins.end()) throw Missing("skin", name);
    return found->second;
}

const SkeletonData::Animation& SkeletonData::FindAnimation(std::string_view name) const {
    return animations[IndexOf(animations, "animation", name)];
}

}  // namespace engine
