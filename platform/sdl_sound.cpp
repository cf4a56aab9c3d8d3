// The sound service on SDL2 audio: plays a WAV file named without a directory to its end.
#include "platform/sdl_sound.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "platform/sdl_sound_thread.h"
#include "platform/sound_file.h"

namespace platform {

namespace {

// The SDL functions the service calls. The library is loaded at the first sound rather than
// linked: it pulls some thirty further libraries in, which would slow every start-up.
struct SdlLibrary {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_LogSetOutputFunction) LogSetOutputFunction = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
};

template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when the library or one of its functions is missing.
std::unique_ptr<SdlLibrary> openSdl() {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        return nullptr;
    }
    auto sdl = std::make_unique<SdlLibrary>();
    const bool complete =
        resolve(library, "SDL_SetHint", sdl->SetHint) &&
        resolve(library, "SDL_LogSetOutputFunction", sdl->LogSetOutputFunction) &&
        resolve(library, "SDL_InitSubSystem", sdl->InitSubSystem) &&
        resolve(library, "SDL_GetCurrentAudioDriver", sdl->GetCurrentAudioDriver) &&
        resolve(library, "SDL_QuitSubSystem", sdl->QuitSubSystem) &&
        resolve(library, "SDL_RWFromConstMem", sdl->RWFromConstMem) &&
        resolve(library, "SDL_LoadWAV_RW", sdl->LoadWAV_RW) &&
        resolve(library, "SDL_FreeWAV", sdl->FreeWAV) &&
        resolve(library, "SDL_OpenAudioDevice", sdl->OpenAudioDevice) &&
        resolve(library, "SDL_QueueAudio", sdl->QueueAudio) &&
        resolve(library, "SDL_GetQueuedAudioSize", sdl->GetQueuedAudioSize) &&
        resolve(library, "SDL_PauseAudioDevice", sdl->PauseAudioDevice) &&
        resolve(library, "SDL_CloseAudioDevice", sdl->CloseAudioDevice);
    if (!complete) {
        dlclose(library);
        return nullptr;
    }
    return sdl;
}

// Loaded once for the whole program; every service shares it. It is never freed: a device
// thread abandoned inside SDL may still call through it while the program exits.
const SdlLibrary* loadedSdl() {
    static const SdlLibrary* const sdl = openSdl().release();
    return sdl;
}

// The loaded library, once loadedSdl() has given one.
const SdlLibrary& sdl() { return *loadedSdl(); }

// A device opened for one sound has a buffer this small, so that the call returns soon after
// the sound has ended.
constexpr Uint16 kBufferSamples = 512;

// A sound server's stream, kept open, has a larger one. The server runs its graph in cycles of
// about a quarter of the stream's buffer (PipeWire's PulseAudio server: 256 samples, 5.8 ms,
// for 1024), and on a busy machine a cycle that starts late is followed at once by the next,
// before the streams have had their turn in the first: that cycle's samples are dropped or come
// a cycle late, a click in the sound. With 2048 (cycles of 512 samples) the server may run
// 11 ms late before that happens, and a sound starts within about 80 ms of being queued.
constexpr Uint16 kServerBufferSamples = 2048;

using Clock = SoundDeviceThread::Clock;
using Milliseconds = std::chrono::milliseconds;

// Starting the audio system and opening a device take far less than this on a working
// machine; a sound server that accepts a connection but never answers takes much longer.
constexpr Milliseconds kOpenAllowance{1000};

// How long a device opened for one sound may take no samples while it has some before it
// counts as stalled. A living device takes a buffer every few tens of milliseconds, but on a
// busy machine its thread runs late, and a sound then takes longer than its length to play:
// only a device that takes nothing at all for this long has gone away.
constexpr Milliseconds kStallAllowance{1000};

// How long past a sound's length a call waits for a sound server's stream: the stream stays
// open, so what it has not played yet plays on after the call.
constexpr Milliseconds kServerCallAllowance{250};

// How long the game waits for the device thread past the time the thread said it would be
// done by, so that a stalled device is noticed there, with the thread itself still free; the
// game's own deadline covers a device that blocks inside SDL.
constexpr Milliseconds kAnswerMargin{250};

// How long a sound server's stream may take no samples while it has some before it counts as
// stalled. PulseAudio's null sink renders two seconds of silence ahead while no stream asks
// for less, and a stream that joins it waits until that silence has run out: the stream's
// request shrinks the sink's latency and with it how far back the sink may rewind (to the
// stream's own few milliseconds), so the sink cannot take back what it rendered.
constexpr Milliseconds kServerWaitAllowance{2500};

// How long a sound server's stream stays open after the last sound: moves follow each other
// faster than that, and a stream kept while the game waits for the player would keep the
// server and the sound card awake.
constexpr std::chrono::seconds kQuietBeforeClosing{5};

