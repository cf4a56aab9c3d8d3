// The faces the tiles can wear.
#include "rules/face.h"

namespace rules {

// Names the faces and tells pictures from texts; Numbers leaves the switch and shares the last
// return with values outside the enumeration.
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

bool isPictureFace(Face face) { return face == Face::Bolts || face == Face::Santa; }

}  // namespace rules
