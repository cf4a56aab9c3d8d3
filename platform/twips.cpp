// Twips (1/1440 inch), the game's unit, and their conversion to the widgets' pixels.
#include "platform/twips.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Holds one horizontal and one vertical scale for the whole program, and every conversion here
// reads them. Changing them does not move widgets already placed, so they must be set first.
// Rounding loses detail: at 15, 100 twips become 7 pixels, which convert back to 105.
int scaleX = 15;
int scaleY = 15;

int toPixels(double twips, int scale) { return static_cast<int>(std::lround(twips / scale)); }

}  // namespace

void setTwipsPerPixel(int x, int y) {
    // A scale below 1 is raised to 1, so toPixels never divides by zero.
    scaleX = std::max(1, x);
    scaleY = std::max(1, y);
}

int twipsPerPixelX() { return scaleX; }
int twipsPerPixelY() { return scaleY; }

int pixelsX(double twips) { return toPixels(twips, scaleX); }
int pixelsY(double twips) { return toPixels(twips, scaleY); }
double twipsX(int pixels) { return static_cast<double>(pixels) * scaleX; }
double twipsY(int pixels) { return static_cast<double>(pixels) * scaleY; }

QRect pixelRect(double left, double top, double width, double height) {
    // Position and size are rounded separately: at 15, left 7 and width 7 both give 0, though
    // their sum would give 1.
    return QRect(pixelsX(left), pixelsY(top), pixelsX(width), pixelsY(height));
}

void placeTwips(QWidget& control, double left, double top, double width, double height) {
    control.setGeometry(pixelRect(left, top, width, height));
}

void placeTwips(QWidget& control, const TwipsRect& place) {
    placeTwips(control, place.left, place.top, place.width, place.height);
}

void moveTwips(QWidget& control, double left, double top) {
    control.move(pixelsX(left), pixelsY(top));
}

}  // namespace platform
