// A sound's file read whole.
#include "platform/sound_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

// Checks the opened descriptor, not the path, so the file that passes the type and size test is
// the very one read.
std::optional<std::vector<std::uint8_t>> soundFileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes;
    struct stat info = {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_size <= kLargestSoundFileBytes) {
        // An empty regular file gives an empty vector, not nothing.
        bytes.emplace(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            // The file ended early or a real error came; the bytes read so far are kept.
            if (got <= 0) {
                break;
            }
            done += static_cast<size_t>(got);
        }
        // Drops the unfilled zero tail: 60 bytes read of 100 leave 60.
        bytes->resize(done);
    }
    ::close(fd);  // read only: the bytes are in hand
    return bytes;
}

}  // namespace platform
