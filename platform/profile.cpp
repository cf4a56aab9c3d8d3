// The best-times store: the three profile calls over POSIX files, replacing a file whole so a
// failed write never leaves a cut one behind.
#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "rules/profile_format.h"

namespace platform {

namespace {

namespace format = rules::profile_format;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that an error of the close itself is seen.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

enum class FileState { Missing, Unreadable, Read };

struct FileContent {
    FileState state = FileState::Missing;
    std::string bytes;
};

bool readAll(int fd, std::string& bytes) {
    char buffer[16384];
    while (bytes.size() <= format::kMaxFileBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

// The file's bytes. Anything but a regular, readable text file within the size bound is
// Unreadable: reads then give their defaults and writes leave it alone.
FileContent readFile(const std::string& path) {
    // O_NONBLOCK so that a FIFO in the file's place does not hang the game.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        return {errno == ENOENT ? FileState::Missing : FileState::Unreadable, {}};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<unsigned long long>(info.st_size) > format::kMaxFileBytes) {
        return {FileState::Unreadable, {}};
    }
    FileContent content{FileState::Read, {}};
    if (!readAll(fd.get(), content.bytes) || !format::isReadable(content.bytes)) {
        return {FileState::Unreadable, {}};
    }
    return content;
}

std::optional<std::string> readValue(const std::string& section, const std::string& key,
                                     const std::string& file) {
    const FileContent content = readFile(file);
    if (content.state != FileState::Read) return std::nullopt;
    return format::findValue(content.bytes, section, key);
}

// Where a write goes: the file a symbolic link points to, so the link survives the rename.
std::string writeTarget(const std::string& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return file;
    char resolved[PATH_MAX];
    return ::realpath(file.c_str(), resolved) ? std::string(resolved) : file;
}

// No write bit at all counts as read-only even for root, like a file marked read-only.
bool isReadOnly(const struct stat& info, const std::string& path) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

// A new, empty file beside the target; the umask applies as to any new file.
std::optional<std::string> createTemporary(const std::string& target, int& fd) {
    static std::atomic<unsigned> counter{0};
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = folder + "." + base + ".tmp" + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter++);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return path;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

void syncFolderOf(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// Writes the bytes to a temporary file, syncs it and renames it over the target, so the
// target holds either its old or its new content whatever fails on the way.
bool replaceFile(const std::string& target, const std::string& bytes,
                 const std::optional<struct stat>& old) {
    int rawFd = -1;
    const auto temporary = createTemporary(target, rawFd);
    if (!temporary) return false;
    FileDescriptor fd(rawFd);
    if (old) {
        // Best effort: keep the old file's owner and permissions.
        [[maybe_unused]] const int ownerKept = ::fchown(fd.get(), old->st_uid, old->st_gid);
        [[maybe_unused]] const int modeKept = ::fchmod(fd.get(), old->st_mode & 07777);
    }
    const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.close() &&
                         ::rename(temporary->c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(temporary->c_str());
        return false;
    }
    syncFolderOf(target);
    return true;
}

}  // namespace

int32_t getPrivateProfileInt(const std::string& section, const std::string& key,
                             int32_t defaultValue, const std::string& file) {
    const auto value = readValue(section, key, file);
    return value ? format::leadingInt(*value) : defaultValue;
}

std::string getPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, int size,
                                    const std::string& file) {
    if (size <= 0) return {};
    const auto value = readValue(section, key, file);
    const std::string_view text =
        value ? std::string_view(*value) : format::trimRight(defaultValue);
    return format::cutUtf8(text, static_cast<size_t>(size - 1));
}

bool writePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file) {
    const std::string target = writeTarget(file);
    const FileContent content = readFile(target);
    if (content.state == FileState::Unreadable) return false;
    std::optional<struct stat> old;
    if (content.state == FileState::Read) {
        struct stat info {};
        if (::stat(target.c_str(), &info) != 0 || isReadOnly(info, target)) return false;
        old = info;
    }
    const auto updated = format::withValue(content.bytes, section, key, value);
    if (!updated) return false;
    if (old && *updated == content.bytes) return true;
    return replaceFile(target, *updated, old);
}

}  // namespace platform
