// Where the game keeps a player's data when it cannot keep it beside the program: the rule
// that picks the folder from what the system tells, free of the system itself.
#pragma once

#include <string>

namespace rules {

// What the system tells about the player's folders; each is empty when it tells nothing.
struct DataFolderSources {
    std::string xdgDataHome;  // $XDG_DATA_HOME
    std::string home;         // $HOME, when it names an existing folder
    std::string accountHome;  // the account's home in the password database, when it exists
};

// "<XDG_DATA_HOME>/tilewarp", else "<home>/.local/share/tilewarp" for $HOME, else for the
// account's home; a source counts only when it is an absolute path other than the root of the
// file system. Empty when none counts: then the game keeps no best times.
std::string playerDataFolder(const DataFolderSources& sources);

}  // namespace rules
