// "Bolts": a hex nut and two bolts lying side-on, steel in four greys on cyan, lit from the
// upper left. Every shape is a path filled with flat colours; shading comes from bands
// clipped to the shape, so the reduction to the palette keeps clean edges.
#include "bolts.h"

#include <QPainterPath>

#include <cmath>

#include "indexed_render.h"

namespace assets {

namespace {

QColor colour(int index) { return QColor(standardPalette()[index]); }

constexpr qreal kOutline = 2.6;
constexpr qreal kInnerLine = 1.4;

// A hex prism seen side-on with a corner towards the top: three faces as horizontal bands,
// the middle one facing the viewer. A chamfered end shows the cone cut as curved face ends.
struct HexBlock {
    qreal left;
    qreal right;
    qreal axis;
    qreal radius;  // centre to corner
    bool chamferLeft;
    bool chamferRight;
};

// A round shank along the x axis; the part from threadFrom to threadTo is threaded and the
// free end (the tip) is chamfered.
struct Shaft {
    qreal left;
    qreal right;
    qreal axis;
    qreal radius;
    qreal threadFrom;
    qreal threadTo;
    bool tipAtLeft;
};

constexpr qreal kChamfer = 11;
constexpr qreal kPitch = 15;
constexpr qreal kThreadDepth = 8;

QPainterPath hexSilhouette(const HexBlock& b) {
    const qreal flat = b.radius * std::sqrt(3.0) / 2;
    const qreal cl = b.chamferLeft ? kChamfer : 0;
    const qreal cr = b.chamferRight ? kChamfer : 0;
    QPainterPath path;
    path.moveTo(b.left + cl, b.axis - b.radius);
    path.lineTo(b.right - cr, b.axis - b.radius);
    path.lineTo(b.right, b.axis - (cr > 0 ? flat : b.radius));
    path.lineTo(b.right, b.axis + (cr > 0 ? flat : b.radius));
    path.lineTo(b.right - cr, b.axis + b.radius);
    path.lineTo(b.left + cl, b.axis + b.radius);
    path.lineTo(b.left, b.axis + (cl > 0 ? flat : b.radius));
    path.lineTo(b.left, b.axis - (cl > 0 ? flat : b.radius));
    path.closeSubpath();
    return path;
}

// One face band between top and bottom; chamfered ends bulge outwards at the band's middle.
QPainterPath hexFace(const HexBlock& b, qreal top, qreal bottom) {
    const qreal middle = (top + bottom) / 2;
    QPainterPath path;
    if (b.chamferLeft) {
        path.moveTo(b.left + kChamfer, bottom);
        path.quadTo(b.left - kChamfer, middle, b.left + kChamfer, top);
    } else {
        path.moveTo(b.left, bottom);
        path.lineTo(b.left, top);
    }
    if (b.chamferRight) {
        path.lineTo(b.right - kChamfer, top);
        path.quadTo(b.right + kChamfer, middle, b.right - kChamfer, bottom);
    } else {
        path.lineTo(b.right, top);
        path.lineTo(b.right, bottom);
    }
    path.closeSubpath();
    return path;
}

void drawHexBlock(QPainter& painter, const HexBlock& b) {
    const QPainterPath outline = hexSilhouette(b);
    painter.fillPath(outline, colour(kGrey));
    const qreal r = b.radius;
    struct Band {
        qreal top;
        qreal bottom;
        int fill;
        int gleam;
    };
    const Band bands[] = {{b.axis - r, b.axis - r / 2, kWhite, kSilver},
                          {b.axis - r / 2, b.axis + r / 2, kSilver, kWhite},
                          {b.axis + r / 2, b.axis + r, kGrey, kSilver}};
    painter.save();
    painter.setClipPath(outline);
    for (const Band& band : bands) {
        const QPainterPath face = hexFace(b, band.top, band.bottom);
        painter.fillPath(face, colour(band.fill));
        // A soft reflection across each face, a little left of the centre.
        const qreal width = b.right - b.left;
        const QRectF gleam(b.left + width * 0.22, band.top, width * 0.14, band.bottom - band.top);
        QPainterPath gleamPath;
        gleamPath.addRect(gleam);
        painter.fillPath(gleamPath.intersected(face), colour(band.gleam));
        painter.setPen(QPen(colour(kBlack), kInnerLine));
        painter.drawPath(face);
    }
    painter.restore();
    painter.setPen(QPen(colour(kBlack), kOutline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

// The top (sign -1) or bottom (sign +1) edge of the shaft from x0 to x1, with thread teeth
// between the thread limits; the bottom row of teeth is half a pitch on, as a helix is.
void appendShaftEdge(QPainterPath& path, const Shaft& s, qreal x0, qreal x1, int sign) {
    const qreal crest = s.axis + sign * s.radius;
    const qreal root = s.axis + sign * (s.radius - kThreadDepth);
    const qreal step = x1 > x0 ? 1 : -1;
    const qreal phase = sign > 0 ? kPitch / 2 : 0;
    const qreal from = std::min(x0, x1);
    const qreal to = std::max(x0, x1);
    auto edgeY = [&](qreal x) {
        if (x < s.threadFrom || x > s.threadTo) {
            return crest;
        }
        qreal u = std::fmod(x - s.threadFrom + phase, kPitch) / kPitch;
        // crest flat, flank down, root flat, flank up
        if (u < 0.15) {
            return crest;
        }
        if (u < 0.45) {
            return crest + (root - crest) * (u - 0.15) / 0.3;
        }
        if (u < 0.6) {
            return root;
        }
        return root + (crest - root) * (u - 0.6) / 0.4;
    };
    const int samples = static_cast<int>((to - from) * 2);
    for (int i = 0; i <= samples; ++i) {
        const qreal x =
            step > 0 ? from + (to - from) * i / samples : to - (to - from) * i / samples;
        path.lineTo(x, edgeY(x));
    }
}

QPainterPath shaftSilhouette(const Shaft& s) {
    const qreal tipInset = kThreadDepth + 3;
    const qreal leftInset = s.tipAtLeft ? tipInset : 0;
    const qreal rightInset = s.tipAtLeft ? 0 : tipInset;
    QPainterPath path;
    path.moveTo(s.left, s.axis - s.radius + leftInset);
    path.lineTo(s.left + leftInset, s.axis - s.radius);
    appendShaftEdge(path, s, s.left + leftInset, s.right - rightInset, -1);
    path.lineTo(s.right - rightInset, s.axis - s.radius);
    path.lineTo(s.right, s.axis - s.radius + rightInset);
    path.lineTo(s.right, s.axis + s.radius - rightInset);
    path.lineTo(s.right - rightInset, s.axis + s.radius);
    appendShaftEdge(path, s, s.right - rightInset, s.left + leftInset, +1);
    path.lineTo(s.left + leftInset, s.axis + s.radius);
    path.lineTo(s.left, s.axis + s.radius - leftInset);
    path.closeSubpath();
    return path;
}

// Cylinder shading: bands of grey running along the shaft.
void fillCylinderBands(QPainter& painter, qreal left, qreal right, qreal axis, qreal radius) {
    struct Band {
        qreal from;
        qreal to;
        int fill;
    };
    const Band bands[] = {{0.0, 0.12, kSilver}, {0.12, 0.34, kWhite}, {0.34, 0.62, kSilver},
                          {0.62, 0.8, kGrey},   {0.8, 0.9, kSilver},  {0.9, 1.0, kGrey}};
    const qreal top = axis - radius;
    for (const Band& band : bands) {
        painter.fillRect(QRectF(left, top + 2 * radius * band.from, right - left,
                                2 * radius * (band.to - band.from)),
                         colour(band.fill));
    }
}

// Each turn of thread shows as a slanting crest from a top crest to the bottom crest half a
// pitch along, with a shadowed root line beside it.
void drawThreadLines(QPainter& painter, const Shaft& s) {
    const qreal top = s.axis - s.radius;
    const qreal bottom = s.axis + s.radius;
    for (qreal x = s.threadFrom - kPitch; x < s.threadTo + kPitch; x += kPitch) {
        const qreal topCrest = x + kPitch * 0.07;
        const qreal topRoot = x + kPitch * 0.52;
        const qreal slant = kPitch / 2;
        QPainterPath rootBand;
        rootBand.moveTo(topRoot - 2.2, top);
        rootBand.lineTo(topRoot + 2.2, top);
        rootBand.lineTo(topRoot + slant + 2.2, bottom);
        rootBand.lineTo(topRoot + slant - 2.2, bottom);
        rootBand.closeSubpath();
        painter.fillPath(rootBand, colour(kGrey));
        painter.setPen(QPen(colour(kBlack), 1.3));
        painter.drawLine(QPointF(topRoot + 1.6, top), QPointF(topRoot + slant + 1.6, bottom));
        painter.setPen(QPen(colour(kWhite), 1.8));
        painter.drawLine(QPointF(topCrest, top + s.radius * 0.2),
                         QPointF(topCrest + slant * 0.6, top + s.radius * 1.2));
    }
}

void drawShaft(QPainter& painter, const Shaft& s) {
    const QPainterPath outline = shaftSilhouette(s);
    painter.save();
    painter.setClipPath(outline);
    fillCylinderBands(painter, s.left, s.right, s.axis, s.radius);
    QPainterPath threaded;
    threaded.addRect(
        QRectF(s.threadFrom, s.axis - s.radius - 1, s.threadTo - s.threadFrom, 2 * s.radius + 2));
    painter.setClipPath(outline.intersected(threaded));
    drawThreadLines(painter, s);
    painter.restore();
    painter.setPen(QPen(colour(kBlack), kOutline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

// A thin bearing collar between a bolt head and its shank.
void drawCollar(QPainter& painter, qreal left, qreal right, qreal axis, qreal radius) {
    const QRectF collar(left, axis - radius, right - left, 2 * radius);
    painter.save();
    painter.setClipRect(collar);
    fillCylinderBands(painter, left, right, axis, radius);
    painter.restore();
    painter.setPen(QPen(colour(kBlack), kOutline * 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(collar);
}

void drawShadow(QPainter& painter, const QPainterPath& shape) {
    painter.fillPath(shape.translated(7, 9), colour(kTeal));
}

const HexBlock kNut{16, 118, 100, 92, true, true};
const HexBlock kUpperHead{308, 382, 100, 92, false, true};
const Shaft kUpperShaft{138, 302, 100, 64, 138, 266, true};
const HexBlock kLowerHead{16, 90, 300, 92, true, false};
const Shaft kLowerShaft{96, 344, 300, 64, 168, 344, false};

void drawPicture(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, 400, 400), colour(kCyan));
    for (const HexBlock& block : {kNut, kUpperHead, kLowerHead}) {
        drawShadow(painter, hexSilhouette(block));
    }
    for (const Shaft& shaft : {kUpperShaft, kLowerShaft}) {
        drawShadow(painter, shaftSilhouette(shaft));
    }
    drawShaft(painter, kUpperShaft);
    drawCollar(painter, 302, 308, 100, 74);
    drawHexBlock(painter, kUpperHead);
    drawHexBlock(painter, kNut);
    drawShaft(painter, kLowerShaft);
    drawCollar(painter, 90, 96, 300, 74);
    drawHexBlock(painter, kLowerHead);
}

}  // namespace

QImage drawBolts() { return renderIndexed(400, standardPalette(), 4, kBlack, drawPicture); }

}  // namespace assets
