// The layout of the name entry "One of the Best". The window's top and height are pixels,
// which the window multiplies by the twips per pixel: the same pixels at any scale. Its
// controls are placed in twips (15 to the pixel on a screen of 96 dots per inch). One
// constant a line, an integer or braces of integers: the end-to-end tests read this file
// (tests/e2e/layout.py).
#pragma once

#include "platform/twips_rect.h"

namespace dialogs::name_entry_layout {

// From the top of the screen (lower by as much as the desktop puts the main window lower than
// the classic desktop); the window stands as wide as the main window, at its left.
inline constexpr int kTopPixels = 170;
inline constexpr int kOuterHeightPixels = 300;

inline constexpr platform::TwipsPoint kIcon{2760, 150};
inline constexpr platform::TwipsRect kIntro{2130, 840, 1785, 705};
inline constexpr platform::TwipsRect kBitmapLabel{240, 1500, 5505, 345};
inline constexpr platform::TwipsRect kPrompt{1860, 1980, 2355, 345};
inline constexpr platform::TwipsRect kNameBox{1950, 2340, 2115, 345};
inline constexpr platform::TwipsRect kOkButton{2400, 2940, 1185, 555};

}  // namespace dialogs::name_entry_layout
