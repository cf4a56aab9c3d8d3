// Two copies of the game recording a time at the same moment: pairs of writers, each writer
// a process of its own running the game's own code (dialogs/best_times_file over
// platform/profile), released together onto one file. Every time of every pair must be in the
// file afterwards. In half of the pairs the first writer's disk is slow: its fsync takes a
// while, so the second writer comes while the first one's change is under way.
//
// The writer also checks that the new content reaches the disk before it takes the file's
// place: fsync and rename are wrapped here, and a rename of a file that was never synced fails
// the writer.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dialogs/best_times_file.h"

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
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        syncedFiles().insert(info.st_ino);
        if (fsyncDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fsyncDelayMs));
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = realFunction<int (*)(const char*, const char*)>("rename");
    struct stat info {};
    if (::lstat(from, &info) == 0 && S_ISREG(info.st_mode) &&
        syncedFiles().count(info.st_ino) == 0) {
        renamedUnsynced = true;
    }
    return real(from, to);
}

namespace {

constexpr const char* kFace = "Numbers";
// What every pair's file holds before its writers come: three places, so that both new times
// always enter the five.
const char* const kStartingTable =
    "[Numbers]\r\n1=100\r\nName1=Ann\r\n2=200\r\nName2=Ben\r\n3=300\r\nName3=Cat\r\n";

// The writer: waits until its pair is released (its standard input closes), then records
// the time.
int runWriter(const std::string& file, int time, const std::string& name, int delayMs) {
    char ignored = 0;
    while (::read(0, &ignored, 1) > 0) {
    }
    fsyncDelayMs = delayMs;
    const dialogs::TableChange change = dialogs::insertBestTime(file, kFace, time, name);
    if (!change.saved) {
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

struct Pair {
    std::string file;
    std::vector<std::pair<int, std::string>> entries;  // time and name of each writer
    std::vector<pid_t> writers;
    int writeEnd = -1;
};

struct Figures {
    int pairs = 0;
    int pairsLosingAnEntry = 0;
    int entriesLost = 0;
    int writersFailed = 0;
};

Pair startPair(const std::string& self, const fs::path& folder, int index, bool slowDisk) {
    Pair pair;
    const fs::path pairFolder = folder / ("pair-" + std::to_string(index));
    fs::create_directories(pairFolder);
    pair.file = (pairFolder / "tilewarp.INI").string();
    std::ofstream(pair.file, std::ios::binary) << kStartingTable;
    // Close-on-exec, so that only this pair's writers hold its pipe.
    int release[2];
    if (::pipe2(release, O_CLOEXEC) != 0) std::exit(2);
    pair.entries = {{40 + index % 50, "First" + std::to_string(index)},
                    {41 + index % 50, "Second" + std::to_string(index)}};
    for (size_t w = 0; w < pair.entries.size(); ++w) {
        const int delayMs = slowDisk && w == 0 ? 300 : 0;
        pair.writers.push_back(startWriter(self, release[0], pair.file, pair.entries[w].first,
                                           pair.entries[w].second, delayMs));
    }
    ::close(release[0]);
    pair.writeEnd = release[1];
    return pair;
}

void finishPair(Pair& pair, Figures& figures) {
    for (const pid_t writer : pair.writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++figures.writersFailed;
    }
    const rules::StoredPlaces stored = dialogs::readStoredPlaces(pair.file, kFace);
    std::vector<std::pair<int, std::string>> expected = pair.entries;
    expected.insert(expected.end(), {{100, "Ann"}, {200, "Ben"}, {300, "Cat"}});
    int lost = 0;
    for (const auto& [time, name] : expected) {
        bool found = false;
        for (const rules::StoredPlace& place : stored) {
            found = found || (place.time == time && place.name == name);
        }
        if (!found) ++lost;
    }
    ++figures.pairs;
    figures.entriesLost += lost;
    if (lost > 0) ++figures.pairsLosingAnEntry;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--writer") {
        return runWriter(argv[2], std::stoi(argv[3]), argv[4], std::stoi(argv[5]));
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PAIRS FOLDER\n", argv[0]);
        return 2;
    }
    const int pairs = std::stoi(argv[1]);
    const fs::path folder = fs::path(argv[2]) / std::to_string(::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::signal(SIGPIPE, SIG_IGN);

    // A few pairs at a time, each released once both its writers wait.
    constexpr int kAtOnce = 4;
    Figures natural;
    Figures slow;
    for (int first = 0; first < pairs; first += kAtOnce) {
        std::vector<Pair> running;
        for (int index = first; index < std::min(pairs, first + kAtOnce); ++index) {
            running.push_back(startPair(self, folder, index, index % 2 == 1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (const Pair& pair : running) ::close(pair.writeEnd);
        for (size_t i = 0; i < running.size(); ++i) {
            finishPair(running[i], (first + static_cast<int>(i)) % 2 == 1 ? slow : natural);
        }
    }
    for (const auto& [label, figures] :
         {std::pair{"at once", natural}, {"first disk slow", slow}}) {
        std::printf(
            "%s: pairs %d, pairs that lost an entry %d, entries lost %d, writers failed %d\n",
            label, figures.pairs, figures.pairsLosingAnEntry, figures.entriesLost,
            figures.writersFailed);
    }
    fs::remove_all(folder);
    const bool passed = natural.entriesLost + slow.entriesLost == 0 &&
                        natural.writersFailed + slow.writersFailed == 0;
    return passed ? 0 : 1;
}
