// The layout of the keys window "Keys" (F1). The window's top and height are pixels, which
// the window multiplies by the twips per pixel: the same pixels at any scale. Its controls are
// placed in twips (15 to the pixel on a screen of 96 dots per inch). One constant a line, an
// integer or braces of integers: the end-to-end tests read this file (tests/e2e/layout.py).
#pragma once

#include "platform/twips_rect.h"

namespace dialogs::keys_window_layout {

// From the top of the screen; the window stands as wide as the main window, at its left.
inline constexpr int kTopPixels = 120;
inline constexpr int kOuterHeightPixels = 300;

inline constexpr platform::TwipsPoint kIcon{240, 150};
// One line of keys under the other, each this high.
inline constexpr platform::TwipsRect kFirstLine{900, 150, 4950, 480};
inline constexpr int kLinePitch = 495;
inline constexpr platform::TwipsRect kOkButton{2400, 3300, 1185, 555};

}  // namespace dialogs::keys_window_layout