// How often a device opened for one sound, which was still playing it when the call returned,
// is looked at to close it once it has played all: until then no other program may reach a
// sound card that the device holds alone.
constexpr Milliseconds kPlayingOnLook{100};

Milliseconds durationOf(Uint32 frames, int frequency) {
    return Milliseconds((static_cast<Uint64>(frames) * 1000 + static_cast<Uint64>(frequency) - 1) /
                        static_cast<Uint64>(frequency));
}

Uint32 bytesPerFrame(const SDL_AudioSpec& layout) {
    return static_cast<Uint32>(SDL_AUDIO_BITSIZE(layout.format) / 8 * layout.channels);
}

void discardSdlMessage(void*, int, SDL_LogPriority, const char*) {}

void discardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the ALSA library prints its failure to open the default
// device on stderr itself, past SDL's log. SDL uses the same library instance, so its error
// handler is replaced here by one that prints nothing.
void silenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    const auto setErrorHandler =
        reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setErrorHandler != nullptr) {
        setErrorHandler(discardAlsaMessage);
    }
}

// On the device thread: SDL's audio system, started with the game's own settings.
bool startAudioSystem() {
    // Without this hint SDL installs its own SIGINT and SIGTERM handlers, and the game would
    // no longer stop on Ctrl+C or a plain kill.
    // A hint SDL does not know is a hint of no effect: its result says nothing to act on.
    sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl().SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tilewarp");
    sdl().LogSetOutputFunction(discardSdlMessage, nullptr);
    silenceAlsa();
    return sdl().InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// What the device thread knows of the device it has open.
struct HeldDevice {
    SDL_AudioDeviceID id = 0;
    // The layout it was opened for: a sound of another layout needs a device of its own.
    SDL_AudioSpec wanted{};
    SDL_AudioSpec obtained{};
    // A stream to a sound server, kept open from one sound to the next.
    bool kept = false;
    // The bytes queued since it opened, and how many of them it had taken at the last look.
    Uint64 queued = 0;
    Uint64 taken = 0;
    // When it last took samples, or was last given some while it had none left to take.
    Clock::time_point lastTook;
};

// How a sound's turn on the device ended.
enum class Played {
    ToTheEnd,
    // The device has not taken it all yet, but it has not stalled either: a sound server's
    // stream starting late or working off the sounds it was given while it started, or a
    // device far slower than the sound.
    StillQueued,
    // The device stopped taking samples, and it was left open, since closing it would wait
    // on it.
    Stalled,
};

bool sameLayout(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

bool isSoundServerDriver(const char* driver) {
    return driver != nullptr &&
           (std::strcmp(driver, "pulseaudio") == 0 || std::strcmp(driver, "pipewire") == 0);
}

void closeDevice(std::optional<HeldDevice>& held) {
    sdl().CloseAudioDevice(held->id);
    held.reset();
}

// On the device thread: a device open for the layout, opened (in place of one of another
// layout) when needed. False when none opens.
bool holdDeviceFor(std::optional<HeldDevice>& held, const SDL_AudioSpec& wanted) {
    if (held && sameLayout(held->wanted, wanted)) {
        return true;
    }
    if (held) {
        closeDevice(held);
    }
    HeldDevice device;
    device.wanted = wanted;
    device.kept = isSoundServerDriver(sdl().GetCurrentAudioDriver());
    SDL_AudioSpec opened = wanted;
    opened.samples = device.kept ? kServerBufferSamples : kBufferSamples;
    // No allowed changes: SDL converts the sound's own format to whatever the hardware takes.
    device.id = sdl().OpenAudioDevice(nullptr, 0, &opened, &device.obtained, 0);
    if (device.id == 0) {
        return false;
    }
    if (device.kept) {
        // A server that has rendered ahead when the stream's first samples arrive rewinds to
        // put them in; a recorder of the sink that already has the samples rendered before
        // misses the first milliseconds of them. They are silence, so the first sound is
        // heard whole.
        const std::vector<Uint8> silence(device.obtained.size, device.obtained.silence);
        if (sdl().QueueAudio(device.id, silence.data(), device.obtained.size) == 0) {
            device.queued += silence.size();
        }
    }
    device.lastTook = Clock::now();
    held = device;
    return true;
}

// On the device thread: notes what the device has taken since the last look; the bytes it
// still has to take.
Uint32 lookAtQueue(HeldDevice& device) {
    const Uint32 waiting = sdl().GetQueuedAudioSize(device.id);
    const Uint64 taken = device.queued - waiting;
    if (taken > device.taken) {
        device.taken = taken;
        device.lastTook = Clock::now();
    }
    return waiting;
}

// How long a call waits for its sound at most, the sound playing on after it. A device opened
// for the sound is waited on while it keeps taking samples, well past the sound's length on a
// busy machine; only one that would hold the game more than four times as long as the sound and a
// second is left to finish it alone.
Milliseconds callAllowance(const HeldDevice& device, Milliseconds length) {
    return device.kept ? length + kServerCallAllowance : 4 * length + kStallAllowance;
}

Milliseconds stallAllowance(const HeldDevice& device) {
    return device.kept ? kServerWaitAllowance : kStallAllowance;
}

// On the device thread: queues the samples and waits until the device has played them. The
// time by which it will be done is kept in doneBy, moved on as the device takes samples.
Played playOnDevice(HeldDevice& device, const std::vector<Uint8>& samples, Milliseconds length,
                    std::atomic<Clock::time_point>& doneBy) {
    if (lookAtQueue(device) == 0) {
        // Only from now on does the device have anything to take.
        device.lastTook = Clock::now();
    }
    if (sdl().QueueAudio(device.id, samples.data(), static_cast<Uint32>(samples.size())) != 0) {
        return Played::ToTheEnd;
    }
    device.queued += samples.size();
    sdl().PauseAudioDevice(device.id, 0);
    const Milliseconds buffer = durationOf(device.obtained.samples, device.obtained.freq);
    const Clock::time_point returnBy = Clock::now() + callAllowance(device, length);
    while (lookAtQueue(device) > 0) {
        const Clock::time_point stalledAt = device.lastTook + stallAllowance(device);
        const Clock::time_point now = Clock::now();
        if (now >= stalledAt) {
            return Played::Stalled;
        }
        if (now >= returnBy) {
            return Played::StillQueued;
        }
        doneBy = std::min(stalledAt, returnBy) + kAnswerMargin;
        std::this_thread::sleep_for(buffer);
    }
    // The queue runs dry when the last buffer has been handed to the device; that buffer
    // still has to sound before the call returns, or before the device may close. A device
    // that then takes longer than a stalled one to close is given up.
    doneBy = Clock::now() + buffer + kStallAllowance;
    std::this_thread::sleep_for(buffer);
    return Played::ToTheEnd;
}

// On the device thread: plays the samples on the held device, and closes it after them unless
// it is kept.
Played play(std::optional<HeldDevice>& held, const std::vector<Uint8>& samples, Milliseconds length,
            std::atomic<Clock::time_point>& doneBy) {
    if (!held) {
        // Closed for quiet between being readied and this sound (a caller held up for long).
        return Played::ToTheEnd;
    }
    const Played played = playOnDevice(*held, samples, length, doneBy);
    if (played == Played::ToTheEnd && !held->kept) {
        closeDevice(held);
    }
    return played;
}

// On the device thread, once the game has been quiet: closes the device once it has played all
// it was given. False while it still has some to play.
bool closeOnceQuiet(std::optional<HeldDevice>& held) {
    if (!held) {
        return true;
    }
    if (lookAtQueue(*held) > 0) {
        return false;
    }
    closeDevice(held);
    return true;
}

}  // namespace

struct SdlSoundService::Sound {
    SDL_AudioSpec layout{};
    std::vector<Uint8> samples;

    Milliseconds length() const {
        return durationOf(static_cast<Uint32>(samples.size()) / bytesPerFrame(layout), layout.freq);
    }
};

std::string installedDataFolder() { return TILEWARP_DATA_DIR; }

std::vector<std::string> soundSearchFolders(const std::string& executablePath) {
    std::vector<std::string> folders;
    const std::string executableFolder =
        std::filesystem::path(executablePath).parent_path().string();
    if (!executableFolder.empty()) {
        folders.push_back(executableFolder);
    }
    const std::string dataFolder = installedDataFolder();
    if (std::find(folders.begin(), folders.end(), dataFolder) == folders.end()) {
        folders.push_back(dataFolder);
    }
    return folders;
}

bool isBareSoundName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find("..") == std::string::npos;
}

