// The state the whole game shares.
#include "board/state.h"

namespace board {

// Zero and any other kind outside 1 to 3 give "Numbers", so the result is never null.
const char* bitmapNameOf(int16_t bitmapKind) {
    switch (bitmapKind) {
        case kLetters:
            return "Letters";
        case kBolts:
            return "Bolts";
        case kSanta:
            return "Santa";
        default:
            return "Numbers";
    }
}

// With TwipsX at 15, a TileWidth of 1500 gives true.
bool isFourByFour(const GameState& state) { return state.TileWidth == 100 * state.TwipsX; }

}  // namespace board
