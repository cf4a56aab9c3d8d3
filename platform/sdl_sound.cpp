// The sound service on SDL2 audio: plays a WAV file named without a directory to its end.
#include "platform/sdl_sound.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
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
    const bool complete = resolve(library, "SDL_SetHint", sdl->SetHint) &&
                          resolve(library, "SDL_LogSetOutputFunction", sdl->LogSetOutputFunction) &&
                          resolve(library, "SDL_InitSubSystem", sdl->InitSubSystem) &&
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

// Each sound opens the device with a buffer this small, so the tail after the queue runs
// dry is short and the call returns soon after the sound has ended.
constexpr Uint16 kBufferSamples = 512;

using Clock = SoundDeviceThread::Clock;
using Milliseconds = std::chrono::milliseconds;

// Starting the audio system and opening a device take far less than this on a working
// machine; a sound server that accepts a connection but never answers takes much longer.
constexpr Milliseconds kOpenAllowance{1000};

// How long past a sound's length the game waits for a device before giving it up.
constexpr Milliseconds kPlayAllowance{500};

// How long past a sound's length the device thread waits for the queue to run dry. It is
// less than kPlayAllowance so that a stalled device is mostly noticed there, with the thread
// itself still free; the caller's own deadline covers a device that blocks in its close.
constexpr Milliseconds kDrainAllowance{250};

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
    sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl().SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tilewarp");
    sdl().LogSetOutputFunction(discardSdlMessage, nullptr);
    silenceAlsa();
    return sdl().InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// On the device thread: plays the samples on the opened device and closes it. False when the
// device stopped taking samples and was left open, since closing it would wait on it.
bool playAndClose(SDL_AudioDeviceID device, const SDL_AudioSpec& obtained,
                  const std::vector<Uint8>& samples, Milliseconds length) {
    if (sdl().QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size())) == 0) {
        sdl().PauseAudioDevice(device, 0);
        const Milliseconds buffer = durationOf(obtained.samples, obtained.freq);
        const Clock::time_point giveUp = Clock::now() + length + kDrainAllowance;
        while (sdl().GetQueuedAudioSize(device) > 0) {
            if (Clock::now() >= giveUp) {
                return false;
            }
            std::this_thread::sleep_for(buffer);
        }
        // The queue runs dry when the last buffer has been handed to the device; that buffer
        // still has to sound before the device may close.
        std::this_thread::sleep_for(buffer);
    }
    sdl().CloseAudioDevice(device);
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

struct SdlSoundService::OpenedDevice {
    bool audioStarted = false;
    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec obtained{};
};

SdlSoundService::SdlSoundService(std::vector<std::string> searchFolders)
    : searchFolders_(std::move(searchFolders)) {}

SdlSoundService::~SdlSoundService() { shutDown(); }

SoundShutDown SdlSoundService::shutDown() {
    if (audioStarted_ && !deviceStuck_) {
        const std::optional<bool> quit = deviceThread_->run(
            [] {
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
    if (const std::optional<OpenedDevice> device = openDevice(*sound)) {
        playToEnd(sound, *device);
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

std::optional<SdlSoundService::OpenedDevice> SdlSoundService::openDevice(const Sound& sound) {
    SDL_AudioSpec wanted = sound.layout;
    wanted.samples = kBufferSamples;
    wanted.callback = nullptr;
    wanted.userdata = nullptr;
    const bool startFirst = !audioStarted_;
    const std::optional<OpenedDevice> opened = deviceThread().run(
        [wanted, startFirst] {
            OpenedDevice device;
            device.audioStarted = !startFirst || startAudioSystem();
            if (device.audioStarted) {
                // No allowed changes: SDL converts the sound's own format to whatever the
                // hardware takes.
                device.id = sdl().OpenAudioDevice(nullptr, 0, &wanted, &device.obtained, 0);
            }
            return device;
        },
        Clock::now() + kOpenAllowance);
    if (!opened) {
        giveUpOnTheDevice();
        return std::nullopt;
    }
    audioStarted_ = opened->audioStarted;
    if (opened->id == 0) {
        silent_ = true;
        return std::nullopt;
    }
    return opened;
}

void SdlSoundService::playToEnd(const std::shared_ptr<const Sound>& sound,
                                const OpenedDevice& device) {
    const std::optional<bool> closed = deviceThread_->run(
        [sound, device] {
            return playAndClose(device.id, device.obtained, sound->samples, sound->length());
        },
        Clock::now() + sound->length() + kPlayAllowance);
    if (!closed.value_or(false)) {
        giveUpOnTheDevice();
    }
}

void SdlSoundService::giveUpOnTheDevice() {
    silent_ = true;
    deviceStuck_ = true;
}

}  // namespace platform
