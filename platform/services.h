// The system services the game is handed where the program is put together.
// Tests replace each of them with a fake (tests/support/fakes.h).
#pragma once

#include <string>

#include "rules/sound.h"

namespace platform {

// The screen as the game reads it once at start-up.
class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual double widthTwips() const = 0;  // the primary screen's width, in twips
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
};

// A pseudo-random draw, reseeded from the time of day before each scramble.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromTimeOfDay() = 0;
    virtual float next() = 0;  // uniform in [0, 1)
};

// Plays one of the game's sounds (its file: rules::soundFileOf) to its end before returning.
// A missing or unplayable file, or no audio device, returns at once and says nothing.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void playAndWait(rules::Sound sound) = 0;
};

// The full path of the running program's executable file.
class ExecutablePath {
public:
    virtual ~ExecutablePath() = default;
    virtual std::string path() const = 0;
};

}  // namespace platform
