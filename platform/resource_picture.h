// A picture compiled into the program, read the first time it is drawn: a face the player
// never chooses costs the start-up nothing.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace platform {

class ResourcePicture {
public:
    // The picture at `path` of the resources, of the format named ("bmp", "png"); in the
    // tiles' drawing format when `forDrawing`.
    ResourcePicture(QString path, const char* format, bool forDrawing = false);

    // Read at the first call; a picture that cannot be read is a null image.
    const QImage& image() const;

private:
    QString path_;
    const char* format_;
    bool forDrawing_;
    mutable std::optional<QImage> image_;
};

}  // namespace platform
