// The picture box of the tile array: a control that keeps its geometry in twips, keeps
// what is drawn on it (pictures, lines, text) in an image at the screen's device pixels that
// survives covering, and reports clicks with its index in the array.
#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/form.h"
#include "platform/reader.h"
#include "platform/translations.h"
#include "rules/check.h"
#include "rules/spoken.h"

namespace platform {

namespace {

constexpr QImage::Format kDrawingFormat = QImage::Format_RGB32;

bool isWhole(qreal ratio) { return ratio == std::floor(ratio); }

// Device pixels per picture pixel where a line must stay sharp: one, or the whole part of the
// ratio (two at twice), never a fraction that would smear it over two.
int lineDevicePixels(qreal ratio) { return std::max(1, static_cast<int>(std::floor(ratio))); }

QSize deviceSize(QSize logical, qreal ratio) {
    return QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                 static_cast<int>(std::ceil(logical.height() * ratio)));
}

// For each device pixel along one side, the picture pixel it shows.
std::vector<int> edgeKeepingMap(int source, int device, int scale, int edge) {
    std::vector<int> map(static_cast<size_t>(device));
    const int deviceEdge = edge * scale;
    const int inside = source - 2 * edge;
    const int deviceInside = device - 2 * deviceEdge;
    for (int d = 0; d < device; ++d) {
        int s = 0;
        if (inside <= 0 || deviceInside <= 0) {
            s = d * source / device;
        } else if (d < deviceEdge) {
            s = d / scale;
        } else if (d >= device - deviceEdge) {
            s = source - 1 - (device - 1 - d) / scale;
        } else {
            s = edge + (d - deviceEdge) * inside / deviceInside;
        }
        map[static_cast<size_t>(d)] = std::clamp(s, 0, source - 1);
    }
    return map;
}

}  // namespace

QImage scaledKeepingEdges(const QImage& picture, qreal ratio, int edge) {
    if (ratio == 1.0 || picture.isNull()) return picture;
    const QImage source = inDrawingFormat(picture);
    const QSize device(static_cast<int>(std::lround(source.width() * ratio)),
                       static_cast<int>(std::lround(source.height() * ratio)));
    const int scale = lineDevicePixels(ratio);
    const std::vector<int> columns = edgeKeepingMap(source.width(), device.width(), scale, edge);
    const std::vector<int> rows = edgeKeepingMap(source.height(), device.height(), scale, edge);
    QImage scaled(device, kDrawingFormat);
    for (int y = 0; y < device.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(rows[size_t(y)]));
        auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < device.width(); ++x) out[x] = in[columns[size_t(x)]];
    }
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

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
    tellReaders(this, QAccessible::LocationChanged);
    // The move's words name the new cell (the cell is the description).
    tellReadersOfSpokenChange(this);
}

void PictureBox::growDrawing() {
    // The kept drawing grows with the box and keeps what was drawn; it never shrinks, as
    // a later, larger size shows the old drawing again.
    const qreal ratio = drawing_.isNull() ? devicePixelRatioF() : drawing_.devicePixelRatio();
    const QSize wanted = drawing_.size().expandedTo(deviceSize(size(), ratio));
    if (wanted == drawing_.size()) return;
    QImage grown(wanted, kDrawingFormat);
    grown.setDevicePixelRatio(ratio);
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
    // Whole ratios repeat each picture pixel; others blend, as no pixel grid fits them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !isWhole(drawingRatio()));
    painter.drawImage(pixelRect(x, y, width, height), picture,
                      pixelRect(sourceX, sourceY, sourceWidth, sourceHeight));
    update();
}

void PictureBox::clearPicture() {
    drawing_.fill(toQColor(backColour_));
    update();
}

void PictureBox::line(double x1, double y1, double x2, double y2, Colour colour) {
    const qreal ratio = drawingRatio();
    if (ratio == 1.0) {
        QPainter painter(&drawing_);
        painter.setPen(QPen(toQColor(colour), 0));
        painter.drawLine(pixelsX(x1), pixelsY(y1), pixelsX(x2), pixelsY(y2));
    } else {
        lineInDevicePixels(QLine(pixelsX(x1), pixelsY(y1), pixelsX(x2), pixelsY(y2)), ratio,
                           toQColor(colour));
    }
    update();
}

void PictureBox::lineInDevicePixels(QLine logical, qreal ratio, const QColor& colour) {
    // A line as wide as a picture pixel drawn at this ratio: one device pixel, or a whole
    // number of them, starting on the device pixel where the logical one starts.
    const int width = lineDevicePixels(ratio);
    const auto device = [ratio](int v) { return static_cast<int>(std::floor(v * ratio)); };
    const QPoint from(device(logical.x1()), device(logical.y1()));
    const QPoint to(device(logical.x2()), device(logical.y2()));
    drawing_.setDevicePixelRatio(1.0);
    {
        QPainter painter(&drawing_);
        if (from.x() == to.x() || from.y() == to.y()) {
            painter.fillRect(QRect(from, to).normalized().adjusted(0, 0, width - 1, width - 1),
                             colour);
        } else {
            painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(from, to);
        }
    }
    drawing_.setDevicePixelRatio(ratio);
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

void PictureBox::setReaderName(const QString& name) {
    if (name == readerName_) return;
    readerName_ = name;
    tellReaders(this, QAccessible::NameChanged);
}

void PictureBox::setReaderCell(int row, int column) {
    readerRow_ = row;
    readerColumn_ = column;
}

QString PictureBox::readerDescription() const {
    if (readerRow_ < 0 || readerColumn_ < 0 || isHidden()) return {};
    return QString::fromStdString(rules::spokenCell(readerColumn_, readerRow_, gameWording()));
}

void PictureBox::pressForReader() {
    // A modal window of the game holds the tiles, as it holds the mouse.
    if (Form::heldByModalForm(*this)) return;
    // Posting a function to a live object cannot fail: the result says nothing.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!Form::heldByModalForm(*this)) emit clicked(index_);
        },
        Qt::QueuedConnection);
}

void PictureBox::copySettingsFrom(const PictureBox& other) {
    setFont(other.font());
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

void PictureBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) emit clicked(index_);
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

PictureBox& PictureBoxArray::element(int index) const {
    TILEWARP_CHECK(index >= 0 && index < count());
    return *elements_[static_cast<size_t>(index)];
}

PictureBox& PictureBoxArray::load(int index) {
    TILEWARP_CHECK(index == count());  // the boxes are loaded in ascending order
    PictureBox& box = add(index);
    box.copySettingsFrom(*elements_.front());
    box.hide();
    return box;
}

void PictureBoxArray::unloadLast() {
    TILEWARP_CHECK(count() > 1);  // element 0 stays loaded
    delete elements_.back();
    elements_.pop_back();
}

}  // namespace platform
