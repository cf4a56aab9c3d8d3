// The real system services, and the few system calls the game makes directly.
#pragma once

#include <QObject>
#include <functional>
#include <random>
#include <string>

#include "platform/services.h"

class QTimer;

namespace platform {

// The primary screen as Qt reports it: twips per pixel = 1440 / logical dots per inch.
class QtScreenMetrics : public ScreenMetrics {
public:
    double widthTwips() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
};

// A Mersenne twister, seeded from the time of day.
class TimeSeededRandom : public RandomSource {
public:
    void seedFromTimeOfDay() override;
    float next() override;

private:
    std::mt19937 engine_{1};
};

// The path of the running executable, from /proc/self/exe.
class ProcExecutablePath : public ExecutablePath {
public:
    std::string path() const override;
};

// From now on, blocks of a megabyte or more go back to the system as soon as they are freed.
// Otherwise the allocator keeps them for reuse, and each search for a hint leaves up to its
// peak of many megabytes resident for good.
void returnLargeBlocksWhenFreed();

// Lets the pending events run, then goes on.
void runPendingEvents();

// A timer that calls back every interval for the life of its owner, at whole-interval
// precision (a coarse timer lets one-second ticks drift by several per cent).
QTimer* startTimer(QObject* owner, int intervalMs, std::function<void()> onTimer);

// The player's data folder for the game (rules::playerDataFolder over $XDG_DATA_HOME, $HOME
// and the account's home in the password database), not created; empty when there is none.
std::string playerDataFolderPath();
// The same folder, created if missing; empty when there is none or it cannot be made.
std::string playerDataFolder();
// Whether a file could be created in the folder.
bool isWritableFolder(const std::string& folder);
// Whether the folder is the one the program is installed into (its players' data belongs
// in their data folders, even where the administrator could write beside the program).
bool isInstalledProgramFolder(const std::string& folder);

}  // namespace platform
