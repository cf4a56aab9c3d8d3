// The best-times store: the profile calls over POSIX files, replacing a file whole so a
// failed or killed write never leaves a cut or half-changed one behind.
#include "platform/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <optional>
#include <system_error>

#include "platform/translations.h"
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
        if (fd_ >= 0) ::close(fd_);  // after a read or a synced write: nothing is lost
    }
    int get() const { return fd_; }

private:
    int fd_;
};

WriteResult failure(WriteError error) { return {error, 0}; }

// A failed system call as the player is told it.
WriteResult systemFailure(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return failure(WriteError::PermissionDenied);
        case ENOENT:
        case ENOTDIR:
            return failure(WriteError::MissingFolder);
        default:
            return {WriteError::System, error};
    }
}

enum class FileState { Missing, Unreadable, Read };

struct FileContent {
    FileState state = FileState::Missing;
    std::string bytes;
    WriteResult refusal;  // why an Unreadable file is not rewritten
};

FileContent unreadable(WriteResult why) { return {FileState::Unreadable, {}, why}; }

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
        if (errno == ENOENT) return {};
        return unreadable(systemFailure(errno));
    }
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0) return unreadable(systemFailure(errno));
    if (!S_ISREG(info.st_mode)) return unreadable(failure(WriteError::NotAFile));
    if (static_cast<unsigned long long>(info.st_size) > format::kMaxFileBytes) {
        return unreadable(failure(WriteError::TooLarge));
    }
    FileContent content{FileState::Read, {}, {}};
    if (!readAll(fd.get(), content.bytes)) return unreadable(systemFailure(errno));
    if (content.bytes.size() > format::kMaxFileBytes) {
        return unreadable(failure(WriteError::TooLarge));
    }
    if (!format::isReadable(content.bytes)) return unreadable(failure(WriteError::NotText));
    return content;
}

std::optional<std::string> readValue(const std::string& section, const std::string& key,
                                     const std::string& file) {
    const FileContent content = readFile(file);
    if (content.state != FileState::Read) return std::nullopt;
    return format::findValue(content.bytes, section, key);
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Where a write goes: the path at the end of any chain of symbolic links, whether a file is
// there yet or not, so that the links survive the rename.
struct Target {
    std::string path;
    WriteResult refusal;
};

Target writeTarget(std::string path) {
    // As many links as the system itself follows in one path.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info = {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {path, {}};
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), link, sizeof link);
        if (length < 0) return {path, systemFailure(errno)};
        if (static_cast<size_t>(length) >= sizeof link)
            return {path, {WriteError::System, ENAMETOOLONG}};
        std::string next(link, static_cast<size_t>(length));
        path = next.front() == '/' ? next : folderOf(path) + next;
    }
    return {path, {WriteError::System, ELOOP}};
}

// No write bit at all counts as read-only even for root, like a file marked read-only.
WriteResult writability(const struct stat& info, const std::string& path) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return failure(WriteError::ReadOnly);
    if (::access(path.c_str(), W_OK) != 0) return systemFailure(errno);
    return {};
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

void syncFolderOf(const std::string& target) {
    const std::string folder = folderOf(target);
    FileDescriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Best effort: the file itself is synced already; a folder that cannot be synced keeps
    // the rename as the file system keeps it.
    if (fd.get() < 0) return;
    [[maybe_unused]] const int synced = ::fsync(fd.get());
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// "<target>.new", held under an exclusive lock from before the target is read until the new
// content has been renamed over it or the attempt given up. One name for every write means a
// killed write leaves at most this one file; the next write takes it over.
class NewContentFile {
public:
    explicit NewContentFile(const std::string& target) : target_(target), path_(target + ".new") {}
    NewContentFile(const NewContentFile&) = delete;
    NewContentFile& operator=(const NewContentFile&) = delete;
    ~NewContentFile() { discard(); }

    WriteResult open() {
        while (true) {
            // O_NONBLOCK so that a FIFO at this name does not hang the game: with no reader
            // the open fails at once (ENXIO), with one it opens and is refused below.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                         0666);
            if (fd_ < 0)
                return errno == ENXIO ? failure(WriteError::NotAFile) : systemFailure(errno);
            if (!isRegularFile()) {
                // Not the game's to remove.
                closeFile();
                return failure(WriteError::NotAFile);
            }
            // Another copy of the game holds it for as long as its write takes, however slow
            // the disk: the wait ends when that copy lets go, or when it dies, since the
            // system drops a dead process's locks.
            if (!lockWaitingAsLongAsItTakes()) {
                const int error = errno;
                closeFile();
                return systemFailure(error);
            }
            if (isStillAtItsPath()) break;
            closeFile();
        }
        // What a killed write left in it is of no use.
        if (::ftruncate(fd_, 0) != 0) {
            const int error = errno;
            discard();
            return systemFailure(error);
        }
        return {};
    }

    // Writes the bytes, syncs them and renames the file over the target.
    WriteResult commit(const std::string& bytes, const std::optional<struct stat>& old) {
        if (old) {
            // Best effort: keep the old file's owner and permissions.
            [[maybe_unused]] const int ownerKept = ::fchown(fd_, old->st_uid, old->st_gid);
            [[maybe_unused]] const int modeKept = ::fchmod(fd_, old->st_mode & 07777);
        }
        if (!writeAll(fd_, bytes) || ::fsync(fd_) != 0 ||
            ::rename(path_.c_str(), target_.c_str()) != 0) {
            const int error = errno;
            discard();
            return systemFailure(error);
        }
        closeFile();
        syncFolderOf(target_);
        return {};
    }

    // Removes the file while it is still locked, so that no other writer is using it.
    void discard() {
        if (fd_ < 0) return;
        // A new file left behind (its folder gone read-only meanwhile) holds no one's data.
        [[maybe_unused]] const int removed = ::unlink(path_.c_str());
        closeFile();
    }

private:
    bool lockWaitingAsLongAsItTakes() const {
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) return false;
        }
        return true;
    }
    bool isRegularFile() const {
        struct stat held = {};
        return ::fstat(fd_, &held) == 0 && S_ISREG(held.st_mode);
    }
    // A writer that got the lock after another renamed the file away, or removed it, holds a
    // file that is no longer (or now is) the target: it must start again.
    bool isStillAtItsPath() const {
        struct stat held = {};
        struct stat named = {};
        return ::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
               sameFile(held, named) && S_ISREG(held.st_mode);
    }
    void closeFile() {
        if (fd_ >= 0) ::close(fd_);  // synced or discarded: nothing is lost
        fd_ = -1;
    }

    std::string target_;
    std::string path_;
    int fd_ = -1;
};

