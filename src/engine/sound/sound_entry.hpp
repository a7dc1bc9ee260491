#pragma once

#include <string>

namespace engine {

/// Which of the AudioMixer's volumes a sound follows.
enum class SoundGroup { Music, Sfx, Ui };

/// Bounds between which a value is drawn each time that a sound is played.
struct SoundRange {
    float min = 1;
    float max = 1;

    float Draw() const;
};

/// What to play, and how: `{.clip = "battle/body_hit", .pitch = {0.9f, 1.1f}}`.
struct SoundEntry {
    std::string clip;  ///< The recipe's path below assets/sounds, without ".sound". Empty for no sound.
    SoundGroup group = SoundGroup::Sfx;
    SoundRange volume;
    SoundRange pitch;  ///< The speed: 2 is an octave higher and half as long.
    bool loop = false;
};

}  // namespace engine
