// Screenshots of the game's windows, saved as PNG under the build folder for a person to
// look at.
#pragma once

#include <QImage>
#include <QString>
#include <initializer_list>

class QWidget;

namespace testing_support {

// The windows as the screen shows them, each at its place, the later ones on top,
// cropped to the smallest rectangle that holds them all.
QImage grabWindows(std::initializer_list<QWidget*> windows);

// Saves the picture as NAME.png in the screenshot folder and returns its path.
QString saveScreenshot(const QImage& picture, const QString& name);

}  // namespace testing_support
