// The real system services, and the few system calls the game makes directly.
#include "platform/system.h"

#include <malloc.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "rules/data_folder.h"

namespace platform {

namespace {

// Answers the game's questions about screen, randomness, executable and folders through Qt, the C
// library and the filesystem, mostly with a fallback where the system gives no answer. Screen
// figures are read afresh at each call, so 96 dots per inch gives 15 twips per pixel, as does a
// density of zero or less. Random draws share one engine, which seeding restarts. The player's
// folder is first worked out from the environment and the account, then created.
double twipsPerPixel(double dotsPerInch) { return dotsPerInch > 0 ? 1440.0 / dotsPerInch : 15.0; }

QScreen* primaryScreen() { return QGuiApplication::primaryScreen(); }

// Follows symbolic links, so a link to a folder counts; a path that cannot be examined does not.
bool isExistingFolder(const std::string& path) {
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The home folder of the account the game runs as, from the password database; empty when
// the account has none there or it does not exist.
std::string accountHome() {
    long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(bufferSize > 0 ? bufferSize : 16384));
    struct passwd entry = {};
    struct passwd* found = nullptr;
    // ERANGE means the entry did not fit: 16384 bytes double up to 1048576, the last size tried.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (!found || !found->pw_dir || !isExistingFolder(found->pw_dir)) return {};
    // The name lies in the local buffer, so it is copied into the returned string.
    return found->pw_dir;
}

}  // namespace

double QtScreenMetrics::widthTwips() const {
    QScreen* screen = primaryScreen();
    // With no screen, 800 pixels at 15 twips give 12000.
    const int pixels = screen ? screen->geometry().width() : 800;
    return pixels * twipsPerPixelX();
}

double QtScreenMetrics::twipsPerPixelX() const {
    QScreen* screen = primaryScreen();
    return twipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
}

double QtScreenMetrics::twipsPerPixelY() const {
    QScreen* screen = primaryScreen();
    return twipsPerPixel(screen ? screen->logicalDotsPerInchY() : 96.0);
}

void TimeSeededRandom::seedFromTimeOfDay() {
    // Seeds run from 0 to 86399999, and the same millisecond of any day repeats the same draws.
    engine_.seed(
        static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay()));
}

float TimeSeededRandom::next() {
    // generate_canonical may round up to 1.0 in float; stay strictly below it.
    const float value = std::generate_canonical<float, 24>(engine_);
    return value < 1.0f ? value : 0.99999994f;
}

std::string ProcExecutablePath::path() const {
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return target.string();
    return QCoreApplication::applicationFilePath().toStdString();
}

void returnLargeBlocksWhenFreed() {
    // A fixed threshold: the allocator would otherwise raise it after each large free.
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void runPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The owner is the timer's parent and the connection's context, so its destruction ends both timer
// and callback; callers must not delete the timer afterwards.
QTimer* startTimer(QObject* owner, int intervalMs, std::function<void()> onTimer) {
    auto* timer = new QTimer(owner);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(onTimer));
    timer->start();
    return timer;
}

std::string playerDataFolderPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An unset variable, or a HOME that is no existing folder, is passed as empty; XDG_DATA_HOME
    // is passed unchecked.
    return rules::playerDataFolder(
        {dataHome ? dataHome : "", home && isExistingFolder(home) ? home : "", accountHome()});
}

std::string playerDataFolder() {
    const std::string folder = playerDataFolderPath();
    // mkpath also succeeds when the folder already exists.
    if (folder.empty() || !QDir().mkpath(QString::fromStdString(folder))) return {};
    return folder;
}

bool isInstalledProgramFolder(const std::string& folder) {
    std::error_code error;
    // Compares the folders themselves, not their spelling, so a linked path matches; an error
    // gives false.
    return std::filesystem::equivalent(folder, TILEWARP_BIN_DIR, error);
}

bool isWritableFolder(const std::string& folder) {
    // Creating a file in a folder takes search permission as well as write permission.
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace platform
