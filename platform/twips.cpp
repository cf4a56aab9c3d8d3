// Twips (1/1440 inch), the game's unit, and their conversion to the widgets' pixels.
#include "platform/twips.h"

#include <QColor>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int scaleX = 15;
int scaleY = 15;

int toPixels(double twips, int scale) { return static_cast<int>(std::lround(twips / scale)); }

}  // namespace

void setTwipsPerPixel(int x, int y) {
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
    return QRect(pixelsX(left), pixelsY(top), pixelsX(width), pixelsY(height));
}

void placeTwips(QWidget& control, double left, double top, double width, double height) {
    control.setGeometry(pixelRect(left, top, width, height));
}

void moveTwips(QWidget& control, double left, double top) {
    control.move(pixelsX(left), pixelsY(top));
}

double leftTwips(const QWidget& control) { return twipsX(control.x()); }
double topTwips(const QWidget& control) { return twipsY(control.y()); }
double widthTwips(const QWidget& control) { return twipsX(control.width()); }
double heightTwips(const QWidget& control) { return twipsY(control.height()); }

QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour >> 16 & 0xFF));
}

namespace {

// A family's name without the foundry that may follow it, as in "Family [Foundry]": the
// font database lists a family made by several foundries once for each, that way.
QString plainFamily(QString name) {
    const qsizetype foundry = name.lastIndexOf(" [");
    if (foundry >= 0 && name.endsWith(']')) name.truncate(foundry);
    return name;
}

QFont namedFont(const char* family, double points, bool bold) {
    QFont font(installedFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

QString installedFamily(const QString& family) {
    // Compared by plain names, as Qt matches a family. (QFontDatabase::hasFamily() would run
    // each name through fontconfig's rules first, which costs more than the search it spares.)
    QStringList installed = QFontDatabase::families();
    for (QString& name : installed) name = plainFamily(name);
    const auto isInstalled = [&installed](const QString& name) {
        return installed.contains(plainFamily(name), Qt::CaseInsensitive);
    };
    if (isInstalled(family)) return family;
    for (const QString& substitute : QFont::substitutes(family)) {
        if (isInstalled(substitute)) return substitute;
    }
    return family;
}

QFont msSansSerif(double points, bool bold) { return namedFont("MS Sans Serif", points, bold); }
QFont verdana(double points, bool bold) { return namedFont("Verdana", points, bold); }

}  // namespace platform
