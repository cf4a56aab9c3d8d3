// The sound service played through SDL's disk audio driver, which writes the device's
// samples to a file at the pace of a real device, and against devices that get stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/sdl_sound.h"
#include "platform/sdl_sound_thread.h"
#include "rules/sound.h"
#include "support/wav_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::contains;
using testing_support::readRawSamples;
using testing_support::Samples;

constexpr int kRate = 22050;
constexpr int kBufferFrames = 512;

void writeMonoWav(const fs::path& path, const Samples& samples) {
    testing_support::writeMonoWav(path, samples, kRate);
}

Samples tone(double hertz, double seconds) { return testing_support::tone(hertz, seconds, kRate); }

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
        unsetenv("SDL_DISKAUDIODELAY");
        playInto(folder_ / "output.raw");
    }
    void TearDown() override {
        unsetenv("SDL_DISKAUDIODELAY");
        fs::remove_all(folder_);
    }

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

// A device whose thread runs late, as on a busy machine: the disk driver waits this long
// after each buffer of 512 samples, which lasts 23 ms.
struct SlowDeviceCase {
    const char* description;
    int millisecondsPerBuffer;
};

void PrintTo(const SlowDeviceCase& slow, std::ostream* out) { *out << slow.description; }

class SlowDeviceTest : public DiskAudioTest,
                       public ::testing::WithParamInterface<SlowDeviceCase> {};

TEST_P(SlowDeviceTest, IsWaitedOnWhileItPlaysAndEverySoundIsHeardWhole) {
    const int perBuffer = GetParam().millisecondsPerBuffer;
    setenv("SDL_DISKAUDIODELAY", std::to_string(perBuffer).c_str(), 1);
    const Samples sound = tone(440.0, 0.4);
    writeMonoWav(folder_ / "tone.wav", sound);
    const int buffers = static_cast<int>((sound.size() + kBufferFrames - 1) / kBufferFrames);
    const auto slowLength = std::chrono::milliseconds((buffers - 1) * perBuffer);
    platform::SdlSoundService service({folder_.string()});

    for (const char* output : {"first.raw", "second.raw"}) {
        playInto(folder_ / output);
        const auto start = std::chrono::steady_clock::now();
        service.playAndWait("tone.wav");
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_GE(elapsed, slowLength) << output << ": returned before the sound had played";
        EXPECT_TRUE(contains(readRawSamples(output_), sound)) << output;
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, SlowDeviceTest,
                         ::testing::Values(SlowDeviceCase{"TwiceAsLong", 46},
                                           SlowDeviceCase{"ThreeTimesAsLong", 70}),
                         [](const auto& param) { return std::string(param.param.description); });

TEST_F(DiskAudioTest, ADeviceFarSlowerThanItsSoundHoldsTheGameOnlyAWhileAndPlaysItToTheEnd) {
    // Five buffers, one every 0.6 s: the device takes some 25 times the sound's length, yet it
    // never stops taking samples for long. The call waits 4 x 0.1 s + 1 s for it.
    setenv("SDL_DISKAUDIODELAY", "600", 1);
    const Samples sound = tone(440.0, 0.1);
    writeMonoWav(folder_ / "tone.wav", sound);
    platform::SdlSoundService service({folder_.string()});

    const auto start = std::chrono::steady_clock::now();
    service.playAndWait("tone.wav");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(1300)) << "the device was given up";
    EXPECT_LT(elapsed, std::chrono::milliseconds(2200)) << "the call waited for the whole sound";

    // The device plays on and is closed once it has played all, which writes the file out.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!contains(readRawSamples(output_), sound) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(contains(readRawSamples(output_), sound));
}

// A device that gets stuck stays stuck for the rest of the process, and SDL's audio state
// belongs to the whole process: each of these cases plays in a process of its own (the death
// test style "threadsafe" runs the test again in a fresh child), which also shows that the
// program still exits normally with a device thread stuck inside SDL.
class StuckDeviceTest : public DiskAudioTest {
protected:
    using Milliseconds = std::chrono::milliseconds;

    // Long enough that a call which still waits on the device cannot pass for one that
    // returns at once.
    static constexpr Milliseconds kSoundLength{2000};

    void SetUp() override {
        DiskAudioTest::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        writeMonoWav(folder_ / "tone.wav", tone(440.0, kSoundLength.count() / 1000.0));
    }

