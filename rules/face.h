// The faces the tiles can wear, and the choice the New Bitmap dialog returns.
#pragma once

#include <string>

#include "rules/board.h"
#include "rules/wording.h"

namespace rules {

enum class Face { Numbers, Letters, Bolts, Santa };

// "Numbers", "Letters", "Bolts", "Santa": what the game calls the face, and the section of
// the best-times file that holds its table.
const char* faceName(Face face);

// The face's name as the player reads it, in the language of `words` (the section's name in
// English).
std::string shownFaceName(Face face, const Wording& words = englishWording());

// Bolts and Santa show a square of a picture; Numbers and Letters print a text.
bool isPictureFace(Face face);

// A face and a board size, as the player picks them for a new game.
struct BitmapChoice {
    Face face;
    BoardSize size;
    bool operator==(const BitmapChoice&) const = default;
};

}  // namespace rules
