// Sound files and recordings as the sound tests write and read them: 16-bit samples.
#include "support/wav_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "soundgen/wav.h"

namespace testing_support {

namespace {

// Reads from the highest byte down, so the byte at `at` ends up lowest: 0x44 0xAC gives 0xAC44,
// 44100. A place past the end makes at() throw.
uint32_t littleEndian(const std::vector<char>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        // Where char is signed, a byte of 0x80 or more would otherwise widen to a negative number
        // and set all the bits above it.
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<size_t>(i)));
    }
    return value;
}

// A file that cannot be opened gives no bytes, just as an empty one does.
std::vector<char> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void writeMonoWav(const std::filesystem::path& path, const Samples& samples, int rate) {
    // A failure ends only this function; the calling test runs on unless it checks for it.
    ASSERT_TRUE(soundgen::writeWav16(path.string(), samples, rate)) << "cannot write " << path;
}

Samples tone(double hertz, double seconds, int rate) {
    Samples samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2.0 * M_PI * hertz * static_cast<double>(i) / rate;
        samples[i] = static_cast<int16_t>(std::lround(9000.0 * std::sin(phase)));
    }
    return samples;
}

Samples readRawSamples(const std::filesystem::path& path) {
    const std::vector<char> bytes = readBytes(path);
    // An odd last byte is dropped: 7 bytes give 3 samples.
    Samples samples(bytes.size() / 2);
    if (!samples.empty()) {
        // An empty recording has no buffer to copy from at all.
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    }
    return samples;
}

WavFile readWav(const std::filesystem::path& path) {
    const std::vector<char> bytes = readBytes(path);
    WavFile wav;
    // Anything without the 12-byte RIFF/WAVE header gives a WavFile with zero fields and no
    // samples.
    if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" ||
        std::string(bytes.data() + 8, 4) != "WAVE") {
        return wav;
    }
    // `at` stands on a chunk's 8-byte header, its id and size; chunks of other kinds are stepped
    // over.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const uint32_t size = littleEndian(bytes, at + 4, 4);
        if (id == "fmt ") {
            wav.format = static_cast<uint16_t>(littleEndian(bytes, at + 8, 2));
            wav.channels = static_cast<uint16_t>(littleEndian(bytes, at + 10, 2));
            wav.rate = littleEndian(bytes, at + 12, 4);
            wav.bits = static_cast<uint16_t>(littleEndian(bytes, at + 22, 2));
        } else if (id == "data") {
            // The stated size may exceed what the file holds: 100 bytes stated with 40 left gives
            // 20 samples.
            wav.samples.resize(std::min<size_t>(size, bytes.size() - at - 8) / 2);
            std::memcpy(wav.samples.data(), bytes.data() + at + 8, wav.samples.size() * 2);
        }
        // Chunks are padded to an even length, so one of 5 bytes moves `at` on by 14.
        at += 8 + size + (size & 1);
    }
    return wav;
}

std::vector<size_t> placesHeard(const Samples& recording, const Samples& sound) {
    std::vector<size_t> places;
    // An empty sound would match without moving `from` on, and the loop below would not end.
    if (sound.empty()) {
        return places;
    }
    for (auto from = recording.begin();;) {
        from = std::search(from, recording.end(), sound.begin(), sound.end());
        if (from == recording.end()) {
            return places;
        }
        places.push_back(static_cast<size_t>(from - recording.begin()));
        // Goes on behind the whole match: {1, 1} in {1, 1, 1, 1} is found at 0 and 2, not at 1.
        from += static_cast<std::ptrdiff_t>(sound.size());
    }
}

size_t timesHeard(const Samples& recording, const Samples& sound) {
    return placesHeard(recording, sound).size();
}

bool contains(const Samples& recording, const Samples& sound) {
    return std::search(recording.begin(), recording.end(), sound.begin(), sound.end()) !=
           recording.end();
}

}  // namespace testing_support
