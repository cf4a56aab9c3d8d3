// The fonts and colours the game is drawn in: the two fonts it names and colours as the
// 32-bit values it keeps them in.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace platform {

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
