// The state the whole game shares: one set of variables, alive for the whole program.
// The arrangement of the tiles is not here: each tile's cell is its control's position.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace board {

struct GameState {
    std::string IniFile;  // the best-times file
    int16_t TileWidth = 0;
    int16_t TileHeight = 0;
    int16_t TileCount = 0;
    int16_t TwipsX = 0;
    int16_t TwipsY = 0;
    // Slots 0 to TileCount - 1: the tiles' home cells; slot TileCount: the blank's cell.
    std::array<int16_t, 26> HomeX{};
    std::array<int16_t, 26> HomeY{};
    // The scrambled start cells of tiles 0 to TileCount - 1.
    std::array<int16_t, 26> MixX{};
    std::array<int16_t, 26> MixY{};
    int16_t Running = 0;  // 1 while the clock counts
    int16_t NewOk = 0;    // 1 when the New Bitmap dialog closed with Ok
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

// The board is 4 x 4 exactly when the tiles are 100 pixels wide.
bool isFourByFour(const GameState& state);

}  // namespace board
