// The faces the tiles can wear.
#include "rules/face.h"

namespace rules {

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

std::optional<Face> faceNamed(const std::string& name) {
    for (const Face face : {Face::Numbers, Face::Letters, Face::Bolts, Face::Santa}) {
        if (name == faceName(face)) return face;
    }
    return std::nullopt;
}

std::string shownFaceName(Face face, const Wording& words) {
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
