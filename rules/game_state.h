// The state the whole game shares: one set of variables, alive for the whole program.
// The arrangement of the tiles, the board's size and the face in play are not here: the main
// window holds them (rules::Board in board.h, rules::Face in face.h).
#pragma once

#include <cstdint>
#include <string>

namespace rules {

// The two boards: 4 x 4 with 15 tiles of 100 pixels, 5 x 5 with 24 tiles of 80 pixels.
inline constexpr int kTilesFourByFour = 15;
inline constexpr int kTilesFiveByFive = 24;
inline constexpr int kMostTiles = kTilesFiveByFive;  // tiles 0 to 23 exist on either board
inline constexpr int kTilePixelsFourByFour = 100;
inline constexpr int kTilePixelsFiveByFive = 80;

struct GameState {
    std::string IniFile;  // the best-times file; empty when there is no place to keep one
    bool NoBestTimesFileTold = false;  // the player has been told that no best times are kept
    bool ClockRunning = false;         // the clock counts
    std::string BitmapName;  // the name of the face in play (face.h): its best-times section
    int16_t MainLeft = 0;
    std::string PlayerName;  // UTF-8
};

// Twips per pixel across and down: the game's scale, taken from the screen at start-up.
struct TwipsScale {
    int x;
    int y;
};

}  // namespace rules
