// The small controls of the game's windows, on top of Qt's own.
#include "platform/controls.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextLayout>

#include "platform/fonts_and_colours.h"
#include "platform/twips.h"

namespace platform {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    // As on the desktop the game was drawn for: Enter presses the focused button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

Label::Label(const QString& caption, QWidget* parent, bool wordWrap) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(wordWrap);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
}

void Label::paintEvent(QPaintEvent* event) {
    const qreal lift = wordWrap() ? 0 : baselineLift(text(), font());
    if (lift <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect().translated(0, -qRound(lift)), int(alignment()),
                          palette(), isEnabled(), text(), foregroundRole());
}

qreal baselineLift(const QString& text, const QFont& font) {
    if (text.isEmpty()) return 0;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1e6);  // one line, however long
    layout.endLayout();
    return line.isValid() ? line.ascent() - QFontMetricsF(font).ascent() : 0;
}

CommandButton* makeButton(QWidget* parent, const QString& caption, const TwipsRect& place) {
    auto* button = new CommandButton(caption, parent);
    button->setFont(msSansSerif(8.25, true));
    placeTwips(*button, place);
    return button;
}

Label* makeLabel(QWidget* parent, const QString& caption, const QFont& font, const TwipsRect& place,
                 LabelOptions options) {
    auto* label = new Label(caption, parent, options.wordWrap);
    label->setFont(font);
    if (options.centred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(*label, place);
    return label;
}

Label* makeLabel(QWidget* parent, const QString& caption, const TwipsRect& place) {
    auto* label = new Label(caption, parent);
    placeTwips(*label, place);
    return label;
}

QLabel* makeIconImage(QWidget* parent, const TwipsPoint& place) {
    // The icon's 32 pixels at 15 twips to the pixel.
    constexpr int kIconSideTwips = 480;
    auto* image = new QLabel(parent);
    image->setPixmap(QPixmap::fromImage(programIcon()));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(*image, place.left, place.top, kIconSideTwips, kIconSideTwips);
    return image;
}

QImage loadPicture(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage programIcon() {
    // The 32-pixel PNG is the icon file's picture, pixel for pixel; Qt reads PNG itself,
    // while the icon file would need its plugin. Read once: every notice shows the icon.
    static const QImage icon = loadPicture(":/icons/tilewarp-32.png", "png");
    return icon;
}

}  // namespace platform
