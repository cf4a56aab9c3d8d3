// The layout of the two notice bars across the main window's lower edge. The bar's top and
// height are pixels, which the bar multiplies by the twips per pixel: the same pixels at
// any scale. The rest is twips (15 to the pixel on a screen of 96 dots per inch). One
// constant a line, an integer or braces of integers: the end-to-end tests read this file
// (tests/e2e/layout.py).
#pragma once

#include "platform/twips_rect.h"

namespace dialogs::notice_bars_layout {

// Both bars: from the top of the screen (lower by as much as the desktop puts the main window
// lower than the classic desktop), and in from each side of the main window.
inline constexpr int kTopPixels = 424;
inline constexpr int kHeightPixels = 44;
inline constexpr int kSideInsetTwips = 30;

// The solution notice, at the start of every game.
inline constexpr platform::TwipsRect kSolutionOkButton{5100, 60, 855, 525};
inline constexpr platform::TwipsRect kSolutionMessage{570, 90, 4455, 615};
inline constexpr platform::TwipsPoint kSolutionIcon{60, 90};

// The congratulations bar, after a solve.
inline constexpr platform::TwipsRect kCongratulationsOkButton{4590, 90, 1065, 525};
inline constexpr platform::TwipsRect kCongratulationsMessage{930, 180, 3525, 315};
inline constexpr platform::TwipsPoint kCongratulationsIcon{210, 90};

}  // namespace dialogs::notice_bars_layout
