// Writes mono 16-bit PCM WAV files: the game's sounds from samples in [-1, 1], or 16-bit samples.
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

// Shifts out the lowest byte first, so the result doesn't depend on the host's byte order: 44100
// (0xAC44) in 4 bytes becomes 44 AC 00 00.
void putLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

// Finds the largest magnitude, then scales in place. Empty or silent input has peak 0 and is left
// alone, which avoids dividing by zero.
void normalise(std::vector<double>& samples, double peakLevel) {
    double peak = 0.0;
    for (const double sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    if (peak > 0.0) {
        for (double& sample : samples) {
            sample *= peakLevel / peak;
        }
    }
}

}  // namespace

bool writeWav(const std::string& path, std::vector<double> samples, double peakLevel) {
    normalise(samples, peakLevel);
    std::vector<int16_t> levels;
    levels.reserve(samples.size());
    for (const double sample : samples) {
        // A peak of 0.6 lands on 19660; the clamp only bites when peakLevel exceeds 1, keeping the
        // narrowing cast below in range.
        const long level = std::clamp(std::lround(sample * 32767.0), -32767L, 32767L);
        levels.push_back(static_cast<int16_t>(level));
    }
    return writeWav16(path, levels, kSampleRate);
}

bool writeWav16(const std::string& path, const std::vector<int16_t>& samples, int rate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto samplesPerSecond = static_cast<uint32_t>(rate);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, samplesPerSecond, 4);
    // Bytes per second, at two bytes per mono sample: 88200 for 44100 Hz.
    putLittleEndian(out, samplesPerSecond * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (const int16_t sample : samples) putLittleEndian(out, static_cast<uint16_t>(sample), 2);
    // A failed open leaves the stream in a failed state through all the writes, so it still shows
    // here.
    return static_cast<bool>(out);
}

}  // namespace soundgen
