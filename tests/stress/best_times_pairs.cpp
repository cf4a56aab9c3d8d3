// Copies of the game recording a time at the same moment: groups of writers, each writer a
// process of its own running the game's own code (dialogs/best_times_file over
// platform/profile) on a Qt event loop of its own, released together onto one file. Every
// time of every group must be in the file afterwards. First pairs: in half of them the first
// writer's disk is slow (its fsync takes a while), so the second writer comes while the first
// one's change is under way. Then four copies at once on a slow disk, each waiting for the
// three others' changes.
//
// Each writer measures how long it took to record and how long its event loop stood still
// meanwhile (the longest gap between the ticks of a 5 ms timer): figures printed, not judged.
//
// The writer also checks that the new content reaches the disk before it takes the file's
// place: fsync and rename are wrapped here, and a rename of a file that was never synced fails
// the writer.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dialogs/best_times_file.h"
#include "platform/form.h"

namespace fs = std::filesystem;

namespace {

// Inodes of the files synced so far in this process.
std::set<ino_t>& syncedFiles() {
    static std::set<ino_t> synced;
    return synced;
}
bool renamedUnsynced = false;
int fsyncDelayMs = 0;

template <typename Function>
Function realFunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto real = realFunction<int (*)(int)>("fsync");
    struct stat info = {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        syncedFiles().insert(info.st_ino);
        if (fsyncDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fsyncDelayMs));
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = realFunction<int (*)(const char*, const char*)>("rename");
    struct stat info = {};
    if (::lstat(from, &info) == 0 && S_ISREG(info.st_mode) &&
        syncedFiles().count(info.st_ino) == 0) {
        renamedUnsynced = true;
    }
    return real(from, to);
}

namespace {

constexpr const char* kFace = "Numbers";
// What every group's file holds before its writers come: three places.
const char* const kStartingTable =
    "[Numbers]\r\n1=100\r\nName1=Ann\r\n2=200\r\nName2=Ben\r\n3=300\r\nName3=Cat\r\n";
const std::vector<std::pair<int, std::string>> kStartingPlaces = {
    {100, "Ann"}, {200, "Ben"}, {300, "Cat"}};

// Where a writer leaves its figures: its event loop's longest stand-still and how long it
// took to record, in milliseconds.
std::string figuresFileOf(const std::string& file, const std::string& name) {
    return file + "." + name + ".figures";
}

// Records the time the way the top-five table does, from within the event loop, on a thread
// of its own while the window waits.
dialogs::TableChange recordTime(platform::Form& table, const std::string& file, int time,
                                const std::string& name) {
    auto change = std::make_shared<dialogs::TableChange>();
    table.waitForWork([=] { *change = dialogs::insertBestTime(file, kFace, time, name); });
    return *change;
}

// The writer: waits until its group is released (its standard input closes), then records
// the time on an event loop whose longest stand-still it writes beside the file.
int runWriter(int argc, char** argv, const std::string& file, int time, const std::string& name,
              int delayMs) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string runtime = fs::path(file).parent_path() / ("runtime-" + name);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    QApplication app(argc, argv);
    // Made before the release: the first window of a program sets up what every window needs.
    platform::Form table(nullptr, platform::FormBorder::FixedNoControls,
                         platform::CloseRequest::Ignore);
    char ignored = 0;
    while (::read(0, &ignored, 1) > 0) {
    }
    fsyncDelayMs = delayMs;
    QElapsedTimer sinceTick;
    qint64 longestGapMs = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longestGapMs = std::max(longestGapMs, sinceTick.restart()); });
    dialogs::TableChange change;
    qint64 recordingMs = 0;
    QTimer::singleShot(0, [&] {
        QElapsedTimer recording;
        recording.start();
        sinceTick.start();
        ticks.start();
        change = recordTime(table, file, time, name);
        longestGapMs = std::max(longestGapMs, sinceTick.elapsed());
        recordingMs = recording.elapsed();
        app.quit();
    });
    app.exec();
    std::ofstream(figuresFileOf(file, name)) << longestGapMs << " " << recordingMs << "\n";
    if (change.saved.refused()) {
        std::fprintf(stderr, "%s: not saved: %s\n", name.c_str(), change.saved.reason().c_str());
        return 3;
    }
    if (change.beatenMeanwhile) return 3;
    if (renamedUnsynced) {
        std::fprintf(stderr, "%s: the new content took the file's place before it was synced\n",
                     name.c_str());
        return 4;
    }
    return 0;
}

