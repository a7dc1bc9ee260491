#pragma once

#include <istream>
#include <string>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Values that a setting passes through at even intervals. Empty if the setting is not used.
using Sweep = std::vector<double>;

/// One stroke of a layer, counted in the layer's steps.
struct Note {
    int start = 0;
    int steps = 1;
    Sweep pitch;  ///< Empty for the layer's own.
};

/// One instrument and what it plays. assets/sounds/README.md explains the settings.
struct Layer {
    Wave wave = Wave::Sine;
    Sweep pitch{440}, lowpass, highpass, bandpass, index{2};
    double gain = 1, at = 0, step = 0.1, repeat = 1, transpose = 0;
    double length = 0, sweep = 0, attack = 0.002, decay = 0, sustain = 0, release = 0.01;
    double duty = 0.5, detune = 0, fm = 0, drive = 0, resonance = 0.707;
    double vibrato = 0, tremolo = 0, rate = 6, echo = 0, reverb = 0;

    std::vector<Note> notes;
    int steps = 0;  ///< Of all its notes and rests.
};

/// A sound as it is written down.
struct Recipe {
    double level = 0.7;
    double tempo = 60;
    double loop = 0;
    std::vector<Layer> layers;

    double Seconds(double beats) const { return beats * 60 / tempo; }
};

/// Throws std::runtime_error, which names the faulty line.
Recipe ReadRecipe(std::istream& text);

}  // namespace synth
