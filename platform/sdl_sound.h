// The sound service on SDL2 audio: plays a WAV file named without a directory to its end.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

class SoundDeviceThread;

// The installed data folder of the program (for example /usr/local/share/tilewarp).
std::string installedDataFolder();

// The folders searched for a sound, in this order: the folder of the executable, then the
// installed data folder. An empty path or one without a folder gives only the data folder;
// a folder is listed once even when both are the same.
std::vector<std::string> soundSearchFolders(const std::string& executablePath);

// A sound name is bare when it is non-empty and has neither a '/' nor "..".
bool isBareSoundName(const std::string& name);

// How the sound service ended.
enum class SoundShutDown {
    Clean,
    // A thread of the service is still blocked in an audio device. The device may hold a
    // C library stream (SDL's disk driver writes through one) that exit() would flush and so
    // wait on for good: the program must end with exitWithoutFlushingOtherStreams.
    DeviceLeftBlocked,
};

// Flushes standard output and standard error and ends the process at once, without exit()'s
// flush of every other stream and without running destructors of static objects.
[[noreturn]] void exitWithoutFlushingOtherStreams(int status);

// Plays through the default audio device. The audio system is started on the first sound, not
// before. The first folder, in the order given, that holds a loadable WAV of the name as a
// regular file supplies the sound (a FIFO or a device of the name is passed over without being
// waited on); loaded sounds are kept. The SDL library itself is loaded at the first sound too,
// and a machine without it has no audio device. Nothing is ever printed: a missing or
// unloadable file, a name that is not bare, or no audio device make the call return at once,
// and after the first device that fails to open every later call returns at once.
//
// A stream to a sound server (PulseAudio, PipeWire) is kept open from one sound to the next
// and closed once the game has been quiet for a few seconds; any other device is opened for
// each sound and closed after it. A server may leave a new stream waiting up to two seconds
// before it takes its first samples (PulseAudio's null sink, which nobody hears, renders two
// seconds of silence ahead while it has no stream): the sounds given meanwhile wait in the
// stream and play whole once it starts, their calls returning soon after each sound's length,
// and every later sound plays at once.
//
// A call returns when its sound has played: the sound files, the audio system and its devices
// are reached only from a thread of the service's own. A device whose thread runs late (a busy
// machine) takes longer than a sound's length to play it, and is waited on while it keeps
// taking samples, up to four times the sound's length and a second; past that, or for a sound
// server's stream past the sound's length, the call returns and the device plays the rest on
// its own (one opened for the sound is closed once it has played all). When reading the files,
// starting the audio system or opening the device take over a second, or a device takes no samples
// for a second (a server's stream: for two and a half seconds), that device is given up without
// waiting on it and the service is silent from then on.
class SdlSoundService : public SoundService {
public:
    explicit SdlSoundService(std::vector<std::string> searchFolders);
    ~SdlSoundService() override;
    SdlSoundService(const SdlSoundService&) = delete;
    SdlSoundService& operator=(const SdlSoundService&) = delete;

    // Plays the sound's file.
    void playAndWait(rules::Sound sound) override;
    // Plays the file of the name, which must be bare.
    void playAndWait(const std::string& bareName);

    // Quits the audio system, waiting at most about a second; the service is silent from then
    // on. The destructor does it when it has not been done.
    SoundShutDown shutDown();

private:
    struct Sound;
    struct DeviceSlot;

    std::shared_ptr<const Sound> findSound(const std::string& bareName);
    // On the device thread: the first of the files that is a regular file holding a WAV.
    static std::shared_ptr<const Sound> loadFirstSound(const std::vector<std::string>& paths);
    SoundDeviceThread& deviceThread();
    // A device open for the sound's layout, opened when there is none.
    bool deviceReadyFor(const Sound& sound);
    void playToEnd(const std::shared_ptr<const Sound>& sound);
    void giveUpOnTheDevice();

    std::vector<std::string> searchFolders_;
    std::map<std::string, std::shared_ptr<const Sound>> loaded_;
    // The open device, touched only on the device thread.
    std::shared_ptr<DeviceSlot> slot_;
    std::unique_ptr<SoundDeviceThread> deviceThread_;
    bool audioStarted_ = false;
    // The open device is a sound server's stream, kept from one sound to the next.
    bool deviceKept_ = false;
    bool silent_ = false;
    // A device left open or a call that never came back: quitting the audio system would
    // wait on that device.
    bool deviceStuck_ = false;
};

}  // namespace platform
