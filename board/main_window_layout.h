// The main window's layout. The window's size and the places load() gives its controls are
// pixels, which the window multiplies by the twips per pixel: the same pixels at any scale.
// The places the controls are made at and the sizes they keep are twips (15 to the pixel on
// a screen of 96 dots per inch). One constant a line, an integer or braces of integers:
// the end-to-end tests read this file (tests/e2e/layout.py).
#pragma once

#include "platform/twips_rect.h"

namespace board::layout {

// The window's outer size, frame and title bar included (pixels).
inline constexpr int kOuterWidthPixels = 406;
inline constexpr int kOuterHeightPixels = 470;
// The client area never gets smaller, so that the board and every control fit (pixels).
inline constexpr int kMinimumClientWidthPixels = 400;
inline constexpr int kMinimumClientHeightPixels = 440;
// The board's square at the client area's corner, where a right click opens the menu, and
// the white box beneath the tiles, which ends one row short of the board's foot (pixels).
inline constexpr int kBoardSidePixels = 400;
inline constexpr int kWhiteBoxHeightPixels = 399;

// The row of the three buttons (pixels).
inline constexpr int kButtonsTopPixels = 408;
inline constexpr int kNewBitmapLeftPixels = 20;
inline constexpr int kResetLeftPixels = 120;
inline constexpr int kExitLeftPixels = 300;
// The clock boxes, and their labels above them (pixels).
inline constexpr int kClockBoxesTopPixels = 420;
inline constexpr int kMinutesBoxLeftPixels = 224;
inline constexpr int kSecondsBoxLeftPixels = 258;
inline constexpr int kClockLabelsTopPixels = 406;
inline constexpr int kMinutesLabelLeftPixels = 226;
inline constexpr int kSecondsLabelLeftPixels = 260;

// Where the window and its controls are made, with the sizes the controls keep (twips);
// load() moves the window and the controls to their places above.
inline constexpr platform::TwipsRect kWindowAsMade{1410, 1515, 5235, 4140};
inline constexpr platform::TwipsRect kFirstTileAsMade{0, 0, 1245, 525};
inline constexpr platform::TwipsRect kMinutesBoxAsMade{2970, 3780, 375, 285};
inline constexpr platform::TwipsRect kSecondsBoxAsMade{3480, 3780, 375, 285};
inline constexpr platform::TwipsRect kMinutesLabelAsMade{3000, 3570, 345, 225};
inline constexpr platform::TwipsRect kSecondsLabelAsMade{3510, 3570, 345, 225};
inline constexpr platform::TwipsRect kNewBitmapButtonAsMade{90, 3570, 1305, 465};
inline constexpr platform::TwipsRect kResetButtonAsMade{1530, 3570, 1305, 465};
inline constexpr platform::TwipsRect kExitButtonAsMade{3990, 3570, 1155, 465};

}  // namespace board::layout
