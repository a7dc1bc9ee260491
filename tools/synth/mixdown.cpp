/*
 * Mixes the layers of a recipe into one finished sound. Each layer is played as a pattern,
 * repeated, given its echoes and added to the mix, and a share of it may go to a single room that
 * all layers use. The sum then loses its offset, is folded into a loop if asked for, and is scaled
 * to the recipe's level. Scaling comes after folding, because overlapping tails change the peak.
 */
#include "mixdown.hpp"

#include <algorithm>
#include <stdexcept>

#include "instrument.hpp"

namespace synth {
namespace {

Samples PlayLayer(const Recipe& recipe, const Layer& layer, unsigned seed) {
    Samples pattern;
    const double step = recipe.Seconds(layer.step);
    for (const Note& note : layer.notes) {
        // A set length is in seconds and overrides the steps that the note spans.
        const double held = layer.length > 0 ? layer.length : note.steps * step;
        // Each note gets its own seed, so repeated noise strokes differ, yet a recipe gives the
        // same sound on each run.
        Add(pattern, PlayNote(layer, note.pitch.empty() ? layer.pitch : note.pitch, held, seed++),
            SampleCount(note.start * step), layer.gain);
    }
    Samples track;
    // Turns start at whole pattern lengths, whatever still rings: 8 steps of 0.25 s start at 0, 2
    // and 4 s. Working from the product keeps rounding errors from adding up.
    for (int turn = 0; turn < layer.repeat; ++turn) Add(track, pattern, SampleCount(turn * layer.steps * step), 1);
    return track;
}

Samples WithEchoes(const Samples& dry, double seconds) {
    constexpr int kEchoes = 4;
    constexpr double kFeedback = 0.3;
    Samples wet;
    // Echo 0 is the dry sound at full gain. The others follow at 0.3, 0.09, 0.027 and 0.0081.
    for (int echo = 0; echo <= kEchoes; ++echo) Add(wet, dry, SampleCount(echo * seconds), std::pow(kFeedback, echo));
    return wet;
}

/// A small room: parallel delays that feed back ever duller, then all-pass stages that smear them.
Samples Reverberation(Samples dry) {
    constexpr double kTailSeconds = 1.5;
    constexpr float kFeedback = 0.76f, kBrightness = 0.6f, kSmear = 0.6f;
    dry.resize(dry.size() + SampleCount(kTailSeconds));

    Samples wet;
    // The delays are primes, so their repeats seldom fall together.
    for (const std::size_t delay : {1087, 1259, 1433, 1601, 1747}) {
        Samples line(dry.size());
        float dulled = 0;
        for (std::size_t i = delay; i < line.size(); ++i) {
            dulled += (line[i - delay] - dulled) * kBrightness;
            line[i] = dry[i - delay] + dulled * kFeedback;
        }
        Add(wet, line, 0, 0.25);
    }
    for (const std::size_t delay : {499, 313, 127}) {
        // The stage needs its unchanged input as well as its own output, so it works from a copy.
        const Samples input = wet;
        for (std::size_t i = delay; i < wet.size(); ++i)
            wet[i] = input[i - delay] + kSmear * (wet[i - delay] - input[i]);
    }
    return wet;
}

/// Takes out what lies below hearing, which would only use up headroom.
void RemoveOffset(Samples& samples) {
    constexpr double kRate = 0.003;  // About 20 Hz.
    constexpr double kSettleSeconds = 0.1;
    // The added silence lets the offset die away, or the sound would end on a step.
    samples.resize(samples.size() + SampleCount(kSettleSeconds));
    double offset = 0;
    for (float& sample : samples) {
        offset += (sample - offset) * kRate;
        sample -= static_cast<float>(offset);
    }
}

/// What rings on past the end is laid over the beginning, so the seam is like any other moment.
Samples Looped(const Samples& samples, std::size_t length) {
    // The length must not be 0. With a length of 44100, sample 50000 lands on 5900, and longer
    // tails wrap round several times.
    Samples loop(length);
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
    return loop;
}

void Normalise(Samples& samples, double level) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // This also covers an empty sound. It prevents a division by 0 and gives TrimSilence a sample
    // to stop at.
    if (peak == 0) throw std::runtime_error("it makes no sound");
    for (float& sample : samples) sample *= static_cast<float>(level / peak);
}

void TrimSilence(Samples& samples) {
    // This must stay below the lowest level a recipe may set, 0.01, or trimming could empty the
    // sound and run on.
    constexpr float kInaudible = 0.0005f;
    while (std::abs(samples.back()) < kInaudible) samples.pop_back();
}

}  // namespace

Samples MixDown(const Recipe& recipe) {
    constexpr unsigned kSeedsForEachLayer = 10000;
    Samples mix, room;
    unsigned seed = 0;
    for (const Layer& layer : recipe.layers) {
        // The seeds of two layers stay apart as long as a layer has no more than 10000 notes.
        Samples track = PlayLayer(recipe, layer, seed += kSeedsForEachLayer);
        if (layer.echo > 0) track = WithEchoes(track, recipe.Seconds(layer.echo));
        const std::size_t start = SampleCount(recipe.Seconds(layer.at));
        Add(mix, track, start, 1);
        if (layer.reverb > 0) Add(room, track, start, layer.reverb);
    }
    if (!room.empty()) Add(mix, Reverberation(std::move(room)), 0, 1);
    RemoveOffset(mix);
    if (recipe.loop > 0) mix = Looped(mix, SampleCount(recipe.Seconds(recipe.loop)));
    Normalise(mix, recipe.level);
    // A loop keeps its silence, since trimming would shift the seam.
    if (recipe.loop == 0) TrimSilence(mix);
    return mix;
}

}  // namespace synth
