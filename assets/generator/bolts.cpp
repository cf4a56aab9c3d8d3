// "Bolts": a hex nut seen at three-quarters and two bolts lying side-on, steel in four greys on
// cyan, lit from the upper left. Every shape is a path filled with flat colours; shading comes
// from bands and faces clipped to the shape, so the reduction to the palette keeps clean edges.
#include "bolts.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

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

// The nut at three-quarters: its front face turned towards the upper left, so that the flats
// on the right and below give it depth. Its points are in its own frame (x right, y up, z out
// of the front face) and the view is orthographic, so Bezier curves map exactly.
struct Point3 {
    qreal x;
    qreal y;
    qreal z;
};

struct Nut {
    QPointF centre;  // of the front face, on screen
    qreal radius;    // centre to corner
    qreal thickness;
    qreal holeRadius;
    qreal turn;  // about the vertical, in radians
    qreal tilt;  // about the horizontal, in radians
};

constexpr qreal kNutChamfer = 7;     // how far the corners' cone cut reaches down the flats
constexpr qreal kCountersink = 6;    // the width of the cone around the hole
constexpr qreal kNutPitch = kPitch;  // the same thread as the bolts'

Point3 turned(const Nut& n, const Point3& p) {
    const qreal x = p.x * std::cos(n.turn) - p.z * std::sin(n.turn);
    const qreal z = p.x * std::sin(n.turn) + p.z * std::cos(n.turn);
    return {x, p.y * std::cos(n.tilt) + z * std::sin(n.tilt),
            -p.y * std::sin(n.tilt) + z * std::cos(n.tilt)};
}

QPointF onScreen(const Nut& n, const Point3& p) {
    const Point3 t = turned(n, p);
    return {n.centre.x() + t.x, n.centre.y() - t.y};
}

bool facesViewer(const Nut& n, const Point3& normal) { return turned(n, normal).z > 0; }

// Diffuse light from the upper left and in front, as on the bolts.
qreal lightOn(const Nut& n, const Point3& normal) {
    const Point3 t = turned(n, normal);
    const Point3 light{-0.5, 0.6, 0.62};
    const qreal length = std::sqrt(light.x * light.x + light.y * light.y + light.z * light.z);
    return (t.x * light.x + t.y * light.y + t.z * light.z) / length;
}

int steelShade(qreal light, qreal whiteFrom, qreal silverFrom) {
    return light >= whiteFrom ? kWhite : light >= silverFrom ? kSilver : kGrey;
}

Point3 radial(qreal angle, qreal length, qreal z) {
    return {length * std::cos(angle), length * std::sin(angle), z};
}

// Corner k lies at the top for k = 0 and the corners run anticlockwise; flat k lies between
// corners k and k + 1.
qreal cornerAngle(int k) { return M_PI / 2 + k * M_PI / 3; }
Point3 corner(const Nut& n, int k, qreal z) { return radial(cornerAngle(k), n.radius, z); }
Point3 flatNormal(int k) { return radial(cornerAngle(k) + M_PI / 6, 1, 0); }
qreal apothem(const Nut& n) { return n.radius * std::sqrt(3.0) / 2; }

