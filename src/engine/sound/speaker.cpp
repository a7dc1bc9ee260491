#include "engine/sound/speaker.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.hpp"

namespace engine {
namespace {

constexpr int kBufferSamples = 512;  // 12 ms, so that a hit is heard when it is seen.

void Fill(void* voices, Uint8* buffer, int bytes) {
    static_cast<Voices*>(voices)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

void CloseAudio() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    constexpr int kConvertToAnyDevice = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(SoundClip::kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, kConvertToAnyDevice) !=
            0) {
        Log::Info(std::string("Playing without sound: ") + SDL_GetError());
        CloseAudio();
        return nullptr;
    }
    std::unique_ptr<Speaker> speaker(new Speaker);
    Mix_HookMusic(Fill, &speaker->voices);
    return speaker;
}

Speaker::~Speaker() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    CloseAudio();
}

}  // namespace engine