// The new content of the file, or why there is none.
struct Update {
    std::optional<std::string> bytes;
    std::optional<struct stat> old;
    bool unchanged = false;
    WriteResult refusal;
};

Update updatedContent(const std::string& section, const KeysFromCurrent& decide,
                      const std::string& target) {
    const FileContent content = readFile(target);
    const std::vector<KeyWrite> writes = decide([&](const std::string& key) {
        return content.state == FileState::Read ? format::findValue(content.bytes, section, key)
                                                : std::nullopt;
    });
    if (content.state == FileState::Unreadable) return {{}, {}, false, content.refusal};
    Update update;
    if (writes.empty()) {
        update.unchanged = true;
        return update;
    }
    if (content.state == FileState::Read) {
        struct stat info = {};
        if (::stat(target.c_str(), &info) != 0) return {{}, {}, false, systemFailure(errno)};
        update.refusal = writability(info, target);
        if (update.refusal.refused()) return update;
        update.old = info;
    }
    update.bytes = format::withValues(content.bytes, section, writes);
    if (!update.bytes) {
        const bool namesStorable = std::all_of(writes.begin(), writes.end(), [&](const auto& w) {
            return format::canStore(section, w.key);
        });
        update.refusal = failure(namesStorable ? WriteError::TooLarge : WriteError::InvalidName);
        return update;
    }
    update.unchanged = update.old && *update.bytes == content.bytes;
    return update;
}

}  // namespace

int32_t readProfileInt(const std::string& section, const std::string& key, int32_t defaultValue,
                       const std::string& file) {
    const auto value = readValue(section, key, file);
    return value ? format::leadingInt(*value) : defaultValue;
}

std::string readProfileString(const std::string& section, const std::string& key,
                              const std::string& defaultValue, int size, const std::string& file) {
    if (size <= 0) return {};
    const auto value = readValue(section, key, file);
    const std::string_view text =
        value ? std::string_view(*value) : format::trimRight(defaultValue);
    return format::cutUtf8(text, static_cast<size_t>(size - 1));
}

namespace {

std::string reasonText(const char* english) {
    return QCoreApplication::translate("WriteResult", english).toStdString();
}

}  // namespace

std::string WriteResult::reason() const {
    switch (error) {
        case WriteError::None:
            return {};
        case WriteError::NoFile:
            return reasonText(QT_TRANSLATE_NOOP("WriteResult", "no file named"));
        case WriteError::PermissionDenied:
            return reasonText(QT_TRANSLATE_NOOP("WriteResult", "permission denied"));
        case WriteError::ReadOnly:
            return reasonText(QT_TRANSLATE_NOOP("WriteResult", "the file is read-only"));
        case WriteError::MissingFolder:
            return reasonText(QT_TRANSLATE_NOOP("WriteResult", "its folder does not exist"));
        case WriteError::NotAFile:
            return reasonText(QT_TRANSLATE_NOOP("WriteResult", "not a plain file"));
        case WriteError::NotText:
            return reasonText(QT_TRANSLATE_NOOP("WriteResult", "not a text file"));
        case WriteError::TooLarge:
            return reasonText(QT_TRANSLATE_NOOP("WriteResult", "over 1 MiB"));
        case WriteError::InvalidName:
            return reasonText(QT_TRANSLATE_NOOP("WriteResult", "a name that cannot be stored"));
        case WriteError::System:
            break;
    }
    std::string text = std::generic_category().message(systemError);
    // glibc's own words, in the locale's language: a capital there may belong to a noun.
    if (!text.empty() && gameLanguage() == "en")
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

WriteResult writeProfileKeys(const std::string& section, std::span<const KeyWrite> writes,
                             const std::string& file) {
    return changeProfileKeys(
        section,
        [writes](const CurrentValue&) {
            return std::vector<KeyWrite>(writes.begin(), writes.end());
        },
        file);
}

WriteResult changeProfileKeys(const std::string& section, const KeysFromCurrent& decide,
                              const std::string& file) {
    if (file.empty()) return failure(WriteError::NoFile);
    const Target target = writeTarget(file);
    if (target.refusal.refused()) return target.refusal;
    NewContentFile newContent(target.path);
    // Locked before the file is read, so that two copies of the game cannot both change the
    // content they read and one of the changes be lost.
    if (const WriteResult opened = newContent.open(); opened.refused()) return opened;
    const Update update = updatedContent(section, decide, target.path);
    if (update.unchanged) return {};
    if (!update.bytes) return update.refusal;
    return newContent.commit(*update.bytes, update.old);
}

WriteResult writeProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file) {
    const KeyWrite write{key, value};
    return writeProfileKeys(section, std::span<const KeyWrite>(&write, 1), file);
}

}  // namespace platform
