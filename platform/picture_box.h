// The picture box of the tile array: a control that keeps its geometry in twips, keeps
// what is drawn on it (pictures, lines, text) in an image at the screen's device pixels that
// survives covering, and reports clicks with its index in the array.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/fonts_and_colours.h"
#include "platform/twips.h"

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, int index);

    int index() const { return index_; }

    // Move with two values keeps the size; with four it sets it too. Twips.
    void moveTo(double left, double top);
    void moveTo(double left, double top, double width, double height);
    double left() const { return left_; }
    double top() const { return top_; }
    double boxWidth() const { return width_; }
    double boxHeight() const { return height_; }

    void setBackColour(Colour colour);
    Colour backColour() const { return backColour_; }
    void setForeColour(Colour colour) { foreColour_ = colour; }

    // The kept drawing. Painting a picture at (x, y), at its natural size.
    void paintPicture(const QImage& picture, double x, double y);
    // Copies the source rectangle of the picture (twips of the picture at its natural
    // size) to the destination rectangle of the box.
    void paintPicture(const QImage& picture, double x, double y, double width, double height,
                      double sourceX, double sourceY, double sourceWidth, double sourceHeight);
    // The empty picture: the box shows its back colour only.
    void clearPicture();
    void line(double x1, double y1, double x2, double y2, Colour colour);

    double currentX = 0;
    double currentY = 0;
    // Prints one line with its top-left at (currentX, currentY), glyphs only, in the box's
    // font and fore colour; afterwards currentX is 0 and currentY one line lower.
    void printLine(const QString& text);

    // The kept drawing, in device pixels: its device pixel ratio is the screen's.
    const QImage& keptDrawing() const { return drawing_; }
    qreal drawingRatio() const { return drawing_.isNull() ? 1.0 : drawing_.devicePixelRatio(); }

    // What a screen reader says of the box: the name of its face, and the cell it stands on
    // ("row 2, column 3", counted from 1 at the top left), as the board tells it (row and
    // column counted from 0); a box with no cell, or hidden, has no description.
    void setReaderName(const QString& name);
    const QString& readerName() const { return readerName_; }
    void setReaderCell(int row, int column);
    QString readerDescription() const;
    // A press through the reader's action: a click, run from the event loop as a mouse's is.
    void pressForReader();

    // Shows the drawing with every colour inverted, or as it is; the drawing stays unchanged.
    void showInverted(bool inverted);
    bool shownInverted() const { return inverted_; }

    // Element 0's settings, for a new element of the array.
    void copySettingsFrom(const PictureBox& other);

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Space or Enter on the focused box clicks it, as a reader's press does.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyGeometry();
    void growDrawing();
    void lineInDevicePixels(QLine logical, qreal ratio, const QColor& colour);

    int index_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    bool pressed_ = false;
    bool inverted_ = false;
    Colour backColour_ = rgb(255, 255, 255);
    Colour foreColour_ = rgb(0, 0, 0);
    QImage drawing_;
    QString readerName_;
    int readerRow_ = -1;
    int readerColumn_ = -1;
};

// The picture in the format the boxes keep their drawings in. Painting a picture of any
// other format converts every pixel each time; this one is copied row by row.
QImage inDrawingFormat(const QImage& picture);

// The picture at the device pixel ratio, for a drawing at that ratio: unchanged at 1; else the
// `edge` outer pixels of each side take a whole number of device pixels each (the ratio
// rounded down), so that its lines stay crisp and even, and the inside stretches between them.
QImage scaledKeepingEdges(const QImage& picture, qreal ratio, int edge);

// A control array of picture boxes: element 0 is designed; load(i) makes element i hidden,
// with element 0's settings. Clicks of every element reach one handler with the index.
class PictureBoxArray {
public:
    PictureBoxArray(QWidget* parent, std::function<void(int)> onClick);
    // Precondition: 0 <= index < count().
    PictureBox& operator[](int index) { return element(index); }
    const PictureBox& operator[](int index) const { return element(index); }
    int count() const { return static_cast<int>(elements_.size()); }
    // Loads the next element; the elements are loaded in ascending order.
    PictureBox& load(int index);
    // Unloads the last element (never element 0): it is destroyed.
    void unloadLast();

private:
    PictureBox& add(int index);
    PictureBox& element(int index) const;

    QWidget* parent_;
    std::function<void(int)> onClick_;
    std::vector<PictureBox*> elements_;
};

}  // namespace platform
