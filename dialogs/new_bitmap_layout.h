// The layout of the New Bitmap dialog. The window's top and height are pixels, which the
// window multiplies by the twips per pixel: the same pixels at any scale. Its controls are
// placed in twips (15 to the pixel on a screen of 96 dots per inch); an option's place is
// inside its frame. One constant a line, an integer or braces of integers: the end-to-end
// tests read this file (tests/e2e/layout.py).
#pragma once

#include "platform/twips_rect.h"

namespace dialogs::new_bitmap_layout {

// From the top of the screen (lower by as much as the desktop puts the main window lower than
// the classic desktop); the window stands as wide as the main window, at its left.
inline constexpr int kTopPixels = 320;
inline constexpr int kOuterHeightPixels = 150;

inline constexpr platform::TwipsRect kBitmapFrame{210, 240, 1515, 1515};
inline constexpr platform::TwipsRect kNumbersOption{270, 330, 1125, 285};
inline constexpr platform::TwipsRect kLettersOption{270, 630, 1125, 285};
inline constexpr platform::TwipsRect kBoltsOption{270, 930, 915, 285};
inline constexpr platform::TwipsRect kSantaOption{270, 1230, 945, 255};

inline constexpr platform::TwipsRect kSizeFrame{2250, 240, 1515, 1395};
inline constexpr platform::TwipsRect kFourByFourOption{270, 330, 855, 285};
inline constexpr platform::TwipsRect kFiveByFiveOption{270, 630, 795, 285};

inline constexpr platform::TwipsRect kOkButton{4470, 360, 1275, 525};
inline constexpr platform::TwipsRect kCancelButton{4470, 1110, 1275, 525};

}  // namespace dialogs::new_bitmap_layout
