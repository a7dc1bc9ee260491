/*
 * Parses the text of a recipe line by line. A line that starts with a wave's name opens a layer, a
 * notes line adds to the latest layer, and other lines set a value of the whole recipe. Tables map
 * each name to a member and its bounds, so a new numeric setting needs only a member and a table
 * entry. Errors are thrown where they are found and get their line number in ReadRecipe.
 */
#include "recipe.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

/// Where a number goes, and the bounds within which it makes sense.
template <class Holder>
struct Setting {
    // A pointer to a member lets one Set function serve both recipes and layers. Both bounds are
    // allowed values.
    double Holder::* field;
    double min;
    double max;
};

const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                         {"triangle", Wave::Triangle},
                                         {"square", Wave::Square},
                                         {"saw", Wave::Saw},
                                         {"noise", Wave::Noise}};

// The tempo is a divisor in Recipe::Seconds, so it must stay above 0. A loop of 0 can't be
// written, because it stands for no loop.
const std::map<std::string, Setting<Recipe>> kRecipeSettings{{"level", {&Recipe::level, 0.01, 0.95}},
                                                             {"tempo", {&Recipe::tempo, 20, 400}},
                                                             {"loop", {&Recipe::loop, 0.01, 512}}};

// Attack, release and resonance are divisors when a note is played, so their minimum is above 0.
// Length, sweep and decay can't be written as 0 either, since their default of 0 means that they
// are not set.
const std::map<std::string, Setting<Layer>> kLayerSettings{{"gain", {&Layer::gain, 0, 100}},
                                                           {"at", {&Layer::at, 0, 512}},
                                                           {"step", {&Layer::step, 0.001, 64}},
                                                           {"repeat", {&Layer::repeat, 1, 512}},
                                                           {"transpose", {&Layer::transpose, -48, 48}},
                                                           {"length", {&Layer::length, 0.001, 30}},
                                                           {"sweep", {&Layer::sweep, 0.001, 30}},
                                                           {"attack", {&Layer::attack, 0.0001, 30}},
                                                           {"decay", {&Layer::decay, 0.001, 30}},
                                                           {"sustain", {&Layer::sustain, 0, 1}},
                                                           {"release", {&Layer::release, 0.001, 30}},
                                                           {"duty", {&Layer::duty, 0.05, 0.95}},
                                                           {"detune", {&Layer::detune, 0, 1200}},
                                                           {"fm", {&Layer::fm, 0, 32}},
                                                           {"drive", {&Layer::drive, 0, 100}},
                                                           {"resonance", {&Layer::resonance, 0.3, 50}},
                                                           {"vibrato", {&Layer::vibrato, 0, 48}},
                                                           {"tremolo", {&Layer::tremolo, 0, 1}},
                                                           {"rate", {&Layer::rate, 0, 2000}},
                                                           {"echo", {&Layer::echo, 0, 4}},
                                                           {"reverb", {&Layer::reverb, 0, 1}}};

const std::map<std::string, Sweep Layer::*> kSweeps{{"pitch", &Layer::pitch},
                                                    {"lowpass", &Layer::lowpass},
                                                    {"highpass", &Layer::highpass},
                                                    {"bandpass", &Layer::bandpass},
                                                    {"index", &Layer::index}};

[[noreturn]] void Reject(const std::string& word, std::string_view reason) {
    throw std::runtime_error(fmt::format("\"{}\" {}", word, reason));
}

