// Pixel-exact drawing of the blank raised tile.
#include "tile_face.h"

#include "palette.h"

namespace assets {

namespace {

void fillRect(QImage& image, int left, int top, int right, int bottom, int index) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            image.setPixel(x, y, static_cast<uint>(index));
        }
    }
}

// One bevel ring at inset `inset`: the lit top and left lines stop one pixel short of the
// far corners, where the shadow lines of the bottom and right run through.
void drawBevel(QImage& image, int inset, int litColumns) {
    const int far = image.width() - 1 - inset;
    fillRect(image, inset, inset, far - 1, inset, kWhite);
    fillRect(image, inset, inset, inset + litColumns - 1, far - 1, kWhite);
    fillRect(image, inset, far, far, far, kGrey);
    fillRect(image, far, inset, far, far, kGrey);
}

}  // namespace

QImage drawTileFace(int size) {
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(standardPalette());
    image.fill(static_cast<uint>(kSilver));
    const int last = size - 1;
    fillRect(image, 0, 0, last, 0, kBlack);
    fillRect(image, 0, last, last, last, kBlack);
    fillRect(image, 0, 0, 0, last, kBlack);
    fillRect(image, last, 0, last, last, kBlack);
    drawBevel(image, 1, 1);
    drawBevel(image, 3, 2);
    return image;
}

}  // namespace assets
