// The game's sounds played through real sound servers, as players have them: PulseAudio, and
// PipeWire both through its PulseAudio server and through its own protocol. Each server runs
// privately with one null sink, whose monitor a recorder writes to a file: what a listener
// would hear. The sounds are played at Solve's pace, in real time, so these tests run alone.
// A missing tool skips them on a developer's machine and fails them in CI.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sdl_sound.h"
#include "rules/sound.h"
#include "support/scratch.h"
#include "support/wav_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Samples;
using testing_support::timesHeard;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// The shipped sounds' rate. The sinks run at it, so that every sample is heard as it was
// written and a sound can be found in the recording sample for sample.
constexpr int kRate = 44100;

// Solve's pause between one move's sound and the next move.
constexpr Milliseconds kSolvePause{300};

// How long a call may take past its sound's length: the service waits half a second past it
// for the sound to play, and a second for the device to be ready (the audio system started,
// a stream opened), which a busy machine may take up.
constexpr Milliseconds kLongestPastTheSound{1500};

bool inCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

// The first of the programs and libraries that is missing, if one is.
std::optional<std::string> firstMissing(const std::vector<std::string>& programs,
                                        const std::vector<std::string>& libraries) {
    for (const std::string& program : programs) {
        if (::access(program.c_str(), X_OK) != 0) return program;
    }
    for (const std::string& library : libraries) {
        if (dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL) == nullptr) return library;
    }
    return std::nullopt;
}

bool waitUntil(const std::function<bool()>& done, Milliseconds limit) {
    const Clock::time_point giveUp = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(Milliseconds(20));
    }
    return true;
}

