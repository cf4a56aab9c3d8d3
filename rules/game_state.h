// The state the whole game shares: one set of variables, alive for the whole program.
// The arrangement of the tiles is not here: it is the main window's rules::Board (board.h).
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
    int16_t TileWidth = 0;
    int16_t TileHeight = 0;
    int16_t TileCount = 0;
    bool ClockRunning = false;  // the clock counts
    int16_t NewBitmapOk = 0;    // 1 when the New Bitmap dialog closed with Ok
    int16_t BitmapKind = 0;
    std::string BitmapName;
    int16_t MainLeft = 0;
    std::string PlayerName;  // UTF-8
};

// The face kinds and their names; the name is also the face's best-times section.
constexpr int16_t kNumbers = 0;
constexpr int16_t kLetters = 1;
constexpr int16_t kBolts = 2;
constexpr int16_t kSanta = 3;
const char* bitmapNameOf(int16_t bitmapKind);

// Twips per pixel across and down: the game's scale, taken from the screen at start-up.
struct TwipsScale {
    int x;
    int y;
};

// The board is 4 x 4 exactly when the tiles are 100 pixels wide.
bool isFourByFour(const GameState& state, int twipsPerPixelX);

}  // namespace rules
