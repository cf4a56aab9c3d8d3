// The sound service played through SDL's disk audio driver, which writes the device's
// samples to a file at the pace of a real device.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/sdl_sound.h"

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<int16_t>;

constexpr int kRate = 22050;
constexpr int kBufferFrames = 512;

void putLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void writeMonoWav(const fs::path& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, kRate, 4);
    putLittleEndian(out, kRate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (const int16_t sample : samples) {
        putLittleEndian(out, static_cast<uint16_t>(sample), 2);
    }
}

Samples tone(double hertz, double seconds) {
    Samples samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2.0 * M_PI * hertz * static_cast<double>(i) / kRate;
        samples[i] = static_cast<int16_t>(std::lround(9000.0 * std::sin(phase)));
    }
    return samples;
}

std::vector<char> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Samples readRawSamples(const fs::path& path) {
    const std::vector<char> bytes = readBytes(path);
    Samples samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

bool contains(const Samples& haystack, const Samples& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

// Every test plays into a disk file of its own in a scratch folder of its own. The driver
// is read when a service starts the audio system, the file name each time a device opens.
class DiskAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ =
            fs::temp_directory_path() / ("tilewarp-sound-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        playInto(folder_ / "output.raw");
    }
    void TearDown() override { fs::remove_all(folder_); }

    void playInto(const fs::path& output) {
        output_ = output;
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }

    fs::path folder_;
    fs::path output_;
};

TEST_F(DiskAudioTest, PlaysEverySampleAndReturnsOnlyAfterTheSoundHasEnded) {
    const Samples sound = tone(440.0, 0.4);
    writeMonoWav(folder_ / "tone.wav", sound);
    platform::SdlSoundService service({folder_.string()});

    const auto start = std::chrono::steady_clock::now();
    service.playAndWait("tone.wav");
    const auto elapsed = std::chrono::steady_clock::now() - start;

    // The disk driver rounds its pace to whole milliseconds per buffer, a little fast.
    const auto soundLength = std::chrono::milliseconds(400 - 2 * kBufferFrames * 1000 / kRate);
    EXPECT_GE(elapsed, soundLength);
    const Samples output = readRawSamples(output_);
    EXPECT_TRUE(contains(output, sound));
    EXPECT_LE(output.size(), sound.size() + 8 * kBufferFrames) << "played more than once?";
}

TEST_F(DiskAudioTest, PlaysAgainOnAFreshDeviceEachTime) {
    const Samples sound = tone(440.0, 0.1);
    writeMonoWav(folder_ / "tone.wav", sound);
    platform::SdlSoundService service({folder_.string()});

    for (const char* output : {"first.raw", "second.raw"}) {
        playInto(folder_ / output);
        service.playAndWait("tone.wav");
        EXPECT_TRUE(contains(readRawSamples(output_), sound)) << output;
    }
}

TEST_F(DiskAudioTest, NamesThatAreNotPlayableOpenNoDeviceAndSpoilNothing) {
    const Samples sound = tone(440.0, 0.1);
    writeMonoWav(folder_ / "tone.wav", sound);
    fs::create_directories(folder_ / "sub");
    writeMonoWav(folder_ / "sub" / "tone.wav", sound);
    std::ofstream(folder_ / "text.wav") << "RIFF? no, only some text\n";
    std::ofstream(folder_ / "empty.wav");
    platform::SdlSoundService service({folder_.string()});

    const std::string refusedNames[] = {
        "missing.wav",
        "text.wav",
        "empty.wav",
        "",
        "sub/tone.wav",
        (folder_ / "tone.wav").string(),
        "../" + folder_.filename().string() + "/tone.wav",
        "..",
    };
    for (const std::string& name : refusedNames) {
        service.playAndWait(name);
        EXPECT_FALSE(fs::exists(output_)) << "a device was opened for \"" << name << "\"";
    }
    service.playAndWait("tone.wav");
    EXPECT_TRUE(contains(readRawSamples(output_), sound));
}

TEST_F(DiskAudioTest, AfterADeviceFailedToOpenNoFurtherDeviceIsTried) {
    writeMonoWav(folder_ / "tone.wav", tone(440.0, 0.1));
    platform::SdlSoundService service({folder_.string()});

    playInto(folder_ / "no-such-folder" / "output.raw");
    service.playAndWait("tone.wav");
    playInto(folder_ / "output.raw");
    service.playAndWait("tone.wav");

    EXPECT_FALSE(fs::exists(output_));
}

TEST_F(DiskAudioTest, AnAudioSystemThatDoesNotStartIsNoDevice) {
    writeMonoWav(folder_ / "tone.wav", tone(440.0, 0.1));
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::SdlSoundService service({folder_.string()});
    service.playAndWait("tone.wav");

    setenv("SDL_AUDIODRIVER", "disk", 1);
    service.playAndWait("tone.wav");
    EXPECT_FALSE(fs::exists(output_));
}

// What each of two searched folders holds, and which sound is heard.
enum class Holds { Nothing, Text, ToneA, ToneB };

struct LookupCase {
    const char* description;
    Holds first;
    Holds second;
    Holds heard;
};

void PrintTo(const LookupCase& lookup, std::ostream* out) { *out << lookup.description; }

class SoundLookupTest : public DiskAudioTest, public ::testing::WithParamInterface<LookupCase> {
protected:
    const Samples toneA_ = tone(440.0, 0.1);
    const Samples toneB_ = tone(660.0, 0.1);

    void put(const fs::path& folder, Holds holds) {
        fs::create_directories(folder);
        if (holds == Holds::Text) {
            std::ofstream(folder / "slide.wav") << "not a sound";
        } else if (holds != Holds::Nothing) {
            writeMonoWav(folder / "slide.wav", holds == Holds::ToneA ? toneA_ : toneB_);
        }
    }
};

TEST_P(SoundLookupTest, TheFirstFolderWithALoadableSoundIsHeard) {
    const LookupCase& lookup = GetParam();
    put(folder_ / "first", lookup.first);
    put(folder_ / "second", lookup.second);
    platform::SdlSoundService service(
        {(folder_ / "first").string(), (folder_ / "second").string()});

    service.playAndWait("slide.wav");

    if (lookup.heard == Holds::Nothing) {
        EXPECT_FALSE(fs::exists(output_));
        return;
    }
    const Samples output = readRawSamples(output_);
    EXPECT_EQ(contains(output, toneA_), lookup.heard == Holds::ToneA);
    EXPECT_EQ(contains(output, toneB_), lookup.heard == Holds::ToneB);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SoundLookupTest,
    ::testing::Values(LookupCase{"BothHoldOne", Holds::ToneA, Holds::ToneB, Holds::ToneA},
                      LookupCase{"OnlyTheSecond", Holds::Nothing, Holds::ToneB, Holds::ToneB},
                      LookupCase{"FirstIsNoSound", Holds::Text, Holds::ToneB, Holds::ToneB},
                      LookupCase{"Neither", Holds::Nothing, Holds::Nothing, Holds::Nothing},
                      LookupCase{"OnlyNoSound", Holds::Text, Holds::Nothing, Holds::Nothing}),
    [](const auto& param) { return std::string(param.param.description); });

// The sounds the game ships, as any player would read them: 16-bit PCM, brisk, unclipped.
struct ShippedSound {
    const char* name;
    double shortestSeconds;
    double longestSeconds;
};

void PrintTo(const ShippedSound& sound, std::ostream* out) { *out << sound.name; }

struct WavFile {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    Samples samples;
};

uint32_t littleEndian(const std::vector<char>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<size_t>(i)));
    }
    return value;
}

