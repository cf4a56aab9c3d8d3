// The game's sounds and the files they play from.
#include "rules/sound.h"

namespace rules {

const char* soundFileOf(Sound sound) {
    switch (sound) {
        case Sound::Fanfare:
            return "tada.wav";
        case Sound::Slide:
            break;
    }
    return "slide.wav";
}

}  // namespace rules
