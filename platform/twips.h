// Twips (1/1440 inch), the game's unit, and their conversion to the widgets' pixels.
#pragma once

#include <QRect>

#include "platform/twips_rect.h"

class QWidget;

namespace platform {

// The game's one twips scale: twips per pixel, set once at start-up from the screen's, rounded
// to whole numbers so that a 100-pixel tile is exactly 100 pixels on any screen. Every
// conversion below and every twips value the game computes from pixels uses it.
void setTwipsPerPixel(int x, int y);
int twipsPerPixelX();
int twipsPerPixelY();

int pixelsX(double twips);
int pixelsY(double twips);
double twipsX(int pixels);
double twipsY(int pixels);
QRect pixelRect(double left, double top, double width, double height);

// A child control placed in twips relative to its window's client area.
void placeTwips(QWidget& control, double left, double top, double width, double height);
void placeTwips(QWidget& control, const TwipsRect& place);
void moveTwips(QWidget& control, double left, double top);  // keeps the size

}  // namespace platform