    // In the child: plays the sound twice, then exits with 0 only when the first call came
    // back within the sound's length and a generous margin and the second at once.
    [[noreturn]] void playTwiceAndExit(const std::function<void()>& beforeExit = {}) {
        alarm(20);  // a call that hangs fails the test instead of stalling the run
        bool inTime = true;
        {
            platform::SdlSoundService service({folder_.string()});
            const Milliseconds first = timeToPlay(service);
            const Milliseconds second = timeToPlay(service);
            std::fprintf(stderr, "first call %lld ms, second call %lld ms\n",
                         static_cast<long long>(first.count()),
                         static_cast<long long>(second.count()));
            inTime = first < kSoundLength + std::chrono::seconds(3) && second < Milliseconds(500);
        }
        if (beforeExit) {
            beforeExit();
        }
        fs::remove_all(folder_);
        std::exit(inTime ? 0 : 1);
    }

    static Milliseconds timeToPlay(platform::SdlSoundService& service) {
        const auto start = std::chrono::steady_clock::now();
        service.playAndWait("tone.wav");
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - start);
    }
};

TEST_F(StuckDeviceTest, ADeviceThatStopsTakingSamplesIsGivenUpWithinAboutASecond) {
    // The device writes into a pipe that is opened for reading but never read: once its
    // buffer is full, every further write blocks, as on a device that went away.
    const fs::path pipe = folder_ / "output.fifo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    playInto(pipe);
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const long pipeBytes = fcntl(reader, F_SETPIPE_SZ, 4096);
    const long soundBytes = kRate * 2 * kSoundLength.count() / 1000;
    ASSERT_GT(pipeBytes, 0);
    ASSERT_LT(pipeBytes, soundBytes / 2) << "the pipe would take in most of the sound";

    EXPECT_EXIT(playTwiceAndExit([reader] {
                    // SDL's disk driver writes through stdio, and exit() flushes every stdio
                    // stream: with a reader that never reads, that flush would block in the
                    // same write as the device. Without the reader the write fails instead.
                    std::signal(SIGPIPE, SIG_IGN);
                    close(reader);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(StuckDeviceTest, ADeviceWhoseOpenBlocksIsGivenUpWithinAboutASecond) {
    // Opening a pipe for writing blocks until someone opens it for reading: nobody does.
    const fs::path pipe = folder_ / "output.fifo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    playInto(pipe);

    EXPECT_EXIT(playTwiceAndExit(), ::testing::ExitedWithCode(0), "");
}

TEST_F(StuckDeviceTest, ASoundServerThatNeverAnswersIsGivenUpWithinAboutASecond) {
    if (dlopen("libpulse.so.0", RTLD_LAZY | RTLD_LOCAL) == nullptr) {
        GTEST_SKIP() << "no PulseAudio client library for SDL to talk to a sound server with";
    }
    // The kernel completes connections to a listening socket on its own, so the server
    // accepts every client and never says a word. The scratch folder's path is too long for
    // a socket's name.
    const fs::path socketPath =
        fs::temp_directory_path() / ("tilewarp-sound-" + std::to_string(getpid()) + ".socket");
    fs::remove(socketPath);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.string().size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(server, 16), 0);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    setenv("PULSE_SERVER", ("unix:" + socketPath.string()).c_str(), 1);

    EXPECT_EXIT(playTwiceAndExit([&] { fs::remove(socketPath); }), ::testing::ExitedWithCode(0),
                "");
    close(server);
    fs::remove(socketPath);
    unsetenv("PULSE_SERVER");
}

// What each of two searched folders holds, and which sound is heard.
enum class Holds { Nothing, Text, Pipe, ToneA, ToneB };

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
        } else if (holds == Holds::Pipe) {
            // Opening it to read would wait for a writer for good.
            ASSERT_EQ(mkfifo((folder / "slide.wav").c_str(), 0600), 0);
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

    alarm(20);  // a call that hangs fails the test instead of stalling the run
    service.playAndWait("slide.wav");
    alarm(0);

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
                      LookupCase{"OnlyNoSound", Holds::Text, Holds::Nothing, Holds::Nothing},
                      LookupCase{"FirstIsAPipe", Holds::Pipe, Holds::ToneB, Holds::ToneB},
                      LookupCase{"OnlyAPipe", Holds::Pipe, Holds::Nothing, Holds::Nothing}),
    [](const auto& param) { return std::string(param.param.description); });

// The sounds the game ships, as any player would read them: 16-bit PCM, brisk, unclipped.
struct ShippedSound {
    rules::Sound sound;
    const char* name;  // the file it plays from
    double shortestSeconds;
    double longestSeconds;
};

void PrintTo(const ShippedSound& sound, std::ostream* out) { *out << sound.name; }

class ShippedSoundTest : public DiskAudioTest,
                         public ::testing::WithParamInterface<ShippedSound> {};

TEST_P(ShippedSoundTest, IsABriskUnclippedPcmSoundThatPlays) {
    const fs::path assets = fs::path(TILEWARP_SOURCE_DIR) / "assets";
    ASSERT_TRUE(fs::exists(assets / GetParam().name));
    const testing_support::WavFile wav = testing_support::readWav(assets / GetParam().name);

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

    EXPECT_EQ(std::string(rules::soundFileOf(GetParam().sound)), GetParam().name);
    platform::SdlSoundService service({assets.string()});
    service.playAndWait(GetParam().sound);
    EXPECT_TRUE(contains(readRawSamples(output_), wav.samples));
}

INSTANTIATE_TEST_SUITE_P(
    Assets, ShippedSoundTest,
    ::testing::Values(ShippedSound{rules::Sound::Slide, "slide.wav", 0.15, 0.25},
                      ShippedSound{rules::Sound::Fanfare, "tada.wav", 1.0, 1.5}),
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

TEST(SoundDeviceThreadTest, ACallerWaitsWhileTheJobMovesTheDeadlineOnAndNoLonger) {
    using Clock = platform::SoundDeviceThread::Clock;
    using std::chrono::milliseconds;
    // Each deadline lies well ahead of the job's next step, so that a busy machine which holds
    // the job up for a while does not pass for a job that stopped moving it.
    static constexpr milliseconds kAhead{500};
    platform::SoundDeviceThread thread;
    auto deadline = std::make_shared<std::atomic<Clock::time_point>>(Clock::now() + kAhead);

    // A job that keeps moving its deadline on is waited for well past the first one.
    const std::optional<int> moved = thread.run(
        [deadline] {
            for (int step = 0; step < 8; ++step) {
                *deadline = Clock::now() + kAhead;
                std::this_thread::sleep_for(kAhead / 4);
            }
            return 7;
        },
        [deadline] { return deadline->load(); });
    EXPECT_EQ(moved, std::optional<int>(7));

    // One that stops moving it is given up soon after the last deadline it set.
    const auto start = Clock::now();
    const std::optional<int> stuck = thread.run(
        [deadline] {
            *deadline = Clock::now() + kAhead;
            std::this_thread::sleep_for(6 * kAhead);
            return 7;
        },
        [deadline] { return deadline->load(); });
    EXPECT_EQ(stuck, std::nullopt);
    EXPECT_LT(Clock::now() - start, 4 * kAhead);
}

// The device thread's idle job (closing a sound server's stream once the game is quiet).
class IdleJobTest : public ::testing::Test {
protected:
    using Clock = platform::SoundDeviceThread::Clock;
    static constexpr std::chrono::milliseconds kDelay{200};

    // Waits (two seconds at most) until the idle job has run the times asked.
    bool ranTimes(int times) {
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(2);
        while (runs_.load() < times && Clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return runs_.load() >= times;
    }

    platform::SoundDeviceThread thread_;
    std::atomic<int> runs_{0};
};

TEST_F(IdleJobTest, RunsOnceTheThreadHasBeenIdleForTheDelayAndAgainWhileItAsks) {
    // The thread is already waiting for work when the idle job is set.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Clock::time_point set = Clock::now();
    thread_.whenIdle(kDelay, [this] { return ++runs_ >= 2; });

    ASSERT_TRUE(ranTimes(1)) << "the idle job never ran";
    EXPECT_GE(Clock::now() - set, kDelay);
    ASSERT_TRUE(ranTimes(2)) << "the idle job that asked to run again did not";
    std::this_thread::sleep_for(3 * kDelay);
    EXPECT_EQ(runs_.load(), 2) << "the idle job ran on after it was done";
}

TEST_F(IdleJobTest, AJobBeforeTheDelayPutsItOff) {
    thread_.whenIdle(kDelay, [this] { return ++runs_ > 0; });
    const auto halfway = Clock::now() + kDelay / 2;
    std::this_thread::sleep_until(halfway);
    ASSERT_TRUE(thread_.run([] { return true; }, Clock::now() + std::chrono::seconds(1)));
    const Clock::time_point lastJob = Clock::now();

    ASSERT_TRUE(ranTimes(1)) << "the idle job never ran";
    EXPECT_GE(Clock::now() - lastJob, kDelay - std::chrono::milliseconds(10));
}

}  // namespace
