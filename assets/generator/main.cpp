// tilewarp-assets: writes the game's pictures and icon into an assets folder.
// Usage: tilewarp-assets ASSETS_DIR [--previews DIR]
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "bmp_writer.h"
#include "bolts.h"
#include "ico_writer.h"
#include "icon.h"
#include "santa.h"
#include "tile_face.h"

namespace {

// Shared by the writer and the previews, so both use the same icon file names.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// Replaces an existing file. A failed open or a short write is reported on stderr and returned as
// false.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeAssets(const QDir& dir) {
    // This also creates the assets folder itself and its parents, so it has to come before the
    // files written below.
    bool ok = dir.mkpath("icons");
    // Each call stands to the left of `&& ok`, so one failure doesn't stop the later files from
    // being written, yet still makes the final result false.
    ok = writeFile(dir.filePath("blank_tile_100.bmp"),
                   assets::encodeBmp4(assets::drawTileFace(100))) &&
         ok;
    ok = writeFile(dir.filePath("blank_tile_80.bmp"),
                   assets::encodeBmp4(assets::drawTileFace(80))) &&
         ok;
    ok = writeFile(dir.filePath("Bolts.bmp"), assets::encodeBmp4(assets::drawBolts())) && ok;
    ok = writeFile(dir.filePath("Santa.bmp"), assets::encodeBmp4(assets::drawSanta())) && ok;
    ok = writeFile(dir.filePath("tilewarp.ico"), assets::encodeIco8(assets::iconForIco())) && ok;
    for (int size : kIconSizes) {
        const QString path = dir.filePath(QString("icons/tilewarp-%1.png").arg(size));
        ok = assets::drawIcon(size).save(path, "PNG") && ok;
    }
    return ok;
}

// The picture cut into n x n squares with a gap between them, as the board shows it
// scrambled; the bottom-right square is left out.
QImage cutIntoSquares(const QImage& picture, int n) {
    // The picture is taken to be square, as only its width is used. For a 400-pixel picture and n
    // = 4, each square is 100 and the sheet 4 * 100 + 5 * 6 = 430 pixels wide; the square in
    // column 2 starts at 6 + 2 * 106 = 218. A remainder of the division is cut off.
    const int square = picture.width() / n;
    const int gap = 6;
    QImage sheet(n * square + (n + 1) * gap, n * square + (n + 1) * gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            if (row == n - 1 && col == n - 1) {
                continue;
            }
            painter.drawImage(QPoint(gap + col * (square + gap), gap + row * (square + gap)),
                              picture, QRect(col * square, row * square, square, square));
        }
    }
    return sheet;
}

// Fast transformation repeats pixels instead of blending them, so each one shows as a hard-edged
// block.
QImage enlarged(const QImage& picture, int factor) {
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The pictures are read back from the written files, not drawn again, so the previews show what
// the encoders produced. It must therefore run after writeAssets.
bool writePreviews(const QDir& assetsDir, const QDir& dir) {
    dir.mkpath(".");
    bool ok = true;
    for (const char* name : {"Bolts", "Santa"}) {
        const QImage picture(assetsDir.filePath(QString(name) + ".bmp"));
        // Needed because a picture that failed to load would still give a sheet made of gaps
        // alone, which saves without error.
        ok = !picture.isNull() && ok;
        ok = enlarged(picture, 2).save(dir.filePath(QString(name) + "-x2.png")) && ok;
        ok = cutIntoSquares(picture, 4).save(dir.filePath(QString(name) + "-4x4.png")) && ok;
        ok = cutIntoSquares(picture, 5).save(dir.filePath(QString(name) + "-5x5.png")) && ok;
    }
    for (const char* name : {"blank_tile_100", "blank_tile_80"}) {
        const QImage picture(assetsDir.filePath(QString(name) + ".bmp"));
        ok = enlarged(picture, 4).save(dir.filePath(QString(name) + "-x4.png")) && ok;
    }
    const QImage icon(assetsDir.filePath("tilewarp.ico"));
    ok = !icon.isNull() && enlarged(icon, 8).save(dir.filePath("icon-ico-x8.png")) && ok;
    for (int size : kIconSizes) {
        const QImage png(assetsDir.filePath(QString("icons/tilewarp-%1.png").arg(size)));
        // Small icons grow eightfold, 48 to 384 pixels; larger ones only double, 256 to 512.
        ok = enlarged(png, size <= 48 ? 8 : 2)
                 .save(dir.filePath(QString("icon-%1.png").arg(size))) &&
             ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no display; a platform chosen by the caller is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // This must happen before the application object is built, because its constructor picks
        // the platform plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // The program name counts as an argument, so 2 means a folder alone and 4 a folder with the
    // preview option. Wrong usage exits with 2, failed output with 1.
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--previews")) {
        std::fprintf(stderr, "usage: tilewarp-assets ASSETS_DIR [--previews DIR]\n");
        return 2;
    }
    const QDir assetsDir(args[1]);
    if (!writeAssets(assetsDir)) {
        return 1;
    }
    if (args.size() == 4 && !writePreviews(assetsDir, QDir(args[3]))) {
        std::fprintf(stderr, "cannot write the previews\n");
        return 1;
    }
    return 0;
}
