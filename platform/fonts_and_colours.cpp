// The fonts and colours the game is drawn in.
#include "platform/fonts_and_colours.h"

#include <QFontDatabase>
#include <QStringList>

#include "platform/translations.h"

namespace platform {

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
    return withScriptFamily(font);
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
