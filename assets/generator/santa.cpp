// "Santa": a jolly cartoon head in flat colours with black outlines, lit from the upper left.
// Fur, beard and brows are paths ringed with bumps; their shading is the part of a shape
// left uncovered by a copy of itself moved towards the light.
#include "santa.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>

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

void drawBrim(QPainter& painter) {
    const QPainterPath brim = brimShape();
    drawFur(painter, brim, 7, 9);
    painter.save();
    painter.setClipPath(brim);
    for (int i = 0; i < 9; ++i) {
        const qreal x = 92 + i * 28;
        QPainterPath tuft;
        tuft.moveTo(x, 160 - 16 * std::sin(M_PI * (x - 60) / 292));
        tuft.quadTo(x + 8, 150 - 16 * std::sin(M_PI * (x - 60) / 292), x + 16,
                    158 - 16 * std::sin(M_PI * (x - 60) / 292));
        stroke(painter, tuft, kFurShade, 2.6);
    }
    painter.restore();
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

// Curls on the beard: short grey arcs in staggered rows.
void drawBeardCurls(QPainter& painter, const QPainterPath& beard) {
    painter.save();
    painter.setClipPath(beard);
    const qreal rows[][3] = {{318, 128, 284}, {344, 150, 262}, {368, 176, 236}};
    for (const auto& row : rows) {
        for (qreal x = row[1]; x <= row[2]; x += 36) {
            QPainterPath curl;
            curl.moveTo(x - 12, row[0] - 6);
            curl.quadTo(x - 6, row[0] + 10, x + 10, row[0] + 4);
            stroke(painter, curl, kFurDeep, 2.6);
        }
    }
    for (const QPointF& at :
         {QPointF(96, 300), QPointF(316, 300), QPointF(120, 350), QPointF(292, 350)}) {
        QPainterPath curl;
        curl.moveTo(at.x() - 10, at.y() - 10);
        curl.quadTo(at.x() - 12, at.y() + 8, at.x() + 6, at.y() + 10);
        stroke(painter, curl, kFurDeep, 2.6);
    }
    painter.restore();
}

void drawBeard(QPainter& painter) {
    const QPainterPath beard = beardShape();
    drawFur(painter, beard, 10, 12);
    drawBeardCurls(painter, beard);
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
