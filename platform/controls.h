// The small controls of the game's windows, on top of Qt's own: a command button that
// Enter presses when it has the focus, and labels that show their text as it stands.
#pragma once

#include <QLabel>
#include <QPushButton>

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
};

// The image control that shows the program icon on the small windows, at (left, top) twips.
QLabel* makeIconImage(QWidget* parent, double left, double top);

// A picture compiled into the program, read as the format named ("bmp", "png"). Naming it
// spares the guess that would first load every image-format plugin Qt has.
QImage loadPicture(const QString& path, const char* format);

// The program's icon, as the windows and images show it.
QImage programIcon();

}  // namespace platform
