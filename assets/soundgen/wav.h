// Writes mono 16-bit PCM WAV files: the game's sounds from samples in [-1, 1], or 16-bit samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

// Scales the samples so that their peak is peakLevel (of full scale), then rounds them to
// 16 bits. Returns false when the file could not be written.
bool writeWav(const std::string& path, std::vector<double> samples, double peakLevel);

// Writes the 16-bit samples as they are, at the given rate. Returns false when the file could
// not be written. The sound tests write their sounds with it too.
bool writeWav16(const std::string& path, const std::vector<int16_t>& samples, int rate);

}  // namespace soundgen
