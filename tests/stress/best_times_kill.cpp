// Kills a writer of the best-times file at random moments: after each kill the file must hold
// the bytes from before the interrupted change or after it, never a mix, with at most one
// temporary file beside it. The writer is this program started again with "--writer"; it
// inserts times and clears tables through the game's own code (dialogs/best_times_file over
// platform/profile) and tells the test, before each change, the bytes the change will leave.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/best_times_file.h"
#include "rules/best_times.h"
#include "rules/profile_format.h"

namespace fs = std::filesystem;

namespace {

const std::array<const char*, 4> kFaces = {"Numbers", "Letters", "Bolts", "Santa"};
const std::array<const char*, 5> kNames = {"Ann", "J\xC3\xBCrgen \xC3\xA4\xC3\xA4\xC3\xA4",
                                           "\xF0\x9F\x98\x80 Zed", "Bo", "Maximilian Rosemary"};

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool sendAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

// One message: the length in 8 hex digits, then the bytes.
bool sendExpected(int fd, const std::string& bytes) {
    char length[9];
    std::snprintf(length, sizeof length, "%08zx", bytes.size());
    return sendAll(fd, std::string(length, 8) + bytes);
}

// The writer: changes the file until it is killed, or fails when a change leaves other
// bytes than it announced.
int runWriter(const std::string& file, unsigned seed, int fd) {
    std::mt19937 random(seed);
    for (;;) {
        const std::string face = kFaces[random() % kFaces.size()];
        const bool clear = random() % 5 == 0;
        const int time = static_cast<int>(1 + random() % 32767);
        const std::string name = kNames[random() % kNames.size()];
        const rules::StoredPlaces stored = dialogs::readStoredPlaces(file, face);
        const bool enters =
            rules::qualifies(time, static_cast<int32_t>(stored[rules::kPlaces - 1].time));
        // A time that does not enter the five is not written.
        const rules::TableUpdate update = clear    ? rules::clearBestTimes()
                                          : enters ? rules::insertBestTime(stored, time, name)
                                                   : rules::TableUpdate{};
        const auto expected = rules::profile_format::withValues(bytesOf(file), face, update.writes);
        if (!expected || !sendExpected(fd, *expected)) return 2;
        const dialogs::TableChange change = clear ? dialogs::clearBestTimes(file, face)
                                                  : dialogs::insertBestTime(file, face, time, name);
        if (change.saved.refused() || bytesOf(file) != *expected) return 3;
    }
}

struct Figures {
    int kills = 0;
    int interrupted = 0;  // the temporary file existed at the kill
    int checked = 0;
    int mixed = 0;
    int temporariesLeft = 0;  // the most found beside the file after a kill
};

// Reads complete messages from the writer; keeps the last two.
class Announcements {
public:
    void readFrom(int fd) {
        char buffer[65536];
        for (;;) {
            pollfd waiting{fd, POLLIN, 0};
            if (::poll(&waiting, 1, 0) <= 0) return;
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) return;
            pending_.append(buffer, static_cast<size_t>(got));
            takeMessages();
        }
    }
    std::vector<std::string> lastTwo;

private:
    void takeMessages() {
        while (pending_.size() >= 8) {
            const size_t length = std::stoul(pending_.substr(0, 8), nullptr, 16);
            if (pending_.size() < 8 + length) return;
            lastTwo.push_back(pending_.substr(8, length));
            if (lastTwo.size() > 2) lastTwo.erase(lastTwo.begin());
            pending_.erase(0, 8 + length);
        }
    }
    std::string pending_;
};

int temporariesBeside(const fs::path& folder, const std::string& fileName) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != fileName) ++count;
    }
    return count;
}

// One round: the writer starts on the file as the last round left it, runs for a random
// while and is killed; the file must be what it was before the last announced change or
// after it.
bool killOnce(const std::string& self, const fs::path& folder, const std::string& file,
              unsigned seed, std::chrono::microseconds delay, Figures& figures) {
    const std::string before = bytesOf(file);
    int channel[2];
    if (::pipe(channel) != 0) return false;
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(channel[0]);
        const std::string seedText = std::to_string(seed);
        const std::string fdText = std::to_string(channel[1]);
        ::execl(self.c_str(), self.c_str(), "--writer", file.c_str(), seedText.c_str(),
                fdText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    Announcements announced;
    const auto end = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < end) {
        announced.readFrom(channel[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    announced.readFrom(channel[0]);
    ::close(channel[0]);
    if (!WIFSIGNALED(status)) {
        std::fprintf(stderr, "the writer ended by itself (status %d)\n", status);
        return false;
    }
    ++figures.kills;
    const int temporaries = temporariesBeside(folder, fs::path(file).filename().string());
    if (temporaries > 0) ++figures.interrupted;
    figures.temporariesLeft = std::max(figures.temporariesLeft, temporaries);
    // Before the last announced change: the one announced before it, or what the round began
    // with.
    const std::vector<std::string>& last = announced.lastTwo;
    const std::string old = last.size() == 2 ? last[0] : before;
    const std::string now = bytesOf(file);
    ++figures.checked;
    const bool whole = now == old || (!last.empty() && now == last.back());
    if (!whole) ++figures.mixed;
    return whole && temporaries <= 1 &&
           (temporaries == 0 || fs::exists(folder / (fs::path(file).filename().string() + ".new")));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--writer") {
        return runWriter(argv[2], static_cast<unsigned>(std::stoul(argv[3])), std::stoi(argv[4]));
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROUNDS FOLDER\n", argv[0]);
        return 2;
    }
    const int rounds = std::stoi(argv[1]);
    const fs::path folder = fs::path(argv[2]) / std::to_string(::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string file = (folder / "tilewarp.INI").string();
    std::ofstream(file, std::ios::binary)
        << "[Numbers]\r\n1=100\r\nName1=Ann\r\n2=200\r\nName2=Ben\r\n[Letters]\r\n1=77\r\n";

    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::mt19937 random(20240611);
    Figures figures;
    bool passed = true;
    for (int round = 0; round < rounds && passed; ++round) {
        // Up to 40 ms: past the writer's start, into the middle of its changes.
        const std::chrono::microseconds delay(random() % 40000);
        passed = killOnce(self, folder, file, static_cast<unsigned>(random()), delay, figures);
    }
    std::printf(
        "kills: %d, writes interrupted (temporary file there at the kill): %d, files checked: "
        "%d, mixed files: %d, most temporary files left beside the file: %d\n",
        figures.kills, figures.interrupted, figures.checked, figures.mixed,
        figures.temporariesLeft);
    fs::remove_all(folder);
    return passed ? 0 : 1;
}
