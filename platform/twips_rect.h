// A control's place in its window, in twips from the client area's top left corner. Free of
// Qt, so that the windows' layout headers that hold these can be read by any test.
#pragma once

namespace platform {

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct TwipsPoint {
    int left;
    int top;
};

}  // namespace platform