struct SdlSoundService::DeviceSlot {
    std::optional<HeldDevice> device;
    // While a sound plays: when the device thread will have answered, unless the device has
    // stalled or blocks inside SDL.
    std::atomic<Clock::time_point> doneBy{};
};

SdlSoundService::SdlSoundService(std::vector<std::string> searchFolders)
    : searchFolders_(std::move(searchFolders)), slot_(std::make_shared<DeviceSlot>()) {}

SdlSoundService::~SdlSoundService() { shutDown(); }

SoundShutDown SdlSoundService::shutDown() {
    if (audioStarted_ && !deviceStuck_) {
        deviceThread_->dropIdleJob();
        const std::optional<bool> quit = deviceThread_->run(
            [slot = slot_] {
                if (slot->device) {
                    closeDevice(slot->device);
                }
                sdl().QuitSubSystem(SDL_INIT_AUDIO);
                return true;
            },
            Clock::now() + kOpenAllowance);
        deviceStuck_ = !quit;
    }
    audioStarted_ = false;
    silent_ = true;
    return deviceStuck_ ? SoundShutDown::DeviceLeftBlocked : SoundShutDown::Clean;
}

void exitWithoutFlushingOtherStreams(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
}

void SdlSoundService::playAndWait(rules::Sound sound) { playAndWait(rules::soundFileOf(sound)); }

