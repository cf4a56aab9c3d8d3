// The faces the tiles can wear.
#include "rules/face.h"

namespace rules {

// Gives a face its fixed English name, its translated name and its kind. In both switches Numbers
// breaks out to the last return, so a value outside the enumeration is named Numbers too.
const char* faceName(Face face) {
    switch (face) {
        case Face::Letters:
            return "Letters";
        case Face::Bolts:
            return "Bolts";
        case Face::Santa:
            return "Santa";
        case Face::Numbers:
            break;
    }
    return "Numbers";
}

std::string shownFaceName(Face face, const Wording& words) {
    // Without a default, a compiler's switch warnings can point out a face missing here.
    switch (face) {
        case Face::Letters:
            return words.translate("Face", "Letters");
        case Face::Bolts:
            return words.translate("Face", "Bolts");
        case Face::Santa:
            return words.translate("Face", "Santa");
        case Face::Numbers:
            break;
    }
    return words.translate("Face", "Numbers");
}

bool isPictureFace(Face face) { return face == Face::Bolts || face == Face::Santa; }

}  // namespace rules
