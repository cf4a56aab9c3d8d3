// Screenshots of the game's windows, saved as PNG under the build folder.
#include "support/screenshots.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

namespace testing_support {

QImage grabWindows(std::initializer_list<QWidget*> windows) {
    QRect bounds;
    // Uniting with a null QRect gives the other rectangle, so the first window sets the bounds and
    // the screen's origin never enters them.
    for (QWidget* window : windows) bounds = bounds.united(window->frameGeometry());
    QImage picture(bounds.size(), QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 128));
    QPainter painter(&picture);
    for (QWidget* window : windows) {
        // The bounds come from the outer frames, but grab() draws a window without its frame, so
        // the picture goes at the client area's corner.
        const QPoint at = window->geometry().topLeft() - bounds.topLeft();
        painter.drawPixmap(at, window->grab());
    }
    return picture;
}

QString saveScreenshot(const QImage& picture, const QString& name) {
    const QString path = QString(TILEWARP_TEST_OUTPUT_DIR) + "/" + name + ".png";
    QDir().mkpath(QFileInfo(path).absolutePath());  // a name may hold folders
    picture.save(path);
    return path;
}

}  // namespace testing_support
