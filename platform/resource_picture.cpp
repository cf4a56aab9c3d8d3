// A picture of the program's resources, read at its first use.
#include "platform/resource_picture.h"

#include <utility>

#include "platform/controls.h"
#include "platform/picture_box.h"

namespace platform {

ResourcePicture::ResourcePicture(QString path, const char* format, bool forDrawing)
    : path_(std::move(path)), format_(format), forDrawing_(forDrawing) {}

const QImage& ResourcePicture::image() const {
    if (!image_) {
        const QImage read = loadPicture(path_, format_);
        image_ = forDrawing_ ? inDrawingFormat(read) : read;
    }
    return *image_;
}

}  // namespace platform
