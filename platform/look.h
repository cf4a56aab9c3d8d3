// The classic look the game is drawn for: the "Windows" style, the grey palette and the
// substitutes for the two fonts the game names.
#pragma once

class QApplication;

namespace platform {

// Call once, right after the QApplication is made.
void applyClassicLook(QApplication& app);

}  // namespace platform
