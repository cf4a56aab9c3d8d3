// Twips (1/1440 inch), the game's unit, and their conversion to the widgets' pixels.
#pragma once

#include <QFont>
#include <QRect>
#include <cstdint>

class QWidget;

namespace platform {

// The scale from twips to pixels, set once at start-up from the screen's twips per pixel
// rounded to whole numbers, so that a 100-pixel tile is exactly 100 pixels on any screen.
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
void moveTwips(QWidget& control, double left, double top);  // keeps the size
double leftTwips(const QWidget& control);
double topTwips(const QWidget& control);
double widthTwips(const QWidget& control);
double heightTwips(const QWidget& control);

// A colour as one 32-bit value: red in the low byte, then green, then blue.
using Colour = uint32_t;
constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>(red & 0xFF) | static_cast<Colour>(green & 0xFF) << 8 |
           static_cast<Colour>(blue & 0xFF) << 16;
}
QColor toQColor(Colour colour);

// The two fonts the game names, by their names; look.cpp registers their substitutes.
QFont msSansSerif(double points, bool bold);
QFont verdana(double points, bool bold);

// The family a named font is drawn in: the font itself where it is installed, else the
// first installed of its substitutes, the one Qt would pick. Asking for that family spares
// Qt a costly search, through fontconfig, for fonts to stand in for a missing one.
QString installedFamily(const QString& family);

}  // namespace platform
