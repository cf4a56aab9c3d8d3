// The layout of the top-five table "Top Five Puzzlemasters". The window's height is pixels,
// which the window multiplies by the twips per pixel: the same pixels at any scale. Its
// controls are placed in twips (15 to the pixel on a screen of 96 dots per inch). One
// constant a line, an integer or braces of integers: the end-to-end tests read this file
// (tests/e2e/layout.py).
#pragma once

#include <array>

#include "platform/twips_rect.h"

namespace dialogs::top_five_layout {

// The window stands over the main window, as wide as it, at its left and top.
inline constexpr int kOuterHeightPixels = 250;

inline constexpr platform::TwipsRect kIntro{1230, 540, 2115, 465};
inline constexpr platform::TwipsPoint kIcon{4830, 630};
inline constexpr platform::TwipsRect kBitmapLabel{120, 1050, 4425, 345};
inline constexpr platform::TwipsRect kHeading{510, 1530, 3195, 255};
inline constexpr platform::TwipsRect kUnits{3060, 1740, 765, 225};

// The five rows: the ordinals beside them, each place's name and time. A row is one pitch
// high; the widths and heights of the time labels grow down the table.
inline constexpr int kFirstRowTop = 1950;
inline constexpr int kRowPitch = 200;
inline constexpr int kOrdinalsLeft = 570;
inline constexpr int kOrdinalsWidth = 375;
inline constexpr int kOrdinalsHeight = 1005;
inline constexpr int kPlaceNameLeft = 1020;
inline constexpr int kPlaceNameWidth = 1875;
inline constexpr int kPlaceTimeLeft = 3150;
inline constexpr std::array<int, 5> kPlaceTimeWidths{645, 675, 765, 855, 855};
inline constexpr std::array<int, 5> kPlaceTimeHeights{195, 200, 200, 200, 200};

// Beneath the rows, shown when five faster times came first.
inline constexpr platform::TwipsRect kBeatenLine{120, 3060, 5400, 225};

inline constexpr platform::TwipsRect kOkButton{4500, 1410, 1215, 615};
inline constexpr platform::TwipsRect kClearButton{4500, 2370, 1215, 615};

}  // namespace dialogs::top_five_layout
