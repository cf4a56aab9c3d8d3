// Locks on files as the system lists them.
#include "support/file_locks.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace testing_support {

bool someoneWaitsToLock(const std::string& path) {
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0) return false;
    char file[64];
    std::snprintf(file, sizeof file, "%02x:%02x:%llu", ::major(info.st_dev), ::minor(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    // "1: -> FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF": the arrow marks a request that
    // waits for the lock listed above it.
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) fields.push_back(word);
        if (fields.size() > 6 && fields[1] == "->" && fields[6] == file) return true;
    }
    return false;
}

bool waitUntilSomeoneWaitsToLock(const std::string& path) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!someoneWaitsToLock(path)) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
