// The sound service on SDL2 audio: plays a WAV file named without a directory to its end.
#include "platform/sdl_sound.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace platform {

namespace {

// Each sound opens the device with a buffer this small, so the tail after the queue runs
// dry is short and the call returns soon after the sound has ended.
constexpr Uint16 kBufferSamples = 512;

// A device that stops taking samples must not hang the game: give up this long after the
// sound should have ended.
constexpr Uint64 kStallAllowanceMs = 2000;

Uint32 millisecondsFor(Uint32 frames, int frequency) {
    return static_cast<Uint32>(
        (static_cast<Uint64>(frames) * 1000 + static_cast<Uint64>(frequency) - 1) /
        static_cast<Uint64>(frequency));
}

Uint32 bytesPerFrame(const SDL_AudioSpec& spec) {
    return static_cast<Uint32>(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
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

}  // namespace

struct SdlSoundService::Sound {
    SDL_AudioSpec spec{};
    std::vector<Uint8> samples;

    Uint32 lengthMs() const {
        return millisecondsFor(static_cast<Uint32>(samples.size()) / bytesPerFrame(spec),
                               spec.freq);
    }
};

std::string installedDataFolder() {
    return TILEWARP_DATA_DIR;
}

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

SdlSoundService::SdlSoundService(std::vector<std::string> searchFolders)
    : searchFolders_(std::move(searchFolders)) {}

SdlSoundService::~SdlSoundService() {
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundService::playAndWait(const std::string& bareName) {
    if (noDevice_ || !isBareSoundName(bareName)) {
        return;
    }
    const Sound* sound = findSound(bareName);
    if (sound == nullptr || sound->samples.empty() || !startAudio()) {
        return;
    }
    play(*sound);
}

const SdlSoundService::Sound* SdlSoundService::findSound(const std::string& bareName) {
    if (const auto kept = loaded_.find(bareName); kept != loaded_.end()) {
        return kept->second.get();
    }
    // Only sounds that loaded are kept, so a file put in place later is still found.
    for (const std::string& folder : searchFolders_) {
        const std::string path = (std::filesystem::path(folder) / bareName).string();
        auto sound = std::make_unique<Sound>();
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.c_str(), &sound->spec, &buffer, &length) == nullptr) {
            continue;
        }
        sound->samples.assign(buffer, buffer + length);
        SDL_FreeWAV(buffer);
        if (sound->spec.freq <= 0 || bytesPerFrame(sound->spec) == 0) {
            continue;
        }
        return loaded_.emplace(bareName, std::move(sound)).first->second.get();
    }
    return nullptr;
}

bool SdlSoundService::startAudio() {
    if (audioStarted_) {
        return true;
    }
    // Without this hint SDL installs its own SIGINT and SIGTERM handlers, and the game would
    // no longer stop on Ctrl+C or a plain kill.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tilewarp");
    SDL_LogSetOutputFunction(discardSdlMessage, nullptr);
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noDevice_ = true;
        return false;
    }
    audioStarted_ = true;
    return true;
}

void SdlSoundService::play(const Sound& sound) {
    SDL_AudioSpec wanted = sound.spec;
    wanted.samples = kBufferSamples;
    wanted.callback = nullptr;
    wanted.userdata = nullptr;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts the sound's own format to whatever the hardware takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        noDevice_ = true;
        return;
    }
    if (SDL_QueueAudio(device, sound.samples.data(), static_cast<Uint32>(sound.samples.size())) ==
        0) {
        SDL_PauseAudioDevice(device, 0);
        const Uint32 bufferMs = millisecondsFor(obtained.samples, obtained.freq);
        const Uint64 deadline = SDL_GetTicks64() + sound.lengthMs() + kStallAllowanceMs;
        // The queue runs dry when the last buffer has been handed to the device; that buffer
        // still has to sound before the device may close.
        while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetTicks64() < deadline) {
            SDL_Delay(bufferMs);
        }
        SDL_Delay(bufferMs);
    }
    SDL_CloseAudioDevice(device);
}

}  // namespace platform
