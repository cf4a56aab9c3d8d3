// Little-endian field writers shared by the BMP and ICO encoders.
#pragma once

#include <QByteArray>
#include <QRgb>
#include <QtGlobal>

namespace assets {

inline void appendU16(QByteArray& out, quint16 value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

inline void appendU32(QByteArray& out, quint32 value) {
    appendU16(out, static_cast<quint16>(value & 0xFFFF));
    appendU16(out, static_cast<quint16>(value >> 16));
}

// A palette entry as the bitmap formats store it: blue, green, red, reserved.
inline void appendRgbQuad(QByteArray& out, QRgb colour) {
    out.append(static_cast<char>(qBlue(colour)));
    out.append(static_cast<char>(qGreen(colour)));
    out.append(static_cast<char>(qRed(colour)));
    out.append('\0');
}

}  // namespace assets