std::vector<std::string> Split(const std::string& text, char separator) {
    // The extra separator keeps an empty last part, which getline would drop. So "duty=" gives
    // "duty" and an empty word, which Number then rejects, and even an empty text gives one part.
    std::istringstream stream(text + separator);
    std::vector<std::string> parts;
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

double Number(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" fails. The last check is needed because from_chars
    // accepts "inf" and "nan", and a nan would slip through the comparisons with the bounds.
    if (error != std::errc() || *end != '\0' || !std::isfinite(value)) Reject(word, "is not a number");
    return value;
}

/// A number, or the frequency of a note such as A4, F#5 or Bb2.
double NumberOrNote(const std::string& word) {
    // The position of a letter is its distance from C in semitones: E is at 4, F at 5, A at 9. An
    // empty word yields a null character, which isn't found, and so ends up rejected by Number.
    const std::size_t letter = std::string_view("C D EF G A B").find(word.c_str()[0]);
    if (letter == std::string_view::npos) return Number(word);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const double octave = Number(word.substr(accidental == 0 ? 1 : 2));
    // A4 is the reference, 9 semitones above C4. For Bb2 the exponent is 2 - 4 + (11 - 1 - 9) /
    // 12, which gives about 116.5 Hz.
    return 440 * std::exp2(octave - 4 + (static_cast<double>(letter) + accidental - 9) / 12);
}

// Reads values joined by ">", such as 200>800 or A4>A5. The result has at least one value, because
// Split returns at least one part.
Sweep ReadSweep(const std::string& word) {
    Sweep sweep;
    for (const std::string& part : Split(word, '>')) {
        sweep.push_back(NumberOrNote(part));
        // Sweeps move by ratios, which need values above 0. This holds for the index too.
        if (sweep.back() <= 0) Reject(word, "must stay above 0");
    }
    return sweep;
}

template <class Holder>
void Set(Holder& holder, const std::map<std::string, Setting<Holder>>& settings, const std::string& name,
         const std::string& word) {
    const auto found = settings.find(name);
    // Reject doesn't return, so the entry can be used below.
    if (found == settings.end()) Reject(name, "is unknown");
    const auto [field, min, max] = found->second;
    const double value = Number(word);
    if (value < min || value > max) Reject(name, fmt::format("must be between {} and {}", min, max));
    holder.*field = value;
}

Layer ReadLayer(Wave wave, std::istream& words) {
    Layer layer{.wave = wave};
    for (std::string word; words >> word;) {
        const std::vector<std::string> pair = Split(word, '=');
        // This refuses both a bare name and a second equals sign.
        if (pair.size() != 2) Reject(word, "should read name=value");
        if (const auto sweep = kSweeps.find(pair[0]); sweep != kSweeps.end()) {
            layer.*sweep->second = ReadSweep(pair[1]);
        } else {
            Set(layer, kLayerSettings, pair[0], pair[1]);
        }
    }
    return layer;
}

// Each word but a bar line takes one step. "A4 - . x" gives a note at step 0 that lasts 2 steps, a
// rest, and a note at step 3, so the layer has 4 steps. A further notes line carries on from
// there, as the count is kept in the layer.
void ReadNotes(Layer& layer, std::istream& words) {
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            // A dash lengthens the notes that end exactly here, so it holds all tones of a chord.
            // After a rest no note matches, and the dash is one more rest.
            for (Note& note : layer.notes) note.steps += note.start + note.steps == layer.steps;
        } else if (word == "x") {
            layer.notes.push_back({.start = layer.steps});
        } else if (word != ".") {
            // The tones of a chord such as C4+E4+G4 share one start and take one step together.
            for (const std::string& tone : Split(word, '+')) {
                layer.notes.push_back({.start = layer.steps, .pitch = ReadSweep(tone)});
            }
        }
        ++layer.steps;
    }
}

void ReadLine(Recipe& recipe, const std::string& line) {
    // A comment starts at a # that opens the line or follows a space, so F#5 stays whole. The
    // space put in front shifts the positions by one, which makes the result the place of the #
    // itself.
    std::istringstream words(line.substr(0, (' ' + line).find(" #")));
    std::string first;
    if (!(words >> first)) return;
    if (const auto wave = kWaves.find(first); wave != kWaves.end()) {
        recipe.layers.push_back(ReadLayer(wave->second, words));
    } else if (first == "notes") {
        if (recipe.layers.empty()) Reject(first, "needs a layer above it");
        ReadNotes(recipe.layers.back(), words);
    } else {
        std::string value;
        // A missing value leaves the word empty, and Number rejects it.
        words >> value;
        Set(recipe, kRecipeSettings, first, value);
        if (words >> value) Reject(value, "is one word too many");
    }
}

}  // namespace

Recipe ReadRecipe(std::istream& text) {
    Recipe recipe;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        try {
            ReadLine(recipe, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    // This has to wait for the last line, since notes may come after the layer's own line. A layer
    // without any steps plays one note at its own pitch, while one written with rests alone stays
    // silent.
    for (Layer& layer : recipe.layers) {
        if (layer.steps > 0) continue;
        layer.notes.emplace_back();
        layer.steps = 1;
    }
    return recipe;
}

}  // namespace synth
