// The compiled-in pictures and icon: sizes, file formats and the exact tile faces.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

namespace {

// A resource that cannot be opened gives an empty array, which the size assertions of the callers
// then report.
QByteArray readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// Builds the number from its highest byte down: the bytes 0x90 0x01 give 1, then 1 * 256 + 0x90 =
// 400. The cast keeps a byte above 127 from being sign-extended over the bits already gathered.
// The caller must have checked that offset + width lies within the array.
quint32 littleEndian(const QByteArray& bytes, int offset, int width) {
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + i));
    }
    return value;
}

struct PictureCase {
    const char* path;
    int size;
};

// GoogleTest finds this overload by argument lookup and prints the path in its messages instead of
// the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.path; }

// A test name from the resource path: its file name with every other character as "_".
std::string pictureName(const ::testing::TestParamInfo<PictureCase>& info) {
    std::string name = info.param.path;
    // Turns ":/icons/tilewarp-16.png" into "tilewarp-16.png", which the loop below makes
    // "tilewarp_16_png". GoogleTest accepts only letters, digits and underscores here, and the
    // names must differ within a suite.
    name = name.substr(name.rfind('/') + 1);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class PictureSize : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureSize, LoadsAtItsSize) {
    const QImage image(GetParam().path);
    // A picture that is missing or cannot be decoded is null; stopping here keeps the size checks
    // from adding failures that say less.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), GetParam().size);
    EXPECT_EQ(image.height(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureSize,
                         ::testing::Values(PictureCase{":/blank_tile_100.bmp", 100},
                                           PictureCase{":/blank_tile_80.bmp", 80},
                                           PictureCase{":/Bolts.bmp", 400},
                                           PictureCase{":/Santa.bmp", 400},
                                           PictureCase{":/tilewarp.ico", 32},
                                           PictureCase{":/icons/tilewarp-16.png", 16},
                                           PictureCase{":/icons/tilewarp-32.png", 32},
                                           PictureCase{":/icons/tilewarp-48.png", 48},
                                           PictureCase{":/icons/tilewarp-64.png", 64},
                                           PictureCase{":/icons/tilewarp-128.png", 128},
                                           PictureCase{":/icons/tilewarp-256.png", 256}),
                         pictureName);

class BitmapFile : public ::testing::TestWithParam<PictureCase> {};

TEST_P(BitmapFile, IsAnUncompressedBottomUpFourBitBitmap) {
    const QByteArray bytes = readResource(GetParam().path);
    // 14 bytes of file header, 40 of info header and 16 palette entries of 4 bytes make 118, so
    // the fixed offsets read below all lie inside the file.
    ASSERT_GE(bytes.size(), 118);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(littleEndian(bytes, 2, 4), static_cast<quint32>(bytes.size()));
    EXPECT_EQ(littleEndian(bytes, 14, 4), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(littleEndian(bytes, 18, 4), static_cast<quint32>(GetParam().size));
    // A top-down bitmap stores a negative height, which would read as a huge unsigned number and
    // fail here.
    EXPECT_EQ(littleEndian(bytes, 22, 4), static_cast<quint32>(GetParam().size));  // bottom-up
    EXPECT_EQ(littleEndian(bytes, 28, 2), 4u);
    EXPECT_EQ(littleEndian(bytes, 30, 4), 0u);  // BI_RGB
    // Bitmap rows are padded to whole 32-bit words. At 4 bits a pixel, 100 pixels are 400 bits,
    // rounded up to 13 words or 52 bytes; 80 pixels take 40 bytes and 400 pixels take 200.
    const quint32 rowBytes = ((static_cast<quint32>(GetParam().size) * 4 + 31) / 32) * 4;
    // The pixel offset plus all rows must end exactly at the end of the file, so nothing is cut
    // off and nothing trails. A 400-pixel picture with pixels from byte 118 has 118 + 200 * 400 =
    // 80118 bytes.
    EXPECT_EQ(littleEndian(bytes, 10, 4) + rowBytes * static_cast<quint32>(GetParam().size),
              static_cast<quint32>(bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Assets, BitmapFile,
                         ::testing::Values(PictureCase{":/blank_tile_100.bmp", 100},
                                           PictureCase{":/blank_tile_80.bmp", 80},
                                           PictureCase{":/Bolts.bmp", 400},
                                           PictureCase{":/Santa.bmp", 400}),
                         pictureName);

TEST(BitmapPalette, TilesAndBoltsUseTheStandardSixteenColours) {
    const QRgb standard[16] = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    // The Santa picture is not in this list, so its palette is free to differ.
    for (const char* path : {":/blank_tile_100.bmp", ":/blank_tile_80.bmp", ":/Bolts.bmp"}) {
        const QByteArray bytes = readResource(path);
        ASSERT_GE(bytes.size(), 118) << path;
        for (int i = 0; i < 16; ++i) {
            // The palette follows the 14 + 40 bytes of headers; entry 9, for example, starts at
            // byte 90.
            const int at = 54 + 4 * i;  // blue, green, red, reserved
            const QRgb entry = qRgb(static_cast<unsigned char>(bytes.at(at + 2)),
                                    static_cast<unsigned char>(bytes.at(at + 1)),
                                    static_cast<unsigned char>(bytes.at(at)));
            EXPECT_EQ(entry, standard[i]) << path << " palette entry " << i;
        }
    }
}

TEST(IconFile, HoldsOne32PixelImageOf256ColoursWithItsMask) {
    const QByteArray bytes = readResource(":/tilewarp.ico");
    // The icon directory takes 6 bytes and its single entry 16, which puts the 40-byte bitmap
    // header at byte 22.
    ASSERT_GE(bytes.size(), 22 + 40);
    EXPECT_EQ(littleEndian(bytes, 2, 2), 1u);  // an icon, not a cursor
    EXPECT_EQ(littleEndian(bytes, 4, 2), 1u);
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(6)), 32);
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(7)), 32);
    EXPECT_EQ(littleEndian(bytes, 12, 2), 8u);
    const int body = static_cast<int>(littleEndian(bytes, 18, 4));
    // Asserted rather than expected, because the reads below use body as an offset and are covered
    // by the size check only when it is 22.
    ASSERT_EQ(body, 22);
    EXPECT_EQ(littleEndian(bytes, body + 8, 4), 64u);  // colour rows and mask rows
    EXPECT_EQ(littleEndian(bytes, body + 14, 2), 8u);
    EXPECT_EQ(littleEndian(bytes, body + 16, 4), 0u);
    const quint32 palette = 256 * 4;
    // One byte a pixel and 32 pixels a row need no padding. The mask has one bit a pixel, 4 bytes
    // a row. With the header and palette that makes 40 + 1024 + 1024 + 128 = 2216 bytes, and 2238
    // for the whole file.
    const quint32 colourRows = 32 * 32;
    const quint32 maskRows = 32 * 4;
    EXPECT_EQ(littleEndian(bytes, 14, 4), 40 + palette + colourRows + maskRows);
    EXPECT_EQ(static_cast<quint32>(bytes.size()), 22 + 40 + palette + colourRows + maskRows);
}

TEST(IconFile, MatchesTheDesktopIconOfTheSameSize) {
    // Both pictures are brought to one format first, so that the comparison is about colours and
    // alpha and not about how each file stores them.
    const QImage ico = QImage(":/tilewarp.ico").convertToFormat(QImage::Format_ARGB32);
    const QImage png = QImage(":/icons/tilewarp-32.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(ico.size(), png.size());
    EXPECT_EQ(ico, png);
    // qRgb gives an opaque colour, so this also requires the pixel's alpha to be 255.
    EXPECT_EQ(ico.pixel(28, 28), qRgb(255, 255, 255)) << "the blank cell at the bottom right";
    EXPECT_EQ(qAlpha(ico.pixel(0, 0)), 255);
}

// The raised tile as a rule over the rings counted from the edge: frame, outer bevel, gap,
// inner bevel with its second lit column, face. The far (bottom and right) side of a bevel
// ring is dark, including the two corners where it meets the lit side.
QRgb expectedTileColour(int size, int x, int y) {
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb dark = qRgb(128, 128, 128);
    const QRgb grey = qRgb(192, 192, 192);
    // The ring is the distance to the nearest edge. On a 100-pixel tile (1, 50) and (98, 50) are
    // both in ring 1; the second has x == 100 - 1 - 1, so it is on the far side and dark.
    const int ring = std::min({x, y, size - 1 - x, size - 1 - y});
    const bool farSide = x == size - 1 - ring || y == size - 1 - ring;
    switch (ring) {
        case 0:
            return black;
        case 1:
        case 3:
            return farSide ? dark : white;
        case 4:
            // Only the left side has the second lit column: (4, 50) is white, while (95, 50) and
            // (50, 4), also in ring 4, are grey.
            return x == 4 ? white : grey;
        default:
            return grey;
    }
}

class TileFace : public ::testing::TestWithParam<PictureCase> {};

TEST_P(TileFace, IsTheRaisedTilePixelForPixel) {
    const QImage image = QImage(GetParam().path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.width(), GetParam().size);
    int mismatches = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = expectedTileColour(GetParam().size, x, y);
            // The counter rises only for a wrong pixel, because && skips its right side otherwise.
            // The first five are reported one by one and the rest only counted, so a wholly wrong
            // picture does not flood the log.
            if (image.pixel(x, y) != expected && mismatches++ < 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                              << image.pixel(x, y) << ", expected " << expected;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Assets, TileFace,
                         ::testing::Values(PictureCase{":/blank_tile_100.bmp", 100},
                                           PictureCase{":/blank_tile_80.bmp", 80}),
                         pictureName);

TEST(PictureBackground, BoltsLieOnCyanAndSantaOnBlue) {
    const QImage bolts = QImage(":/Bolts.bmp").convertToFormat(QImage::Format_RGB32);
    const QImage santa = QImage(":/Santa.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bolts.width(), 400);
    ASSERT_EQ(santa.width(), 400);
    // The last row and column of a 400-pixel picture are 399. The bolts must match their colour
    // exactly, while the Santa corners only have to fall within a range of blues.
    for (const QPoint corner : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 399), QPoint(399, 399)}) {
        EXPECT_EQ(bolts.pixel(corner), qRgb(0, 255, 255)) << corner.x() << ", " << corner.y();
        const QRgb blue = santa.pixel(corner);
        EXPECT_TRUE(qBlue(blue) >= 160 && qRed(blue) < 100 && qGreen(blue) < 130)
            << corner.x() << ", " << corner.y() << ": " << std::hex << blue;
    }
}

}  // namespace
