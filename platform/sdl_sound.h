// The sound service on SDL2 audio: plays a WAV file named without a directory to its end.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

// The installed data folder of the program (for example /usr/local/share/tilewarp).
std::string installedDataFolder();

// The folders searched for a sound, in this order: the folder of the executable, then the
// installed data folder. An empty path or one without a folder gives only the data folder;
// a folder is listed once even when both are the same.
std::vector<std::string> soundSearchFolders(const std::string& executablePath);

// A sound name is bare when it is non-empty and has neither a '/' nor "..".
bool isBareSoundName(const std::string& name);

// Plays through the default audio device, opened for each sound and closed after it. The
// audio system is started on the first sound, not before. The first folder, in the order
// given, that holds a loadable WAV of the name supplies the sound; loaded sounds are kept.
// The SDL library itself is loaded at the first sound too, and a machine without it has no
// audio device. Nothing is ever printed: a missing or unloadable file, a name that is not
// bare, or no audio device make the call return at once, and after the first device that
// fails to open every later call returns at once.
class SdlSoundService : public SoundService {
public:
    explicit SdlSoundService(std::vector<std::string> searchFolders);
    ~SdlSoundService() override;
    SdlSoundService(const SdlSoundService&) = delete;
    SdlSoundService& operator=(const SdlSoundService&) = delete;

    void playAndWait(const std::string& bareName) override;

private:
    struct Sound;

    const Sound* findSound(const std::string& bareName);
    bool startAudio();
    void play(const Sound& sound);

    std::vector<std::string> searchFolders_;
    std::map<std::string, std::unique_ptr<Sound>> loaded_;
    bool audioStarted_ = false;
    bool noDevice_ = false;
};

}  // namespace platform