WavFile readWav(const fs::path& path) {
    const std::vector<char> bytes = readBytes(path);
    WavFile wav;
    if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" ||
        std::string(bytes.data() + 8, 4) != "WAVE") {
        return wav;
    }
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const uint32_t size = littleEndian(bytes, at + 4, 4);
        if (id == "fmt ") {
            wav.format = static_cast<uint16_t>(littleEndian(bytes, at + 8, 2));
            wav.channels = static_cast<uint16_t>(littleEndian(bytes, at + 10, 2));
            wav.rate = littleEndian(bytes, at + 12, 4);
            wav.bits = static_cast<uint16_t>(littleEndian(bytes, at + 22, 2));
        } else if (id == "data") {
            wav.samples.resize(std::min<size_t>(size, bytes.size() - at - 8) / 2);
            std::memcpy(wav.samples.data(), bytes.data() + at + 8, wav.samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

class ShippedSoundTest : public DiskAudioTest,
                         public ::testing::WithParamInterface<ShippedSound> {};

TEST_P(ShippedSoundTest, IsABriskUnclippedPcmSoundThatPlays) {
    const fs::path assets = fs::path(TILEWARP_SOURCE_DIR) / "assets";
    ASSERT_TRUE(fs::exists(assets / GetParam().name));
    const WavFile wav = readWav(assets / GetParam().name);

    EXPECT_EQ(wav.format, 1) << "PCM";
    EXPECT_EQ(wav.bits, 16);
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2) << wav.channels;
    EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
    ASSERT_GT(wav.channels * wav.rate, 0u);
    const double seconds = static_cast<double>(wav.samples.size()) / (wav.channels * wav.rate);
    EXPECT_GE(seconds, GetParam().shortestSeconds);
    EXPECT_LE(seconds, GetParam().longestSeconds);
    int peak = 0;
    for (const int16_t sample : wav.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    EXPECT_LT(peak, 32700) << "clipped";
    EXPECT_GT(peak, 32768 / 4) << "too quiet";

    platform::SdlSoundService service({assets.string()});
    service.playAndWait(GetParam().name);
    EXPECT_TRUE(contains(readRawSamples(output_), wav.samples));
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedSoundTest,
                         ::testing::Values(ShippedSound{"slide.wav", 0.15, 0.25},
                                           ShippedSound{"tada.wav", 1.0, 1.5}),
                         [](const auto& param) {
                             std::string name = param.param.name;
                             return name.substr(0, name.find('.'));
                         });

struct SearchCase {
    std::string executable;
    std::vector<std::string> foldersBeforeTheDataFolder;
};

TEST(SoundSearchFolders, TheExecutablesFolderComesBeforeTheInstalledDataFolder) {
    const std::string data = platform::installedDataFolder();
    ASSERT_FALSE(data.empty());
    const SearchCase cases[] = {
        {"/opt/tilewarp/bin/tilewarp", {"/opt/tilewarp/bin"}},
        {"/tilewarp", {"/"}},
        {"build/tilewarp", {"build"}},
        {"tilewarp", {}},
        {"", {}},
        {data + "/tilewarp", {}},
    };
    for (const SearchCase& searchCase : cases) {
        std::vector<std::string> expected = searchCase.foldersBeforeTheDataFolder;
        expected.push_back(data);
        EXPECT_EQ(platform::soundSearchFolders(searchCase.executable), expected)
            << searchCase.executable;
    }
}

}  // namespace
