// "Santa": a jolly cartoon head in flat colours with black outlines, lit from the upper left.
// Fur, beard and brows are paths ringed with bumps; their shading is the part of a shape
// left uncovered by a copy of itself moved towards the light. The brim is a mass of
// overlapping puffs and the beard falls in curling locks, each one its own shape, so that every
// square of the picture can be told from its neighbours.
#include "santa.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

#include "indexed_render.h"

namespace assets {

namespace {

enum SantaColour : int {
    kInk = 0,
    kSnow = 1,
    kYellow = 2,
    kCapRed = 3,
    kCapShade = 4,
    kCapLight = 5,
    kSky = 6,
    kSkin = 7,
    kSkinShade = 8,
    kRosy = 9,
    kRosyShade = 10,
    kFurShade = 11,
    kFurDeep = 12,
    kMouth = 13,
    kSkinLight = 14,
    kSkinDeep = 15,
};

QColor colour(int index) { return QColor(santaPalette()[index]); }

constexpr qreal kOutline = 3.2;

// The base shape ringed with round bumps along its outline, like fur or curly hair.
QPainterPath fluffy(const QPainterPath& base, qreal bump, int bumps) {
    QPainterPath result = base;
    for (int i = 0; i < bumps; ++i) {
        const QPointF at = base.pointAtPercent(static_cast<qreal>(i) / bumps);
        QPainterPath circle;
        circle.addEllipse(at, bump, bump);
        result = result.united(circle);
    }
    return result.simplified();
}

// The rim of `shape` that a copy moved by (dx, dy) does not cover.
QPainterPath rim(const QPainterPath& shape, qreal dx, qreal dy) {
    return shape.subtracted(shape.translated(dx, dy));
}

void outline(QPainter& painter, const QPainterPath& path, qreal width = kOutline) {
    painter.setPen(QPen(colour(kInk), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void stroke(QPainter& painter, const QPainterPath& path, int index, qreal width) {
    painter.setPen(QPen(colour(index), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// A white fluffy shape: white, a light-grey rim away from the light, then its outline.
void drawFur(QPainter& painter, const QPainterPath& shape, qreal shadeX, qreal shadeY) {
    painter.fillPath(shape, colour(kSnow));
    painter.fillPath(rim(shape, -shadeX, -shadeY), colour(kFurShade));
    outline(painter, shape);
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath mirrored(const QPainterPath& path) {
    return QTransform(-1, 0, 0, 1, 412, 0).map(path);
}

// A fixed pseudo-random sequence, so the curls fall the same way on every machine.
class Scatter {
public:
    explicit Scatter(quint32 seed) : state_(seed) {}
    qreal next(qreal from, qreal to) {
        state_ = state_ * 1664525u + 1013904223u;
        return from + (to - from) * static_cast<qreal>(state_ >> 8) / 16777216.0;
    }

private:
    quint32 state_;
};

// One puff of a fur mass. Shade runs from 0 (facing the light) to 1 (turned away from it);
// a puff turned away shows a wider shaded crescent, and the deepest ones a second, darker one.
struct Puff {
    QPointF at;
    qreal radius;
    qreal shade;
    bool spiral;
};

void drawSpiral(QPainter& painter, const Puff& puff) {
    QPainterPath spiral;
    const qreal turns = 1.6;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = static_cast<qreal>(i) / steps;
        // Starting at an angle set by the size turns each spiral its own way.
        const qreal angle = 2 * M_PI * turns * t + puff.radius;
        const qreal r = puff.radius * 0.62 * t;
        const QPointF point(puff.at.x() + r * std::cos(angle), puff.at.y() + r * std::sin(angle));
        i == 0 ? spiral.moveTo(point) : spiral.lineTo(point);
    }
    stroke(painter, spiral, kFurDeep, 2.4);
}

void drawPuff(QPainter& painter, const Puff& puff) {
    const qreal r = puff.radius;
    const QPainterPath ball = ellipse(puff.at.x(), puff.at.y(), r, r);
    painter.fillPath(ball, colour(kSnow));
    const qreal towardsLight = (0.2 + 0.35 * puff.shade) * r;
    painter.fillPath(rim(ball, -towardsLight, -towardsLight * 1.2), colour(kFurShade));
    if (puff.shade > 0.7) {
        painter.fillPath(rim(ball, -0.16 * r, -0.2 * r), colour(kFurDeep));
    }
    QPainterPath edge;
    edge.arcMoveTo(ball.boundingRect(), -110);
    edge.arcTo(ball.boundingRect(), -110, 125 + 40 * puff.shade);
    stroke(painter, edge, kFurDeep, 2.2);
    if (puff.spiral) {
        drawSpiral(painter, puff);
    }
}

// Puffs overlap like scales: the lower ones lie over the upper ones.
void drawPuffs(QPainter& painter, const QPainterPath& clip, std::vector<Puff> puffs) {
    std::sort(puffs.begin(), puffs.end(),
              [](const Puff& a, const Puff& b) { return a.at.y() < b.at.y(); });
    painter.save();
    painter.setClipPath(clip);
    for (const Puff& puff : puffs) {
        drawPuff(painter, puff);
    }
    painter.restore();
}

// The crown of the cap, rising from the brim to a shoulder at the upper right.
QPainterPath capCrown() {
    QPainterPath crown;
    crown.moveTo(70, 166);
    crown.cubicTo(62, 120, 84, 80, 130, 58);
    crown.cubicTo(190, 30, 240, 4, 290, 12);
    crown.cubicTo(346, 22, 376, 80, 368, 166);
    crown.closeSubpath();
    return crown;
}

// The tip, bending over from the top of the crown and hanging down to the upper left.
QPainterPath capTip() {
    QPainterPath tip;
    tip.moveTo(300, 14);
    tip.cubicTo(220, -4, 120, 0, 70, 44);
    tip.cubicTo(52, 60, 40, 80, 38, 96);
    tip.lineTo(74, 112);
    tip.cubicTo(90, 88, 120, 70, 160, 60);
    tip.cubicTo(200, 50, 240, 44, 290, 40);
    tip.closeSubpath();
    return tip;
}

// The underside of the tip where it folds over the crown.
QPainterPath capFold() {
    QPainterPath fold;
    fold.moveTo(74, 112);
    fold.cubicTo(90, 88, 120, 70, 160, 60);
    fold.cubicTo(196, 51, 230, 46, 262, 43);
    return fold;
}

void drawCap(QPainter& painter) {
    const QPainterPath crown = capCrown();
    const QPainterPath tip = capTip();
    const QPainterPath cap = crown.united(tip).simplified();
    painter.fillPath(cap, colour(kCapRed));
    painter.save();
    painter.setClipPath(cap);
    painter.fillPath(rim(cap, -18, -10), colour(kCapShade));
    // The tip's shadow falls on the crown just below the fold.
    QPainterPath shadow = capFold();
    shadow.cubicTo(220, 58, 170, 72, 130, 90);
    shadow.cubicTo(108, 102, 96, 114, 90, 126);
    shadow.closeSubpath();
    painter.fillPath(shadow, colour(kCapShade));
    QPainterPath crease;
    crease.moveTo(250, 100);
    crease.cubicTo(290, 108, 318, 130, 330, 160);
    stroke(painter, crease, kCapShade, 5);
    QPainterPath crownShine;
    crownShine.moveTo(322, 46);
    crownShine.cubicTo(340, 70, 350, 100, 352, 132);
    stroke(painter, crownShine, kCapLight, 7);
    QPainterPath tipShine;
    tipShine.moveTo(96, 34);
    tipShine.cubicTo(150, 12, 210, 8, 262, 16);
    stroke(painter, tipShine, kCapLight, 7);
    painter.restore();
    outline(painter, cap);
    outline(painter, capFold(), 2.6);
}

void drawPompom(QPainter& painter) {
    drawFur(painter, fluffy(ellipse(52, 104, 32, 30), 10, 16), 8, 8);
    QPainterPath curl;
    curl.moveTo(38, 96);
    curl.quadTo(48, 86, 60, 92);
    stroke(painter, curl, kFurShade, 3);
}

QPainterPath brimShape() {
    QPainterPath brim;
    brim.moveTo(60, 152);
    brim.quadTo(206, 96, 352, 152);
    brim.quadTo(366, 172, 350, 194);
    brim.quadTo(206, 150, 64, 194);
    brim.quadTo(48, 172, 60, 152);
    brim.closeSubpath();
    return fluffy(brim, 9, 44);
}

// Two staggered rows of puffs along the brim, of scattered sizes, darker towards the right.
std::vector<Puff> brimPuffs() {
    Scatter scatter(7);
    std::vector<Puff> puffs;
    for (int row = 0; row < 2; ++row) {
        int inRow = 0;
        for (qreal x = 70 + row * 18 + scatter.next(0, 8); x < 352;
             x += scatter.next(30, 46), ++inRow) {
            const qreal t = (x - 60) / 292;
            const qreal middle = 173 - 100 * t * (1 - t);
            const qreal y = middle + (row == 0 ? -10 : 12) + scatter.next(-4, 4);
            const qreal shade = std::clamp(t * 0.9 + scatter.next(-0.25, 0.25), 0.0, 1.0);
            // A curl in every third puff of the front row, spread out along the brim.
            const bool curl = row == 1 && inRow % 3 == 1;
            puffs.push_back({{x, y}, scatter.next(14, 22), shade, curl});
        }
    }
    return puffs;
}

void drawBrim(QPainter& painter) {
    const QPainterPath brim = brimShape();
    painter.fillPath(brim, colour(kSnow));
    drawPuffs(painter, brim, brimPuffs());
    painter.fillPath(rim(brim, -7, -9), colour(kFurShade));
    outline(painter, brim);
}

QPainterPath faceShape() { return ellipse(206, 228, 110, 92); }

void drawFace(QPainter& painter) {
    const QPainterPath face = faceShape();
    painter.fillPath(face, colour(kSkin));
    painter.save();
    painter.setClipPath(face);
    painter.fillPath(rim(face, -14, -12), colour(kSkinShade));
    // The brim's shadow across the forehead.
    QPainterPath underBrim;
    underBrim.moveTo(60, 180);
    underBrim.quadTo(206, 140, 352, 180);
    underBrim.lineTo(352, 206);
    underBrim.quadTo(206, 166, 60, 206);
    underBrim.closeSubpath();
    painter.fillPath(underBrim, colour(kSkinShade));
    painter.fillPath(ellipse(124, 254, 30, 22), colour(kRosy));
    painter.fillPath(ellipse(288, 254, 30, 22), colour(kRosy));
    painter.restore();
    outline(painter, face);
}

// The beard with the side hair below the brim, as one mass of curls.
QPainterPath beardShape() {
    QPainterPath beard;
    beard.moveTo(74, 214);
    beard.cubicTo(22, 280, 46, 380, 150, 392);
    beard.cubicTo(188, 398, 224, 398, 262, 392);
    beard.cubicTo(366, 380, 390, 280, 338, 214);
    beard.cubicTo(322, 286, 270, 300, 206, 300);
    beard.cubicTo(142, 300, 90, 286, 74, 214);
    beard.closeSubpath();
    beard = beard.united(ellipse(80, 236, 36, 58)).united(ellipse(332, 236, 36, 58));
    return fluffy(beard.simplified(), 14, 48);
}

QPainterPath moustacheLobe() {
    QPainterPath lobe;
    lobe.moveTo(208, 266);
    lobe.cubicTo(184, 250, 130, 252, 104, 272);
    lobe.cubicTo(88, 284, 84, 304, 100, 308);
    lobe.cubicTo(108, 310, 112, 300, 108, 294);
    lobe.cubicTo(140, 308, 186, 304, 208, 292);
    lobe.closeSubpath();
    return fluffy(lobe, 6, 28);
}

// The beard falls in wavy locks that fan out from round the face and curl at their tips. Each
// lock has its own angle, sway, curl and shadow, so that no two parts of the beard look alike.
struct Lock {
    qreal angle;  // degrees, clockwise from the right, about the middle of the face
    qreal sway;   // how far the lock waves to either side
    qreal curl;   // the radius of the curl at its tip, the sign turning it one way or the other
    qreal shadow;
    qreal from;  // where the lock starts and ends, 0 by the face, 1 at the beard's edge
    qreal to;
};

constexpr QPointF kBeardCentre{206, 226};

QPointF aroundFace(qreal angle, qreal rx, qreal ry) {
    const qreal a = angle * M_PI / 180;
    return {kBeardCentre.x() + rx * std::cos(a), kBeardCentre.y() + ry * std::sin(a)};
}

QPainterPath lockPath(const Lock& lock) {
    const QPointF inner = aroundFace(lock.angle, 104, 86);
    const QPointF outer = aroundFace(lock.angle, 152, 150);
    const QPointF root = inner + (outer - inner) * lock.from;
    const QPointF tip = inner + (outer - inner) * lock.to;
    const QPointF along = tip - root;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length, along.x() / length);
    QPainterPath path;
    path.moveTo(root);
    path.cubicTo(root + along / 3 + across * lock.sway, root + along * 2 / 3 - across * lock.sway,
                 tip);
    // The tip rolls up in a shrinking turn beside the lock.
    const QPointF centre = tip + across * lock.curl;
    const qreal start = std::atan2(tip.y() - centre.y(), tip.x() - centre.x());
    const qreal turn = lock.curl > 0 ? -1 : 1;
    const qreal size = std::abs(lock.curl);
    for (int i = 1; i <= 24; ++i) {
        const qreal t = i / 24.0;
        const qreal a = start + turn * 1.3 * M_PI * t;
        const qreal r = size * (1 - 0.4 * t);
        path.lineTo(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    return path;
}

void drawBeardLocks(QPainter& painter, const QPainterPath& beard) {
    static const Lock locks[] = {
        {206, 8, 9, 6, 0, 0.95},      {194, -10, -12, 9, 0.3, 1.0},  {181, 6, 8, 5, 0, 0.7},
        {168, -8, 13, 8, 0.2, 1.0},   {152, 12, -9, 10, 0, 0.85},    {139, -5, 7, 6, 0.45, 1.0},
        {126, 10, -14, 9, 0, 0.92},   {113, -12, 10, 7, 0.25, 0.75}, {100, 8, 12, 11, 0, 1.0},
        {88, -6, -8, 8, 0.35, 0.8},   {76, 11, -13, 10, 0, 0.97},    {64, -9, 9, 12, 0.2, 0.7},
        {51, 7, 14, 9, 0, 1.0},       {38, -12, -10, 11, 0.4, 0.9},  {24, 9, 8, 8, 0, 0.78},
        {11, -7, -13, 12, 0.15, 1.0}, {-3, 10, 10, 9, 0, 0.88},      {-17, -8, -9, 11, 0.3, 1.0},
    };
    painter.save();
    painter.setClipPath(beard);
    for (const Lock& lock : locks) {
        const QPainterPath path = lockPath(lock);
        stroke(painter, path.translated(lock.shadow * 0.4, lock.shadow * 0.5), kFurShade,
               lock.shadow);
    }
    for (const Lock& lock : locks) {
        stroke(painter, lockPath(lock), kFurDeep, 2.6);
    }
    painter.restore();
}

void drawBeard(QPainter& painter) {
    const QPainterPath beard = beardShape();
    painter.fillPath(beard, colour(kSnow));
    // The moustache's shadow falls on the beard below it.
    painter.save();
    painter.setClipPath(beard);
    for (const QPainterPath& lobe : {moustacheLobe(), mirrored(moustacheLobe())}) {
        painter.fillPath(lobe.translated(5, 12), colour(kFurShade));
    }
    painter.restore();
    drawBeardLocks(painter, beard);
    painter.fillPath(rim(beard, -10, -12), colour(kFurShade));
    outline(painter, beard);
}

void drawMouth(QPainter& painter) {
    QPainterPath mouth;
    mouth.moveTo(180, 300);
    mouth.quadTo(206, 296, 232, 300);
    mouth.quadTo(226, 326, 206, 328);
    mouth.quadTo(186, 326, 180, 300);
    mouth.closeSubpath();
    painter.fillPath(mouth, colour(kMouth));
    painter.save();
    painter.setClipPath(mouth);
    painter.fillPath(ellipse(206, 328, 16, 10), colour(kRosyShade));
    painter.restore();
    outline(painter, mouth, 2.6);
}

void drawMoustache(QPainter& painter) {
    for (const QPainterPath& lobe : {moustacheLobe(), mirrored(moustacheLobe())}) {
        drawFur(painter, lobe, 5, 7);
    }
    for (bool left : {true, false}) {
        QPainterPath strand;
        strand.moveTo(196, 278);
        strand.cubicTo(170, 272, 140, 274, 118, 288);
        stroke(painter, left ? strand : mirrored(strand), kFurShade, 2.6);
    }
}

void drawNose(QPainter& painter) {
    const QPainterPath nose = ellipse(206, 248, 30, 27);
    painter.fillPath(nose, colour(kRosy));
    painter.save();
    painter.setClipPath(nose);
    painter.fillPath(rim(nose, -9, -9), colour(kRosyShade));
    painter.restore();
    painter.fillPath(ellipse(196, 238, 9, 7), colour(kSnow));
    outline(painter, nose);
}

// Twinkling eyes with laughter lines at their outer corners.
void drawEyes(QPainter& painter) {
    for (bool left : {true, false}) {
        const qreal x = left ? 162 : 250;
        painter.fillPath(ellipse(x, 216, 11, 15), colour(kInk));
        painter.fillPath(ellipse(x - 3, 210, 4.5, 5), colour(kSnow));
        QPainterPath lines;
        lines.moveTo(140, 214);
        lines.lineTo(130, 210);
        lines.moveTo(140, 222);
        lines.lineTo(130, 224);
        stroke(painter, left ? lines : mirrored(lines), kSkinDeep, 2.4);
    }
}

QPainterPath eyebrow() {
    QPainterPath brow;
    brow.moveTo(114, 206);
    brow.cubicTo(120, 180, 160, 170, 194, 188);
    brow.cubicTo(196, 196, 190, 200, 182, 198);
    brow.cubicTo(160, 190, 136, 194, 114, 206);
    brow.closeSubpath();
    return fluffy(brow, 8, 20);
}

void drawEyebrows(QPainter& painter) {
    for (const QPainterPath& brow : {eyebrow(), mirrored(eyebrow())}) {
        drawFur(painter, brow, 5, 6);
    }
}

void drawPicture(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, 400, 400), colour(kSky));
    drawCap(painter);
    drawPompom(painter);
    drawFace(painter);
    drawBeard(painter);
    drawMouth(painter);
    drawMoustache(painter);
    drawNose(painter);
    drawEyes(painter);
    drawBrim(painter);
    drawEyebrows(painter);
}

}  // namespace

const Palette& santaPalette() {
    static const Palette palette{
        qRgb(0, 0, 0),        // ink
        qRgb(255, 255, 255),  // snow white
        qRgb(255, 230, 0),    // yellow
        qRgb(218, 20, 30),    // cap red
        qRgb(140, 0, 16),     // cap shade
        qRgb(255, 92, 84),    // cap light
        qRgb(20, 70, 200),    // sky blue
        qRgb(255, 208, 166),  // skin
        qRgb(228, 158, 120),  // skin shade
        qRgb(238, 112, 104),  // rosy
        qRgb(190, 62, 66),    // rosy shade
        qRgb(206, 212, 226),  // fur shade
        qRgb(146, 154, 176),  // fur deep
        qRgb(96, 14, 24),     // mouth
        qRgb(255, 234, 212),  // skin light
        qRgb(196, 118, 92),   // skin deep
    };
    return palette;
}

QImage drawSanta() { return renderIndexed(400, santaPalette(), 4, kInk, drawPicture); }

}  // namespace assets