// A program run in the background with its output in a log; ended when it goes.
class Child {
public:
    Child(const std::vector<std::string>& argv, const fs::path& output) {
        // Everything the child needs is made before the fork: the test's other threads may
        // hold the allocator's lock at that moment.
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            execv(args[0], args.data());
            _exit(127);
        }
        close(fd);
    }
    ~Child() { end(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for it to end by itself; true when it ended with status 0.
    bool succeeded() {
        int status = 0;
        const bool ended = pid_ > 0 && waitpid(pid_, &status, 0) == pid_;
        pid_ = -1;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // Asks it to end (going on first, if it was stopped) and waits until it has.
    void end() {
        if (pid_ <= 0) return;
        kill(pid_, SIGCONT);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// Runs a program to its end; true when it ended with status 0.
bool succeeds(const std::vector<std::string>& argv, const fs::path& output) {
    return Child(argv, output).succeeded();
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

enum class Server { PulseAudio, PipeWire };

// Who listens to the sink: nobody at a low latency (the recorder takes the sink's own, which
// on PulseAudio leaves an idle null sink rendering two seconds ahead), or a recorder that asks
// for 20 ms, as a program capturing the sound would.
enum class Listener { Nobody, LowLatencyRecorder };

struct ServerCase {
    const char* name;
    Server server;
    const char* sdlDriver;
    Listener listener;
    // A new stream takes its first samples at once (PulseAudio's null sink, idle, lets it wait
    // until the silence it rendered ahead has run out).
    bool streamsStartAtOnce;
};

void PrintTo(const ServerCase& serverCase, std::ostream* out) { *out << serverCase.name; }

// A private sound server with one null sink, "heard", the default sink, and the environment
// that points SDL and the server's tools at it (restored at the end).
class SoundServerTest : public ::testing::Test {
protected:
    void TearDown() override {
        endServers();
        for (const auto& [name, value] : savedEnvironment_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    // Skips (or in CI fails) the test when the server's tools are missing.
    void requireServer(Server server) {
        const std::optional<std::string> missing =
            server == Server::PulseAudio
                ? firstMissing({"/usr/bin/pulseaudio", "/usr/bin/parec"}, {"libpulse.so.0"})
                : firstMissing(
                      {"/usr/bin/pipewire", "/usr/bin/wireplumber", "/usr/bin/pipewire-pulse",
                       "/usr/bin/dbus-daemon", "/usr/bin/pactl", "/usr/bin/parec"},
                      {"libpulse.so.0", "libpipewire-0.3.so.0"});
        if (missing && inCi()) {
            FAIL() << *missing << " is missing (scripts/setup.sh installs it)";
        }
        if (missing) {
            GTEST_SKIP() << *missing << " is missing";
        }
    }

    void start(Server server) {
        folder_ = testing_support::scratchFolder("sound-server");
        // Sockets' names must be short, and the scratch folder may be deep.
        runtime_ = fs::temp_directory_path() / ("tilewarp-sound-" + std::to_string(getpid()));
        fs::remove_all(runtime_);
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
        if (server == Server::PulseAudio) {
            startPulseAudio();
        } else {
            startPipeWire();
        }
    }

    // Records the sink's monitor from now on, once the first samples have arrived.
    void startRecording(Listener listener) {
        std::vector<std::string> argv = {"/usr/bin/parec", "--device=heard.monitor",
                                         "--format=s16le", "--rate=" + std::to_string(kRate),
                                         "--channels=1",   "--raw"};
        if (listener == Listener::LowLatencyRecorder) {
            argv.push_back("--latency-msec=20");
        }
        recording_ = folder_ / "heard.raw";
        recorder_.emplace(argv, recording_);
        ASSERT_TRUE(waitUntil(
            [&] {
                std::error_code noFileYet;
                return fs::file_size(recording_, noFileYet) > 0 && !noFileYet;
            },
            Milliseconds(5000)))
            << "the recording did not start";
    }

    // The recording, once it holds what is awaited (or it has been waited for long enough).
    Samples recordingOnceItHolds(const std::function<bool(const Samples&)>& complete) {
        waitUntil([&] { return complete(testing_support::readRawSamples(recording_)); },
                  Milliseconds(6000));
        recorder_.reset();
        return testing_support::readRawSamples(recording_);
    }

    pid_t serverPid() const { return servers_.back()->pid(); }

    // The streams that play to the server now.
    int streamsPlaying() {
        const fs::path list = folder_ / "sink-inputs.txt";
        if (!succeeds({"/usr/bin/pactl", "list", "short", "sink-inputs"}, list)) return -1;
        std::ifstream in(list);
        int streams = 0;
        for (std::string line; std::getline(in, line);) streams += line.empty() ? 0 : 1;
        return streams;
    }

    // Ends the recorder and the servers, the last started first.
    void endServers() {
        recorder_.reset();
        while (!servers_.empty()) {
            servers_.pop_back();
        }
        if (!runtime_.empty()) {
            fs::remove_all(runtime_);
        }
    }

    void setEnvironment(const std::string& name, const std::string& value) {
        if (savedEnvironment_.count(name) == 0) {
            const char* old = std::getenv(name.c_str());
            savedEnvironment_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        setenv(name.c_str(), value.c_str(), 1);
    }

    fs::path folder_;

private:
    void startPulseAudio() {
        setEnvironment("PULSE_RUNTIME_PATH", runtime_.string());
        setEnvironment("PULSE_STATE_PATH", runtime_.string());
        const fs::path socket = runtime_ / "native";
        // The null sink as PulseAudio makes it, but at the sounds' rate.
        servers_.push_back(std::make_unique<Child>(
            std::vector<std::string>{
                "/usr/bin/pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                "--use-pid-file=no", "--disable-shm=yes", "-F", "/dev/null",
                "--load=module-null-sink sink_name=heard rate=" + std::to_string(kRate),
                "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket.string()},
            folder_ / "pulseaudio.log"));
        ASSERT_TRUE(waitUntil([&] { return fs::exists(socket); }, Milliseconds(5000)))
            << "the sound server did not start";
        setEnvironment("PULSE_SERVER", "unix:" + socket.string());
    }

    void startPipeWire() {
        const fs::path& runtime = runtime_;
        const fs::path config = folder_ / "config";
        setEnvironment("XDG_RUNTIME_DIR", runtime.string());
        setEnvironment("XDG_CONFIG_HOME", config.string());
        setEnvironment("XDG_STATE_HOME", (folder_ / "state").string());
        setEnvironment("PULSE_SERVER", "unix:" + (runtime / "pulse" / "native").string());
        setEnvironment("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (runtime / "bus").string());
        // The graph runs at the sounds' rate, and the session manager leaves the machine's
        // own sound cards alone (its configuration differs between WirePlumber 0.4 and 0.5).
        writeFile(config / "pipewire" / "pipewire.conf.d" / "rate.conf",
                  "context.properties = {\n  default.clock.rate = " + std::to_string(kRate) +
                      "\n  default.clock.allowed-rates = [ " + std::to_string(kRate) + " ]\n}\n");
        writeFile(config / "wireplumber" / "wireplumber.conf.d" / "no-devices.conf",
                  "wireplumber.profiles = {\n  main = {\n"
                  "    monitor.alsa = disabled\n    monitor.alsa-midi = disabled\n"
                  "    monitor.bluez = disabled\n    monitor.v4l2 = disabled\n"
                  "    monitor.libcamera = disabled\n  }\n}\n");
        writeFile(config / "wireplumber" / "main.lua.d" / "51-no-devices.lua",
                  "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\n"
                  "libcamera_monitor.enabled = false\n");
        writeFile(config / "wireplumber" / "bluetooth.lua.d" / "51-no-devices.lua",
                  "bluez_monitor.enabled = false\n");
        startDaemon({"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile",
                     "--address=unix:path=" + (runtime / "bus").string()},
                    runtime / "bus", "dbus");
        startDaemon({"/usr/bin/pipewire"}, runtime / "pipewire-0", "pipewire");
        startDaemon({"/usr/bin/wireplumber"}, {}, "wireplumber");
        startDaemon({"/usr/bin/pipewire-pulse"}, runtime / "pulse" / "native", "pipewire-pulse");
        const fs::path log = folder_ / "pactl.log";
        ASSERT_TRUE(succeeds({"/usr/bin/pactl", "load-module", "module-null-sink",
                              "sink_name=heard", "rate=" + std::to_string(kRate), "channels=1"},
                             log));
        // The sink appears a moment after its module has loaded; SDL's PipeWire driver plays
        // to the default sink that the session manager names.
        ASSERT_TRUE(waitUntil(
            [&] {
                return succeeds({"/usr/bin/pactl", "set-default-sink", "heard"}, log) &&
                       succeeds({"/bin/sh", "-c",
                                 "/usr/bin/pactl info | grep -qx 'Default Sink: heard'"},
                                log);
            },
            Milliseconds(5000)))
            << "the null sink did not become the default sink";
    }

    // Starts a daemon, and waits until the file it makes (a socket) is there.
    void startDaemon(const std::vector<std::string>& argv, const fs::path& makes,
                     const std::string& name) {
        servers_.push_back(std::make_unique<Child>(argv, folder_ / (name + ".log")));
        if (!makes.empty()) {
            ASSERT_TRUE(waitUntil([&] { return fs::exists(makes); }, Milliseconds(5000)))
                << name << " did not start";
        }
    }

    std::vector<std::unique_ptr<Child>> servers_;
    std::optional<Child> recorder_;
    fs::path recording_;
    fs::path runtime_;
    std::map<std::string, std::optional<std::string>> savedEnvironment_;
};

class EveryServerTest : public SoundServerTest, public ::testing::WithParamInterface<ServerCase> {};

struct Call {
    Clock::time_point start;
    Milliseconds length;
    Milliseconds took;
};

Milliseconds lengthOf(const Samples& samples) {
    return Milliseconds(static_cast<long>(samples.size() * 1000 / kRate));
}

TEST_P(EveryServerTest, EverySoundOfAGameIsHeardWholeAndInTime) {
    const ServerCase& serverCase = GetParam();
    ASSERT_NO_FATAL_FAILURE(requireServer(serverCase.server));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(start(serverCase.server));
    ASSERT_NO_FATAL_FAILURE(startRecording(serverCase.listener));
    setEnvironment("SDL_AUDIODRIVER", serverCase.sdlDriver);
    const fs::path assets = fs::path(TILEWARP_SOURCE_DIR) / "assets";
    const Samples slide = testing_support::readWav(assets / "slide.wav").samples;
    const Samples fanfare = testing_support::readWav(assets / "tada.wav").samples;
    ASSERT_FALSE(slide.empty());
    ASSERT_FALSE(fanfare.empty());

    // A game's end at Solve's pace: slides, then the fanfare.
    constexpr int kSlides = 8;
    std::vector<Call> calls;
    {
        platform::SdlSoundService service({assets.string()});
        const auto play = [&](rules::Sound sound, const Samples& samples) {
            const Clock::time_point start = Clock::now();
            service.playAndWait(sound);
            calls.push_back({start, lengthOf(samples),
                             std::chrono::duration_cast<Milliseconds>(Clock::now() - start)});
        };
        for (int i = 0; i < kSlides; ++i) {
            play(rules::Sound::Slide, slide);
            std::this_thread::sleep_for(kSolvePause);
        }
        play(rules::Sound::Fanfare, fanfare);
    }
    const Samples heard = recordingOnceItHolds(
        [&](const Samples& recording) { return timesHeard(recording, fanfare) > 0; });

    std::vector<size_t> places = testing_support::placesHeard(heard, slide);
    EXPECT_EQ(places.size(), static_cast<size_t>(kSlides)) << "slides heard whole";
    const std::vector<size_t> fanfarePlaces = testing_support::placesHeard(heard, fanfare);
    EXPECT_EQ(fanfarePlaces.size(), 1u) << "fanfares heard whole";
    for (size_t i = 0; i < calls.size(); ++i) {
        // A call that returned before its sound could have played, or long after it.
        EXPECT_GE(calls[i].took, calls[i].length - Milliseconds(100)) << "call " << i;
        EXPECT_LE(calls[i].took, calls[i].length + kLongestPastTheSound) << "call " << i;
    }
    places.insert(places.end(), fanfarePlaces.begin(), fanfarePlaces.end());
    if (!serverCase.streamsStartAtOnce || places.size() != calls.size()) return;
    // No sound ends in the recording later after its call has returned than the others do: a
    // call returns once its sound has played. (How soon after is the server's latency, and
    // the recording's start is unknown: the sounds are measured against the median. A call
    // that returns late, on a busy machine, is bounded above.)
    std::vector<Milliseconds> endAfterReturn;
    for (size_t i = 0; i < calls.size(); ++i) {
        const auto heardAt = Milliseconds(static_cast<long>(places[i] * 1000 / kRate));
        const auto callReturned = std::chrono::duration_cast<Milliseconds>(
            calls[i].start - calls[0].start + calls[i].took);
        endAfterReturn.push_back(heardAt + calls[i].length - callReturned);
    }
    std::vector<Milliseconds> sorted = endAfterReturn;
    std::sort(sorted.begin(), sorted.end());
    const Milliseconds median = sorted[sorted.size() / 2];
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_LE(endAfterReturn[i] - median, Milliseconds(50))
            << "sound " << i << " was heard late, after its call had returned";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Servers, EveryServerTest,
    ::testing::Values(ServerCase{"PulseAudioNobodyListening", Server::PulseAudio, "pulseaudio",
                                 Listener::Nobody, false},
                      ServerCase{"PulseAudioRecorded", Server::PulseAudio, "pulseaudio",
                                 Listener::LowLatencyRecorder, false},
                      ServerCase{"PipeWireThroughPulseAudio", Server::PipeWire, "pulseaudio",
                                 Listener::Nobody, true},
                      ServerCase{"PipeWire", Server::PipeWire, "pipewire", Listener::Nobody, true}),
    [](const auto& param) { return std::string(param.param.name); });

// A sound server that stops answering in the middle of a game (stopped here with SIGSTOP):
// the service waits for each sound at most its length and half a second, gives the stream up
// once it has taken nothing for a server's allowance, and every later call returns at once.
// The stream stays stuck for the rest of the process, so the game is played in a process of
// its own (the death test style "threadsafe" runs the test again in a fresh child).
TEST_F(SoundServerTest, AServerThatStopsAnsweringIsGivenUp) {
    ASSERT_NO_FATAL_FAILURE(requireServer(Server::PulseAudio));
    if (IsSkipped()) return;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_NO_FATAL_FAILURE(start(Server::PulseAudio));
    setEnvironment("SDL_AUDIODRIVER", "pulseaudio");
    const fs::path assets = fs::path(TILEWARP_SOURCE_DIR) / "assets";
    const Milliseconds slideLength =
        lengthOf(testing_support::readWav(assets / "slide.wav").samples);

    EXPECT_EXIT(
        {
            alarm(30);  // a call that hangs fails the test instead of stalling the run
            bool inTime = true;
            {
                platform::SdlSoundService service({assets.string()});
                service.playAndWait(rules::Sound::Slide);
                kill(serverPid(), SIGSTOP);
                const Clock::time_point stopped = Clock::now();
                const auto timeToPlay = [&] {
                    const Clock::time_point start = Clock::now();
                    service.playAndWait(rules::Sound::Slide);
                    const auto took =
                        std::chrono::duration_cast<Milliseconds>(Clock::now() - start);
                    std::fprintf(stderr, "call %lld ms\n", static_cast<long long>(took.count()));
                    return took;
                };
                // Moves at Solve's pace for a good while past the server's allowance of 2.5 s.
                while (Clock::now() - stopped < Milliseconds(4000)) {
                    inTime = inTime && timeToPlay() <= slideLength + kLongestPastTheSound;
                    std::this_thread::sleep_for(kSolvePause);
                }
                inTime = inTime && timeToPlay() < Milliseconds(100);
            }
            endServers();
            std::exit(inTime ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The stream to the server stays open while the game may still be moving, is closed once the
// game has been quiet for a few seconds (an open stream keeps the server and the sound card
// awake), and the next sound opens one again. (The recorder keeps the null sink from rendering
// ahead once the stream has gone, so that the new stream starts at once.)
TEST_F(SoundServerTest, TheStreamClosesOnceTheGameIsQuietAndOpensForTheNextSound) {
    ASSERT_NO_FATAL_FAILURE(requireServer(Server::PulseAudio));
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(start(Server::PulseAudio));
    ASSERT_NO_FATAL_FAILURE(startRecording(Listener::LowLatencyRecorder));
    setEnvironment("SDL_AUDIODRIVER", "pulseaudio");
    const fs::path assets = fs::path(TILEWARP_SOURCE_DIR) / "assets";
    platform::SdlSoundService service({assets.string()});

    service.playAndWait(rules::Sound::Slide);
    const Clock::time_point played = Clock::now();
    EXPECT_EQ(streamsPlaying(), 1) << "the stream did not stay open after the sound";
    ASSERT_TRUE(waitUntil([&] { return streamsPlaying() == 0; }, Milliseconds(8000)))
        << "the stream stayed open while the game was quiet";
    EXPECT_GE(Clock::now() - played, Milliseconds(4000)) << "the stream closed too soon";

    service.playAndWait(rules::Sound::Slide);
    EXPECT_EQ(streamsPlaying(), 1) << "the next sound opened no stream";
}

}  // namespace
