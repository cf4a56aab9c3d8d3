// The picture box of the tile array: a control that keeps its geometry in twips, keeps
// what is drawn on it (pictures, lines, text) in an image that survives covering, and
// reports clicks with its index in the array.
#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

namespace platform {

namespace {

constexpr QImage::Format kDrawingFormat = QImage::Format_RGB32;

}  // namespace

QImage inDrawingFormat(const QImage& picture) { return picture.convertToFormat(kDrawingFormat); }

PictureBox::PictureBox(QWidget* parent, int index) : QWidget(parent), index_(index) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::moveTo(double left, double top) { moveTo(left, top, width_, height_); }

void PictureBox::moveTo(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void PictureBox::applyGeometry() {
    setGeometry(pixelRect(left_, top_, width_, height_));
    growDrawing();
}

void PictureBox::growDrawing() {
    // The kept drawing grows with the box and keeps what was drawn; it never shrinks, as
    // a later, larger size shows the old drawing again.
    const QSize wanted = drawing_.size().expandedTo(size());
    if (wanted == drawing_.size()) return;
    QImage grown(wanted, kDrawingFormat);
    grown.fill(toQColor(backColour_));
    if (!drawing_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, drawing_);
    }
    drawing_ = grown;
}

void PictureBox::setBackColour(Colour colour) {
    backColour_ = colour;
    drawing_.fill(toQColor(colour));
    update();
}

void PictureBox::paintPicture(const QImage& picture, double x, double y) {
    QPainter painter(&drawing_);
    painter.drawImage(QPoint(pixelsX(x), pixelsY(y)), picture);
    update();
}

void PictureBox::paintPicture(const QImage& picture, double x, double y, double width,
                              double height, double sourceX, double sourceY, double sourceWidth,
                              double sourceHeight) {
    QPainter painter(&drawing_);
    painter.drawImage(pixelRect(x, y, width, height), picture,
                      pixelRect(sourceX, sourceY, sourceWidth, sourceHeight));
    update();
}

void PictureBox::clearPicture() {
    drawing_.fill(toQColor(backColour_));
    update();
}

void PictureBox::line(double x1, double y1, double x2, double y2, Colour colour) {
    QPainter painter(&drawing_);
    painter.setPen(QPen(toQColor(colour), 0));
    painter.drawLine(pixelsX(x1), pixelsY(y1), pixelsX(x2), pixelsY(y2));
    update();
}

void PictureBox::printLine(const QString& text) {
    QPainter painter(&drawing_);
    painter.setFont(font());
    painter.setPen(toQColor(foreColour_));
    const QFontMetricsF metrics(font());
    const QPointF topLeft(currentX / twipsPerPixelX(), currentY / twipsPerPixelY());
    painter.drawText(topLeft + QPointF(0, metrics.ascent()), text);
    currentX = 0;
    currentY += metrics.height() * twipsPerPixelY();
    update();
}

void PictureBox::copySettingsFrom(const PictureBox& other) {
    setFont(other.font());
    autoSize_ = other.autoSize_;
    foreColour_ = other.foreColour_;
    backColour_ = other.backColour_;
    drawing_ = QImage();
    moveTo(other.left_, other.top_, other.width_, other.height_);
    drawing_.fill(toQColor(backColour_));
}

void PictureBox::showInverted(bool inverted) {
    if (inverted_ == inverted) return;
    inverted_ = inverted;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, drawing_);
    if (inverted_) {
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(rect(), Qt::black);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second press is a click of its own.
    mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) emit clicked(index_);
}

PictureBoxArray::PictureBoxArray(QWidget* parent, std::function<void(int)> onClick)
    : parent_(parent), onClick_(std::move(onClick)) {
    add(0);
}

PictureBox& PictureBoxArray::add(int index) {
    auto* box = new PictureBox(parent_, index);
    QObject::connect(box, &PictureBox::clicked, box, [this](int i) { onClick_(i); });
    elements_.push_back(box);
    return *box;
}

PictureBox& PictureBoxArray::load(int index) {
    if (index != count()) throw std::logic_error("picture boxes are loaded in ascending order");
    PictureBox& box = add(index);
    box.copySettingsFrom(*elements_.front());
    box.hide();
    return box;
}

}  // namespace platform