void SdlSoundService::playAndWait(const std::string& bareName) {
    if (silent_ || !isBareSoundName(bareName)) {
        return;
    }
    if (loadedSdl() == nullptr) {
        silent_ = true;
        return;
    }
    const std::shared_ptr<const Sound> sound = findSound(bareName);
    if (sound == nullptr || sound->samples.empty()) {
        return;
    }
    if (deviceReadyFor(*sound)) {
        playToEnd(sound);
    }
}

std::shared_ptr<const SdlSoundService::Sound> SdlSoundService::findSound(
    const std::string& bareName) {
    if (const auto kept = loaded_.find(bareName); kept != loaded_.end()) {
        return kept->second;
    }
    std::vector<std::string> paths;
    for (const std::string& folder : searchFolders_) {
        paths.push_back((std::filesystem::path(folder) / bareName).string());
    }
    // Files are read on the device thread too: a file on a hung network share must not hold
    // up the game either.
    const std::optional<std::shared_ptr<const Sound>> found = deviceThread().run(
        [paths] { return loadFirstSound(paths); }, Clock::now() + kOpenAllowance);
    if (!found) {
        giveUpOnTheDevice();
        return nullptr;
    }
    // Only sounds that loaded are kept, so a file put in place later is still found.
    if (*found == nullptr) {
        return nullptr;
    }
    return loaded_.emplace(bareName, *found).first->second;
}

std::shared_ptr<const SdlSoundService::Sound> SdlSoundService::loadFirstSound(
    const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const std::optional<std::vector<std::uint8_t>> file = soundFileBytes(path);
        if (!file || file->empty()) {
            continue;
        }
        auto sound = std::make_shared<Sound>();
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (sdl().LoadWAV_RW(sdl().RWFromConstMem(file->data(), static_cast<int>(file->size())), 1,
                             &sound->layout, &buffer, &length) == nullptr) {
            continue;
        }
        sound->samples.assign(buffer, buffer + length);
        sdl().FreeWAV(buffer);
        if (sound->layout.freq <= 0 || bytesPerFrame(sound->layout) == 0) {
            continue;
        }
        return sound;
    }
    return nullptr;
}

SoundDeviceThread& SdlSoundService::deviceThread() {
    if (deviceThread_ == nullptr) {
        deviceThread_ = std::make_unique<SoundDeviceThread>();
    }
    return *deviceThread_;
}

bool SdlSoundService::deviceReadyFor(const Sound& sound) {
    SDL_AudioSpec wanted = sound.layout;
    wanted.callback = nullptr;
    wanted.userdata = nullptr;
    struct Ready {
        bool audioStarted = false;
        bool deviceOpen = false;
        bool deviceKept = false;
    };
    const bool startFirst = !audioStarted_;
    const std::optional<Ready> ready = deviceThread().run(
        [slot = slot_, wanted, startFirst] {
            Ready result;
            result.audioStarted = !startFirst || startAudioSystem();
            result.deviceOpen = result.audioStarted && holdDeviceFor(slot->device, wanted);
            result.deviceKept = result.deviceOpen && slot->device->kept;
            return result;
        },
        Clock::now() + kOpenAllowance);
    if (!ready) {
        giveUpOnTheDevice();
        return false;
    }
    audioStarted_ = ready->audioStarted;
    deviceKept_ = ready->deviceKept;
    if (!ready->deviceOpen) {
        silent_ = true;
        return false;
    }
    return true;
}

void SdlSoundService::playToEnd(const std::shared_ptr<const Sound>& sound) {
    // Until the device thread has looked at the device, it is given what a sound server's
    // stream is given.
    slot_->doneBy = Clock::now() + sound->length() + kServerCallAllowance + kAnswerMargin;
    const std::optional<Played> played = deviceThread_->run(
        [slot = slot_, sound] {
            return play(slot->device, sound->samples, sound->length(), slot->doneBy);
        },
        [slot = slot_] { return slot->doneBy.load(); });
    if (!played || *played == Played::Stalled) {
        giveUpOnTheDevice();
        return;
    }
    deviceThread_->whenIdle(deviceKept_ ? Milliseconds(kQuietBeforeClosing) : kPlayingOnLook,
                            [slot = slot_] { return closeOnceQuiet(slot->device); });
}

void SdlSoundService::giveUpOnTheDevice() {
    silent_ = true;
    deviceStuck_ = true;
}

}  // namespace platform
