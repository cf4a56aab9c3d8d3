// The small controls of the game's windows, on top of Qt's own: a command button that
// Enter presses when it has the focus, and labels that show their text as it stands; and
// the one way every window makes and places them.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "platform/twips_rect.h"

namespace platform {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A label that shows its caption verbatim (runs of blanks kept), optionally wrapped at
// word boundaries within its width.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* parent, bool wordWrap = false);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// How far a line of `text` in `font` would stand lower than a line of the font's own: a
// glyph from a taller fallback font (Japanese, Chinese) lowers the whole line. Drawn that much
// higher, the line keeps the font's own baseline.
qreal baselineLift(const QString& text, const QFont& font);

// A command button at `place` in its window, its caption in the bold MS Sans Serif 8.25 of
// every button of the game.
CommandButton* makeButton(QWidget* parent, const QString& caption, const TwipsRect& place);

// How a label sets its caption: at the top, from the left or centred, on one line or wrapped
// at word boundaries within its width.
struct LabelOptions {
    bool centred = false;
    bool wordWrap = false;
};

// A label with its caption in `font`, at `place` in its window.
Label* makeLabel(QWidget* parent, const QString& caption, const QFont& font, const TwipsRect& place,
                 LabelOptions options = {});
// A label in its window's font.
Label* makeLabel(QWidget* parent, const QString& caption, const TwipsRect& place);

// The image control that shows the program icon on the small windows, at `place`.
QLabel* makeIconImage(QWidget* parent, const TwipsPoint& place);

// A picture compiled into the program, read as the format named ("bmp", "png"). Naming it
// spares the guess that would first load every image-format plugin Qt has.
QImage loadPicture(const QString& path, const char* format);

// The program's icon, as the windows and images show it.
QImage programIcon();

}  // namespace platform