QPainterPath polygon(const Nut& n, const std::vector<Point3>& points) {
    QPainterPath path;
    path.moveTo(onScreen(n, points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
        path.lineTo(onScreen(n, points[i]));
    }
    path.closeSubpath();
    return path;
}

// A circle about the nut's axis at depth z.
QPainterPath axisCircle(const Nut& n, qreal radius, qreal z) {
    std::vector<Point3> points;
    for (int i = 0; i < 96; ++i) {
        points.push_back(radial(2 * M_PI * i / 96, radius, z));
    }
    return polygon(n, points);
}

QPainterPath nutFront(const Nut& n) {
    std::vector<Point3> points;
    for (int k = 0; k < 6; ++k) {
        points.push_back(corner(n, k, 0));
    }
    return polygon(n, points);
}

QPainterPath nutFlat(const Nut& n, int k) {
    return polygon(n, {corner(n, k, 0), corner(n, k + 1, 0), corner(n, k + 1, -n.thickness),
                       corner(n, k, -n.thickness)});
}

QPainterPath nutSilhouette(const Nut& n) {
    QPainterPath shape = nutFront(n);
    for (int k = 0; k < 6; ++k) {
        if (facesViewer(n, flatNormal(k))) {
            shape = shape.united(nutFlat(n, k));
        }
    }
    return shape.simplified();
}

// The cone that takes off the corners touches the middle of each flat's front edge and
// reaches kNutChamfer down it at the corners.
QPainterPath flatChamferEdge(const Nut& n, int k) {
    const Point3 a = corner(n, k, -kNutChamfer);
    const Point3 b = corner(n, k + 1, -kNutChamfer);
    const Point3 middle = radial(cornerAngle(k) + M_PI / 6, apothem(n), 0);
    const Point3 control{2 * middle.x - (a.x + b.x) / 2, 2 * middle.y - (a.y + b.y) / 2,
                         2 * middle.z - (a.z + b.z) / 2};
    QPainterPath edge;
    edge.moveTo(onScreen(n, a));
    edge.quadTo(onScreen(n, control), onScreen(n, b));
    return edge;
}

// Of the corners' cone, the normal halfway between the axis and the outward direction.
Point3 coneNormal(qreal angle) { return radial(angle, 0.5, 0.87); }

// A reflection along each flat, as on the faces of the bolt heads.
QPainterPath flatGleam(const Nut& n, int k) {
    auto along = [&](qreal t, qreal z) {
        const Point3 a = corner(n, k, z);
        const Point3 b = corner(n, k + 1, z);
        return Point3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, z};
    };
    return polygon(
        n, {along(0.62, 0), along(0.76, 0), along(0.76, -n.thickness), along(0.62, -n.thickness)});
}

int gleamOn(int shade) { return shade == kSilver ? kWhite : kSilver; }

