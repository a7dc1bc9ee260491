/*
 * Reads WAV files below the audio folder through SDL, and lists the names under which Load finds
 * them.
 */
#include "engine/sound/sound_clip.hpp"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "engine/assets/assets.hpp"

namespace engine {
namespace {

constexpr const char* kFolder = "audio";

}  // namespace

SoundClip SoundClip::Load(const std::string& name) {
    const std::string path = std::string(kFolder) + "/" + name + ".wav";
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(Assets::Locate(path).c_str(), &format, &bytes, &size)) throw AssetError(path, SDL_GetError());
    // Frees SDL's buffer on each way out, also when the check below throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);
    // The samples are copied without conversion, so other formats are refused. An empty clip would
    // make SoundManager take a remainder by zero when looping.
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != kSampleRate || size == 0) {
        throw AssetError(path, "it is empty, or not 16-bit mono at 44.1 kHz");
    }

    // The size is in bytes: 88200 bytes make 44100 samples, or one second.
    SoundClip clip{std::vector<std::int16_t>(size / sizeof(std::int16_t))};
    std::memcpy(clip.samples.data(), bytes, clip.samples.size() * sizeof(std::int16_t));
    return clip;
}

std::vector<std::string> SoundClip::AllNames() {
    const std::filesystem::path folder = Assets::Locate(kFolder);
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".wav") continue;
        // Turns "battle/hit.wav" into "battle/hit", as Load expects.
        names.push_back(file.path().lexically_relative(folder).replace_extension().string());
    }
    return names;
}

}  // namespace engine
