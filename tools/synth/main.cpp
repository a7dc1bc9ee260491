/*
 * Turns a recipe file into a 16-bit mono WAV file. The recipe is read, mixed down and encoded in
 * memory, and then written in one go. Failures travel as exceptions to main, which prints them
 * with the recipe's path and returns a failure code.
 */
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "mixdown.hpp"

namespace {

template <class Integer>
void Put(std::string& bytes, Integer value) {
    // WAV wants the lowest byte first. The type of the value decides how many bytes are written,
    // so it must match the header field.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string ToWav(const synth::Samples& samples) {
    constexpr std::uint16_t kUncompressed = 1, kChannels = 1, kSampleBytes = 2;
    // The size field counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's head.
    constexpr std::uint32_t kRestOfHeader = 36, kFormatBytes = 16;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kSampleBytes);

    std::string bytes = "RIFF";
    Put(bytes, kRestOfHeader + dataBytes);
    bytes += "WAVEfmt ";
    Put(bytes, kFormatBytes);
    Put(bytes, kUncompressed);
    Put(bytes, kChannels);
    Put<std::uint32_t>(bytes, synth::kSampleRate);
    Put<std::uint32_t>(bytes, synth::kSampleRate * kSampleBytes);
    Put(bytes, kSampleBytes);
    // The product is an int, so without the explicit type this field would be too wide.
    Put<std::uint16_t>(bytes, kSampleBytes * 8);
    bytes += "data";
    Put(bytes, dataBytes);
    // A recipe's level is at most 0.95, so the peak fits in 16 bits.
    for (const float sample : samples) Put(bytes, static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    return bytes;
}

void Synthesise(const std::filesystem::path& recipePath, const std::filesystem::path& wavPath) {
    std::ifstream recipe(recipePath);
    if (!recipe) throw std::runtime_error("it can't be read");
    // The sound is finished before the output is opened, so a faulty recipe leaves an existing WAV
    // untouched.
    const std::string wav = ToWav(synth::MixDown(synth::ReadRecipe(recipe)));
    if (wavPath.has_parent_path()) std::filesystem::create_directories(wavPath.parent_path());
    std::ofstream file(wavPath, std::ios::binary);
    // The flush makes late write errors show up in this check.
    if (!(file << wav << std::flush)) throw std::runtime_error(wavPath.string() + " can't be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: synth RECIPE WAV\n");
        return EXIT_FAILURE;
    }
    try {
        Synthesise(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return EXIT_FAILURE;
    }
}
