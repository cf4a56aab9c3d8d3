// The tests' scratch files, below one folder per test process.
#include "support/scratch.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Told to the processes a test process starts: a test program started by another (a death
// test's child, which may end by _exit before its folder is removed) keeps its folder below
// the starter's, which goes when the starter ends.
constexpr const char* kStarterFolderVariable = "TILEWARP_TEST_STARTER_SCRATCH";

fs::path folderOfThisProcess() {
    const std::string pid = std::to_string(::getpid());
    const char* starter = std::getenv(kStarterFolderVariable);
    if (starter && *starter) return fs::path(starter) / ("started-" + pid);
    const char* root = std::getenv("TILEWARP_TEST_SCRATCH");
    const fs::path base = root && *root ? fs::path(root) : fs::path(TILEWARP_TEST_SCRATCH_DIR);
    return base / "tilewarp-tests" / pid;
}

// Removes the process's folder when the process ends, whatever the tests left in it.
struct ProcessFolder {
    fs::path path;
    ProcessFolder() : path(folderOfThisProcess()) {
        std::error_code ignored;
        fs::remove_all(path, ignored);
        fs::create_directories(path);
        ::setenv(kStarterFolderVariable, path.c_str(), 1);
    }
    ~ProcessFolder() {
        std::error_code ignored;
        // A test may have taken the write bits away to check a read-only file.
        for (auto it = fs::recursive_directory_iterator(path, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path, ignored);
    }
};

const ProcessFolder& processFolder() {
    static const ProcessFolder folder;
    return folder;
}

}  // namespace

std::string processScratchFolder() { return processFolder().path.string(); }

std::string scratchFolder(const std::string& name) {
    const fs::path path = processFolder().path / name;
    std::error_code ignored;
    fs::remove_all(path, ignored);
    fs::create_directories(path);
    return path.string();
}

}  // namespace testing_support
