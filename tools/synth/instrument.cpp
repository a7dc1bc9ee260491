/*
 * Renders one note as mono samples. A wave or noise runs through three filters in series, then
 * takes its envelope, its tremolo and, if set, a distortion. Pitch, cutoffs and wobble are worked
 * out once per control period and hold in between. Oscillators and filters must be tuned before
 * their first sample, which index 0 ensures, and they keep their state when retuned, so a sweep
 * bends the sound without a break.
 */
#include "instrument.hpp"

#include <algorithm>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestFrequency = 0.45 * kSampleRate;
/// Sweeps move once in this many samples, which is too often to hear.
constexpr std::size_t kControlPeriod = 16;

/// Moves by equal ratios, as the ear counts.
double ValueAt(const Sweep& sweep, double progress) {
    // The sweep must not be empty, and its values must be above 0. For 100, 200, 400 at progress
    // 0.75 the place is 1.5, which gives 200 * 2^0.5, about 283.
    const double place = std::min(progress, 1.0) * static_cast<double>(sweep.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 == sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - static_cast<double>(index));
}

double Fraction(double value) {
    return value - std::floor(value);
}

/// A periodic wave, whose phase a sine may push about.
class Oscillator {
public:
    void Tune(double frequency, double index) {
        // The cap of 19845 Hz keeps the step below half a turn, so the two rounded sides of a jump
        // in Saw can't overlap.
        m_step = std::min(frequency, kHighestFrequency) / kSampleRate;
        m_index = index;
    }

    double Next(const Layer& layer) {
        // The index is in radians, the phase in turns. m_turns is never wrapped, because a
        // fractional fm ratio would make this sine jump at the wrap.
        const double push = layer.fm > 0 ? m_index / kTurn * std::sin(kTurn * m_turns * layer.fm) : 0;
        const double phase = Fraction(m_turns + push);
        m_turns += m_step;
        switch (layer.wave) {
            case Wave::Triangle:
                return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
            case Wave::Square:
                // Two saws, one shifted by the duty, differ by a constant between their jumps. A
                // duty of 0.25 gives 1.5 for a quarter of the turn and -0.5 for the rest, so the
                // mean stays 0.
                return Saw(Fraction(phase - layer.duty)) - Saw(phase);
            case Wave::Saw:
                return Saw(phase);
            default:
                return std::sin(kTurn * phase);
        }
    }

private:
    /// Its jump is rounded over two samples, or high notes would alias.
    double Saw(double phase) const {
        const double after = std::max(0.0, 1 - phase / m_step);
        const double before = std::max(0.0, 1 - (1 - phase) / m_step);
        return 2 * phase - 1 + after * after - before * before;
    }

    double m_turns = 0;
    double m_step = 0;
    double m_index = 0;
};

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    Filter(const Sweep& cutoff, double Outputs::* output, double resonance)
        : m_cutoff(cutoff), m_output(output), m_damping(1 / resonance) {}

    void Tune(double progress) {
        if (m_cutoff.empty()) return;
        // The cap also matters here, as the tangent grows without bound towards half the sample
        // rate.
        m_rate = std::tan(std::numbers::pi * std::min(ValueAt(m_cutoff, progress), kHighestFrequency) / kSampleRate);
    }

    double Next(double input) {
        if (m_cutoff.empty()) return input;
        // This solves for the high output with the feedback of the same sample already included.
        // Both stored states must still be the old ones until band and low are known.
        const double high = (input - (m_damping + m_rate) * m_band - m_low) / (1 + m_rate * (m_damping + m_rate));
        const double band = m_rate * high + m_band;
        const double low = m_rate * band + m_low;
        m_band = band + m_rate * high;
        m_low = low + m_rate * band;
        return Outputs{low, band, high}.*m_output;
    }

private:
    const Sweep& m_cutoff;
    double Outputs::* m_output;
    double m_damping;
    double m_rate = 0;
    double m_band = 0;
    double m_low = 0;
};

double Envelope(const Layer& layer, double time, double held) {
    constexpr double kToOneHundredth = -4.6;
    // Without a decay of its own, the note fades over the rest of its held time. The minimum
    // avoids a zero or negative divisor when the attack outlasts the note.
    const double decay = layer.decay > 0 ? layer.decay : std::max(held - layer.attack, 0.001);
    const double body = time < layer.attack
                            ? time / layer.attack
                            : std::lerp(layer.sustain, 1.0, std::exp(kToOneHundredth * (time - layer.attack) / decay));
    // The factor is 1 while the note is held and 0 once the release is over. Halfway through the
    // release it is 0.5, squared to 0.25.
    const double release = std::clamp(1 - (time - held) / layer.release, 0.0, 1.0);
    return body * release * release;
}

}  // namespace

Samples PlayNote(const Layer& layer, const Sweep& pitch, double seconds, unsigned seed) {
    std::mt19937 noise(seed);
    Oscillator first, second;
    Filter filters[] = {{layer.lowpass, &Filter::Outputs::low, layer.resonance},
                        {layer.highpass, &Filter::Outputs::high, layer.resonance},
                        {layer.bandpass, &Filter::Outputs::band, layer.resonance}};
    double wobble = 0;

    Samples samples(SampleCount(seconds + layer.release));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        if (i % kControlPeriod == 0) {
            // Past 1, as in the release, ValueAt stays at the last value.
            const double progress = time / (layer.sweep > 0 ? layer.sweep : seconds);
            wobble = std::sin(kTurn * layer.rate * time);
            const double frequency =
                ValueAt(pitch, progress) * std::exp2((layer.transpose + layer.vibrato * wobble) / 12);
            // Detune is in hundredths of a semitone, and each oscillator moves by half of it. At
            // 10, a 440 Hz note becomes about 438.7 and 441.3 Hz.
            const double spread = std::exp2(layer.detune / 2400);
            first.Tune(frequency / spread, ValueAt(layer.index, progress));
            second.Tune(frequency * spread, ValueAt(layer.index, progress));
            for (Filter& filter : filters) filter.Tune(progress);
        }
        double sample = layer.wave == Wave::Noise
                            ? 2.0 * static_cast<double>(noise()) / static_cast<double>(noise.max()) - 1
                            : first.Next(layer);
        if (layer.detune > 0) sample = (sample + second.Next(layer)) / 2;
        for (Filter& filter : filters) sample = filter.Next(sample);
        // A tremolo of 0.5 moves the gain between 0.5 and 1, loudest where the vibrato is highest.
        sample *= Envelope(layer, time, seconds) * (1 - layer.tremolo * (1 - wobble) / 2);
        samples[i] = static_cast<float>(layer.drive > 0 ? std::tanh(sample * layer.drive) : sample);
    }
    return samples;
}

}  // namespace synth
