// The tests' scratch files, below one folder per test process.
#include "support/scratch.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Removes the process's folder when the process ends, whatever the tests left in it.
struct ProcessFolder {
    fs::path path;
    ProcessFolder() {
        const char* root = std::getenv("TILEWARP_TEST_SCRATCH");
        const fs::path base = root && *root ? fs::path(root) : fs::path(TILEWARP_TEST_SCRATCH_DIR);
        path = base / "tilewarp-tests" / std::to_string(::getpid());
        std::error_code ignored;
        fs::remove_all(path, ignored);
        fs::create_directories(path);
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
