// "Bolts" picture.
#include "bolts.h"

#include "indexed_render.h"

namespace assets {

QImage drawBolts() {
    return renderIndexed(400, standardPalette(), 4, kBlack, [](QPainter& painter) {
        painter.fillRect(0, 0, 400, 400, standardPalette()[kCyan]);
    });
}

}  // namespace assets
