// What the best-times path keeps for the whole program: where the best times are kept, and
// whether the player has been told that they are kept nowhere. The arrangement of the tiles,
// the face in play and the clock are the main window's (rules::Board in board.h, rules::Face
// in face.h, rules::Clock in clock.h); the windows after a solve are handed the time, the face
// and the player's name.
#pragma once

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
};

// Twips per pixel across and down: the game's scale, taken from the screen at start-up.
struct TwipsScale {
    int x;
    int y;
};

}  // namespace rules
