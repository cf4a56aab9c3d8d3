// The state the whole game shares.
#include "rules/game_state.h"

namespace rules {

// Gives the face name for a kind number, Numbers standing for unlisted ones, and knows the 4 x 4
// board by its tile width in twips.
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

bool isFourByFour(const GameState& state, int twipsPerPixelX) {
    return state.TileWidth == kTilePixelsFourByFour * twipsPerPixelX;
}

}  // namespace rules
