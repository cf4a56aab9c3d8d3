// Sound files and recordings as the sound tests write and read them: 16-bit samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testing_support {

using Samples = std::vector<int16_t>;

// A 16-bit PCM WAV file of one channel.
void writeMonoWav(const std::filesystem::path& path, const Samples& samples, int rate);

// A sine of the frequency, at about a quarter of full scale.
Samples tone(double hertz, double seconds, int rate);

// The samples of a raw recording of 16-bit little-endian samples.
Samples readRawSamples(const std::filesystem::path& path);

// A WAV file as its header states it, with its samples (16-bit ones).
struct WavFile {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    Samples samples;
};
WavFile readWav(const std::filesystem::path& path);

// Where the sound stands whole, sample for sample, in the recording (without overlapping
// itself): the index of its first sample each time.
std::vector<size_t> placesHeard(const Samples& recording, const Samples& sound);
size_t timesHeard(const Samples& recording, const Samples& sound);
bool contains(const Samples& recording, const Samples& sound);

}  // namespace testing_support
