// The game's sounds and the files they play from.
#pragma once

namespace rules {

enum class Sound {
    Slide,    // a tile slides into the blank
    Fanfare,  // the board is solved
};

// The sound's file, named without a folder: "slide.wav", "tada.wav". The sound service looks
// for it beside the executable, then in the installed data folder.
const char* soundFileOf(Sound sound);

}  // namespace rules
