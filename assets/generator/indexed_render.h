// Turns QPainter drawings into palette pictures with clean, undithered edges.
#pragma once

#include <QImage>
#include <QPainter>

#include <functional>

#include "palette.h"

namespace assets {

using Drawing = std::function<void(QPainter&)>;

// Draws at `factor` times the size (the drawing works in output pixels), maps every fine
// pixel to its nearest palette colour and gives each output pixel the colour that covers
// most of its factor x factor block. `outlineIndex` counts double in that vote, so thin
// outlines survive the reduction. Returns an Indexed8 image with `palette` as colour table.
QImage renderIndexed(int size, const Palette& palette, int factor, int outlineIndex,
                     const Drawing& draw);

}  // namespace assets