void drawNutFlats(QPainter& painter, const Nut& n) {
    for (int k = 0; k < 6; ++k) {
        if (!facesViewer(n, flatNormal(k))) {
            continue;
        }
        const QPainterPath flat = nutFlat(n, k);
        const int shade = steelShade(lightOn(n, flatNormal(k)), 0.35, 0.0);
        painter.fillPath(flat, colour(shade));
        painter.fillPath(flatGleam(n, k), colour(gleamOn(shade)));
        QPainterPath strip;
        strip.moveTo(onScreen(n, corner(n, k, 0)));
        strip.lineTo(onScreen(n, corner(n, k + 1, 0)));
        strip.connectPath(flatChamferEdge(n, k).toReversed());
        strip.closeSubpath();
        const qreal stripLight = lightOn(n, coneNormal(cornerAngle(k) + M_PI / 6));
        painter.fillPath(strip, colour(steelShade(stripLight, 0.8, 0.5)));
        painter.setPen(QPen(colour(kBlack), kInnerLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(flat);
        painter.drawPath(flatChamferEdge(n, k));
    }
}

// The front: the corners' cone around a round bearing face, with a gleam across it.
void drawNutFront(QPainter& painter, const Nut& n) {
    const QPainterPath front = nutFront(n);
    const QPainterPath bearing = axisCircle(n, apothem(n), 0);
    for (int k = 0; k < 6; ++k) {
        const qreal a = cornerAngle(k);
        const QPainterPath wedge =
            polygon(n, {radial(0, 0, 0), radial(a - M_PI / 6, 2 * n.radius, 0),
                        radial(a + M_PI / 6, 2 * n.radius, 0)});
        const int shade = steelShade(lightOn(n, coneNormal(a)), 0.8, 0.5);
        painter.fillPath(front.intersected(wedge).subtracted(bearing), colour(shade));
    }
    painter.fillPath(bearing, colour(kSilver));
    const qreal r = n.radius;
    const QPainterPath gleam =
        polygon(n, {{-0.62 * r, -r, 0}, {-0.4 * r, -r, 0}, {-0.4 * r, r, 0}, {-0.62 * r, r, 0}});
    painter.fillPath(gleam.intersected(bearing), colour(kWhite));
    painter.setPen(QPen(colour(kBlack), kInnerLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(front);
    painter.setPen(QPen(colour(kBlack), 1.3));
    painter.drawPath(bearing);
}

// The cone around the mouth of the hole, in segments lit by the way each one faces.
void drawCountersink(QPainter& painter, const Nut& n) {
    const qreal outer = n.holeRadius + kCountersink;
    constexpr int kSegments = 32;
    for (int i = 0; i < kSegments; ++i) {
        const qreal a0 = 2 * M_PI * i / kSegments;
        const qreal a1 = 2 * M_PI * (i + 1) / kSegments;
        const qreal middle = (a0 + a1) / 2;
        const Point3 normal{-0.7 * std::cos(middle), -0.7 * std::sin(middle), 0.7};
        const QPainterPath segment = polygon(
            n, {radial(a0, outer, 0), radial(a1, outer, 0), radial(a1, n.holeRadius, -kCountersink),
                radial(a0, n.holeRadius, -kCountersink)});
        painter.fillPath(segment, colour(steelShade(lightOn(n, normal), 0.75, 0.35)));
    }
}

// The inner thread as a helix on the part of the bore's wall that faces the viewer.
QPainterPath boreHelix(const Nut& n, qreal depthOffset) {
    QPainterPath helix;
    bool drawing = false;
    const qreal top = -kCountersink;
    const int steps = 720;
    const qreal turns = n.thickness / kNutPitch + 1;
    for (int i = 0; i <= steps * turns; ++i) {
        const qreal a = 2 * M_PI * i / steps;
        const qreal z = top + depthOffset - kNutPitch * i / steps;
        const bool seen = facesViewer(n, radial(a, -1, 0)) && z <= top && z >= -n.thickness;
        const QPointF at = onScreen(n, radial(a, n.holeRadius, z));
        if (seen && drawing) {
            helix.lineTo(at);
        } else if (seen) {
            helix.moveTo(at);
        }
        drawing = seen;
    }
    return helix;
}

void drawBore(QPainter& painter, const Nut& n) {
    const QPainterPath mouth = axisCircle(n, n.holeRadius, -kCountersink);
    const QPainterPath through = mouth.intersected(axisCircle(n, n.holeRadius, -n.thickness));
    painter.fillPath(mouth, colour(kGrey));
    painter.save();
    painter.setClipPath(mouth.subtracted(through));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour(kSilver), 1.8));
    painter.drawPath(boreHelix(n, kNutPitch * 0.35));  // the lit crest beside each root
    painter.setPen(QPen(colour(kBlack), 1.3));
    painter.drawPath(boreHelix(n, 0));
    painter.restore();
    // Through the hole shows the ground in the nut's shadow.
    painter.fillPath(through, colour(kTeal));
    painter.setPen(QPen(colour(kBlack), kInnerLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(through);
    painter.drawPath(mouth);
    painter.drawPath(axisCircle(n, n.holeRadius + kCountersink, 0));
}

void drawNut(QPainter& painter, const Nut& n) {
    const QPainterPath outline = nutSilhouette(n);
    painter.fillPath(outline, colour(kGrey));
    drawNutFlats(painter, n);
    drawNutFront(painter, n);
    drawCountersink(painter, n);
    drawBore(painter, n);
    painter.setPen(QPen(colour(kBlack), kOutline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

void drawShadow(QPainter& painter, const QPainterPath& shape) {
    painter.fillPath(shape.translated(7, 9), colour(kTeal));
}

const Nut kNut{{64, 94}, 82, 54, 33, 0.72, 0.24};
const HexBlock kUpperHead{308, 382, 100, 92, false, true};
const Shaft kUpperShaft{168, 302, 100, 64, 266, true};
const HexBlock kLowerHead{16, 90, 300, 92, true, false};
const Shaft kLowerShaft{96, 344, 300, 64, 168, false};

void drawPicture(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, 400, 400), colour(kCyan));
    drawShadow(painter, nutSilhouette(kNut));
    for (const HexBlock& block : {kUpperHead, kLowerHead}) {
        drawShadow(painter, hexSilhouette(block));
    }
    for (const Shaft& shaft : {kUpperShaft, kLowerShaft}) {
        drawShadow(painter, shaftSilhouette(shaft));
    }
    drawShaft(painter, kUpperShaft);
    drawCollar(painter, 302, 308, 100, 74);
    drawHexBlock(painter, kUpperHead);
    drawNut(painter, kNut);
    drawShaft(painter, kLowerShaft);
    drawCollar(painter, 90, 96, 300, 74);
    drawHexBlock(painter, kLowerHead);
}

}  // namespace

QImage drawBolts() { return renderIndexed(400, standardPalette(), 4, kBlack, drawPicture); }

}  // namespace assets
