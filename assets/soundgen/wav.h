// Writes a mono 16-bit PCM WAV file from samples in [-1, 1].
#pragma once

#include <string>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

// Scales the samples so that their peak is peakLevel (of full scale), then rounds them to
// 16 bits. Returns false when the file could not be written.
bool writeWav(const std::string& path, std::vector<double> samples, double peakLevel);

}  // namespace soundgen
