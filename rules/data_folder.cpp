// The rule that picks the player's data folder.
#include "rules/data_folder.h"

namespace rules {

namespace {

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// An absolute path that is not "/" itself: a folder made below "/" would be the system's.
bool isUsable(const std::string& path) {
    const std::string trimmed = withoutTrailingSlashes(path);
    return !trimmed.empty() && trimmed.front() == '/' && trimmed != "/";
}

}  // namespace

std::string playerDataFolder(const DataFolderSources& sources) {
    if (isUsable(sources.xdgDataHome)) {
        return withoutTrailingSlashes(sources.xdgDataHome) + "/tilewarp";
    }
    for (const std::string* home : {&sources.home, &sources.accountHome}) {
        if (isUsable(*home)) return withoutTrailingSlashes(*home) + "/.local/share/tilewarp";
    }
    return {};
}

}  // namespace rules
