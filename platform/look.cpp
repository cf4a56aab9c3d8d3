// The classic look the game is drawn for: the "Windows" style, the grey palette and the
// substitutes for the two fonts the game names.
#include "platform/look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

#include "platform/fonts_and_colours.h"
#include "platform/translations.h"
#include "platform/twips.h"

namespace platform {

namespace {

QPalette classicPalette() {
    const QColor grey(192, 192, 192);
    QPalette palette(Qt::black, grey, Qt::white, QColor(128, 128, 128), QColor(160, 160, 160),
                     Qt::black, Qt::white, Qt::white, grey);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    return palette;
}

}  // namespace

void applyClassicLook(QApplication& app) {
    // Arial's widths keep every caption inside its button; DejaVu is wider but always there.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
    if (QStyle* style = QStyleFactory::create("Windows")) app.setStyle(style);
    app.setPalette(classicPalette());
    QFont base(installedFamily("MS Sans Serif"));
    base.setPointSizeF(8.25);
    app.setFont(withScriptFamily(base));
}

}  // namespace platform
