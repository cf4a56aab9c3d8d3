// The sound service on SDL2 audio: plays a WAV file named without a directory to its end.
#include "platform/sdl_sound.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

namespace platform {

namespace {

// The SDL functions the service calls. The library is loaded at the first sound rather than
// linked: it pulls some thirty further libraries in, which would slow every start-up.
struct SdlLibrary {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_LogSetOutputFunction) LogSetOutputFunction = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_GetTicks64) GetTicks64 = nullptr;
    decltype(&SDL_Delay) Delay = nullptr;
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
                          resolve(library, "SDL_RWFromFile", sdl->RWFromFile) &&
                          resolve(library, "SDL_LoadWAV_RW", sdl->LoadWAV_RW) &&
                          resolve(library, "SDL_FreeWAV", sdl->FreeWAV) &&
                          resolve(library, "SDL_OpenAudioDevice", sdl->OpenAudioDevice) &&
                          resolve(library, "SDL_QueueAudio", sdl->QueueAudio) &&
                          resolve(library, "SDL_GetQueuedAudioSize", sdl->GetQueuedAudioSize) &&
                          resolve(library, "SDL_PauseAudioDevice", sdl->PauseAudioDevice) &&
                          resolve(library, "SDL_CloseAudioDevice", sdl->CloseAudioDevice) &&
                          resolve(library, "SDL_GetTicks64", sdl->GetTicks64) &&
                          resolve(library, "SDL_Delay", sdl->Delay);
    if (!complete) {
        dlclose(library);
        return nullptr;
    }
    return sdl;
}

// Loaded once for the whole program; every service shares it.
const SdlLibrary* loadedSdl() {
    static const std::unique_ptr<SdlLibrary> sdl = openSdl();
    return sdl.get();
}

// The loaded library, once loadedSdl() has given one.
const SdlLibrary& sdl() { return *loadedSdl(); }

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

}  // namespace

struct SdlSoundService::Sound {
    SDL_AudioSpec layout{};
    std::vector<Uint8> samples;

    Uint32 lengthMs() const {
        return millisecondsFor(static_cast<Uint32>(samples.size()) / bytesPerFrame(layout),
                               layout.freq);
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

SdlSoundService::SdlSoundService(std::vector<std::string> searchFolders)
    : searchFolders_(std::move(searchFolders)) {}

SdlSoundService::~SdlSoundService() {
    if (audioStarted_) {
        sdl().QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundService::playAndWait(const std::string& bareName) {
    if (noDevice_ || !isBareSoundName(bareName)) {
        return;
    }
    if (loadedSdl() == nullptr) {
        noDevice_ = true;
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
        if (sdl().LoadWAV_RW(sdl().RWFromFile(path.c_str(), "rb"), 1, &sound->layout, &buffer,
                             &length) == nullptr) {
            continue;
        }
        sound->samples.assign(buffer, buffer + length);
        sdl().FreeWAV(buffer);
        if (sound->layout.freq <= 0 || bytesPerFrame(sound->layout) == 0) {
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
    sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl().SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tilewarp");
    sdl().LogSetOutputFunction(discardSdlMessage, nullptr);
    silenceAlsa();
    if (sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noDevice_ = true;
        return false;
    }
    audioStarted_ = true;
    return true;
}

void SdlSoundService::play(const Sound& sound) {
    SDL_AudioSpec wanted = sound.layout;
    wanted.samples = kBufferSamples;
    wanted.callback = nullptr;
    wanted.userdata = nullptr;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts the sound's own format to whatever the hardware takes.
    const SDL_AudioDeviceID device = sdl().OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        noDevice_ = true;
        return;
    }
    if (sdl().QueueAudio(device, sound.samples.data(), static_cast<Uint32>(sound.samples.size())) ==
        0) {
        sdl().PauseAudioDevice(device, 0);
        const Uint32 bufferMs = millisecondsFor(obtained.samples, obtained.freq);
        const Uint64 deadline = sdl().GetTicks64() + sound.lengthMs() + kStallAllowanceMs;
        // The queue runs dry when the last buffer has been handed to the device; that buffer
        // still has to sound before the device may close.
        while (sdl().GetQueuedAudioSize(device) > 0 && sdl().GetTicks64() < deadline) {
            sdl().Delay(bufferMs);
        }
        sdl().Delay(bufferMs);
    }
    sdl().CloseAudioDevice(device);
}

}  // namespace platform
