// "Bolts": a hex nut and two bolts lying side-on, steel in four greys on cyan, lit from the
// upper left. Every shape is a path filled with flat colours; shading comes from bands
// clipped to the shape, so the reduction to the palette keeps clean edges.
#include "bolts.h"

#include <QPainterPath>

#include <algorithm>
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

// A round shank along the x axis, threaded from threadStart (on the top edge, at the head's
// side) to the chamfered free end, the tip.
struct Shaft {
    qreal left;
    qreal right;
    qreal axis;
    qreal radius;
    qreal threadStart;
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

// The thread runs as a helix, so its start on the bottom edge lies half a pitch further on than
// on the top edge (sign -1 for the top edge, +1 for the bottom one).
qreal threadBoundary(const Shaft& s, int sign) {
    return s.threadStart + (sign > 0 ? kPitch / 2 : 0);
}

bool isThreaded(const Shaft& s, qreal x, int sign) {
    const qreal boundary = threadBoundary(s, sign);
    return s.tipAtLeft ? x <= boundary : x >= boundary;
}

// How far the thread's profile lies below the crest: crest flat, flank down, root flat, flank
// up, starting at the boundary with a crest so the edge runs on from the plain shank.
qreal threadDepthAt(const Shaft& s, qreal x, int sign) {
    if (!isThreaded(s, x, sign)) {
        return 0;
    }
    qreal along = std::fmod(x - threadBoundary(s, sign), kPitch);
    if (along < 0) {
        along += kPitch;
    }
    const qreal u = along / kPitch;
    if (u < 0.15) {
        return 0;
    }
    if (u < 0.45) {
        return kThreadDepth * (u - 0.15) / 0.3;
    }
    if (u < 0.6) {
        return kThreadDepth;
    }
    return kThreadDepth * (1 - (u - 0.6) / 0.4);
}

constexpr qreal kTipInset = kThreadDepth + 3;

// The 45-degree chamfer at the tip cuts through the teeth it meets.
qreal edgeDepthAt(const Shaft& s, qreal x, int sign) {
    const qreal fromTip = s.tipAtLeft ? x - s.left : s.right - x;
    return std::max(threadDepthAt(s, x, sign), kTipInset - fromTip);
}

void appendShaftEdge(QPainterPath& path, const Shaft& s, int sign) {
    const int samples = static_cast<int>((s.right - s.left) * 4);
    for (int i = 0; i <= samples; ++i) {
        const qreal t = static_cast<qreal>(i) / samples;
        const qreal x =
            sign < 0 ? s.left + (s.right - s.left) * t : s.right - (s.right - s.left) * t;
        path.lineTo(x, s.axis + sign * (s.radius - edgeDepthAt(s, x, sign)));
    }
}

QPainterPath shaftSilhouette(const Shaft& s) {
    QPainterPath path;
    path.moveTo(s.left, s.axis);
    appendShaftEdge(path, s, -1);
    appendShaftEdge(path, s, +1);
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

// The part of the shaft the thread covers, bounded at its start by the helix's slant.
QPainterPath threadedZone(const Shaft& s) {
    const qreal top = s.axis - s.radius - 2;
    const qreal bottom = s.axis + s.radius + 2;
    const qreal slantPerPixel = kPitch / 2 / (2 * s.radius);
    const qreal startTop = s.threadStart - 2 * slantPerPixel;
    const qreal startBottom = threadBoundary(s, +1) + 2 * slantPerPixel;
    const qreal tipX = s.tipAtLeft ? s.left - kPitch : s.right + kPitch;
    QPainterPath zone;
    zone.moveTo(startTop, top);
    zone.lineTo(tipX, top);
    zone.lineTo(tipX, bottom);
    zone.lineTo(startBottom, bottom);
    zone.closeSubpath();
    return zone;
}

// Each turn of thread shows as a slanting crest from a top crest to the bottom crest half a
// pitch along, with a shadowed root line beside it.
void drawThreadTurn(QPainter& painter, const Shaft& s, qreal x) {
    const qreal top = s.axis - s.radius;
    const qreal bottom = s.axis + s.radius;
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

void drawThreadLines(QPainter& painter, const Shaft& s) {
    const int turnsBefore = static_cast<int>(std::ceil((s.threadStart - s.left) / kPitch)) + 1;
    const int turnsAfter = static_cast<int>(std::ceil((s.right - s.threadStart) / kPitch)) + 1;
    for (int turn = -turnsBefore; turn <= turnsAfter; ++turn) {
        drawThreadTurn(painter, s, s.threadStart + turn * kPitch);
    }
    // The line where the thread begins runs whole across the shank.
    painter.setPen(QPen(colour(kBlack), 2.0));
    painter.drawLine(QPointF(s.threadStart, s.axis - s.radius),
                     QPointF(threadBoundary(s, +1), s.axis + s.radius));
}

void drawShaft(QPainter& painter, const Shaft& s) {
    const QPainterPath outline = shaftSilhouette(s);
    painter.save();
    painter.setClipPath(outline);
    fillCylinderBands(painter, s.left, s.right, s.axis, s.radius);
    painter.setClipPath(outline.intersected(threadedZone(s)));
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
const Shaft kUpperShaft{138, 302, 100, 64, 266, true};
const HexBlock kLowerHead{16, 90, 300, 92, true, false};
const Shaft kLowerShaft{96, 344, 300, 64, 168, false};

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
