// "Santa" picture.
#include "santa.h"

#include "indexed_render.h"

namespace assets {

const Palette& santaPalette() {
    static const Palette palette{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 255, 0),
                                 qRgb(220, 0, 0), qRgb(0, 0, 255)};
    return palette;
}

QImage drawSanta() {
    return renderIndexed(400, santaPalette(), 4, 0, [](QPainter& painter) {
        painter.fillRect(0, 0, 400, 400, santaPalette()[4]);
    });
}

}  // namespace assets