pid_t startWriter(const std::string& self, int release, const std::string& file, int time,
                  const std::string& name, int delayMs) {
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::dup2(release, 0);
        const std::string timeText = std::to_string(time);
        const std::string delayText = std::to_string(delayMs);
        ::execl(self.c_str(), self.c_str(), "--writer", file.c_str(), timeText.c_str(),
                name.c_str(), delayText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return writer;
}

struct Group {
    std::string file;
    std::vector<std::pair<int, std::string>> entries;  // time and name of each writer
    std::vector<pid_t> writers;
    int writeEnd = -1;
};

struct Figures {
    int groups = 0;
    int groupsLosingAnEntry = 0;
    int entriesLost = 0;
    int writersFailed = 0;
    long long longestFreezeMs = 0;
    long long longestRecordingMs = 0;
};

// A group of writers on a file of its own, each with the fsync delay given for it.
Group startGroup(const std::string& self, const fs::path& folder, const std::string& label,
                 const std::vector<int>& delaysMs) {
    Group group;
    const fs::path groupFolder = folder / label;
    fs::create_directories(groupFolder);
    group.file = (groupFolder / "tilewarp.INI").string();
    std::ofstream(group.file, std::ios::binary) << kStartingTable;
    // Close-on-exec, so that only this group's writers hold its pipe.
    int release[2];
    if (::pipe2(release, O_CLOEXEC) != 0) std::exit(2);
    for (size_t w = 0; w < delaysMs.size(); ++w) {
        const int time = 40 + static_cast<int>(w);
        const std::string name = "Writer" + std::to_string(w) + "-" + label;
        group.entries.emplace_back(time, name);
        group.writers.push_back(startWriter(self, release[0], group.file, time, name, delaysMs[w]));
    }
    ::close(release[0]);
    group.writeEnd = release[1];
    return group;
}

void finishGroup(Group& group, Figures& figures) {
    for (const pid_t writer : group.writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++figures.writersFailed;
    }
    for (const auto& entry : group.entries) {
        long long freezeMs = -1;
        long long recordingMs = -1;
        std::ifstream(figuresFileOf(group.file, entry.second)) >> freezeMs >> recordingMs;
        figures.longestFreezeMs = std::max(figures.longestFreezeMs, freezeMs);
        figures.longestRecordingMs = std::max(figures.longestRecordingMs, recordingMs);
    }
    const rules::StoredPlaces stored = dialogs::readStoredPlaces(group.file, kFace);
    // The five best of the places before and every writer's: all of them must be kept.
    std::vector<std::pair<int, std::string>> expected = group.entries;
    expected.insert(expected.end(), kStartingPlaces.begin(), kStartingPlaces.end());
    std::sort(expected.begin(), expected.end());
    expected.resize(std::min<size_t>(expected.size(), rules::kPlaces));
    int lost = 0;
    for (const auto& [time, name] : expected) {
        bool found = false;
        for (const rules::StoredPlace& place : stored) {
            found = found || (place.time == time && place.name == name);
        }
        if (!found) ++lost;
    }
    ++figures.groups;
    figures.entriesLost += lost;
    if (lost > 0) ++figures.groupsLosingAnEntry;
}

// A group to run: its folder's name, the fsync delay of each writer, and the figures it adds to.
struct GroupPlan {
    std::string label;
    std::vector<int> delaysMs;
    Figures* figures;
};

// Starts the groups, releases them once all their writers wait, and adds up what they left.
void runGroups(const std::string& self, const fs::path& folder,
               const std::vector<GroupPlan>& plans) {
    std::vector<Group> running;
    for (const GroupPlan& plan : plans)
        running.push_back(startGroup(self, folder, plan.label, plan.delaysMs));
    // Time for every writer to start its event loop and wait for the release.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (const Group& group : running) ::close(group.writeEnd);
    for (size_t i = 0; i < running.size(); ++i) finishGroup(running[i], *plans[i].figures);
}

void print(const char* label, const Figures& figures) {
    std::printf(
        "%s: groups %d, groups that lost an entry %d, entries lost %d, writers failed %d, "
        "longest recording %lld ms, longest stand-still of a writer's event loop %lld ms\n",
        label, figures.groups, figures.groupsLosingAnEntry, figures.entriesLost,
        figures.writersFailed, figures.longestRecordingMs, figures.longestFreezeMs);
}

bool passed(const Figures& figures) {
    return figures.entriesLost == 0 && figures.writersFailed == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--writer") {
        return runWriter(argc, argv, argv[2], std::stoi(argv[3]), argv[4], std::stoi(argv[5]));
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PAIRS FOUR_COPY_GROUPS FOLDER\n", argv[0]);
        return 2;
    }
    const int pairs = std::stoi(argv[1]);
    const int fourCopyGroups = std::stoi(argv[2]);
    const fs::path folder = fs::path(argv[3]) / std::to_string(::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::signal(SIGPIPE, SIG_IGN);

    // A few pairs at a time.
    constexpr int kAtOnce = 4;
    Figures natural;
    Figures slow;
    for (int first = 0; first < pairs; first += kAtOnce) {
        std::vector<GroupPlan> plans;
        for (int index = first; index < std::min(pairs, first + kAtOnce); ++index) {
            const bool slowFirst = index % 2 == 1;
            plans.push_back({"pair-" + std::to_string(index),
                             {slowFirst ? 300 : 0, 0},
                             slowFirst ? &slow : &natural});
        }
        runGroups(self, folder, plans);
    }
    // Four copies on a disk whose every fsync takes 1.5 s: the last waits for three changes.
    Figures four;
    std::vector<GroupPlan> fourCopies;
    for (int index = 0; index < fourCopyGroups; ++index)
        fourCopies.push_back({"four-" + std::to_string(index), {1500, 1500, 1500, 1500}, &four});
    runGroups(self, folder, fourCopies);

    print("pairs at once", natural);
    print("pairs, first disk slow", slow);
    print("four copies, slow disk", four);
    fs::remove_all(folder);
    return passed(natural) && passed(slow) && passed(four) ? 0 : 1;
}
