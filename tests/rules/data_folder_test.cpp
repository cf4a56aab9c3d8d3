// The rule that picks the player's data folder from what the system tells.
#include <gtest/gtest.h>

#include <string>

#include "rules/data_folder.h"

namespace {

// Sources are tried in order, and one that is empty, relative or nothing but slashes gives way to
// the next: {"", "/", "/home/ann"} passes over both the first and HOME and ends in the account's
// home.
TEST(PlayerDataFolder, ComesFromTheDataHomeTheHomeOrTheAccountNeverFromTheRoot) {
    struct Case {
        const char* what;
        // Filled in the order data home, HOME, account's home.
        rules::DataFolderSources sources;
        // Empty when no source is usable. A data home gains only "/tilewarp", a home
        // "/.local/share/tilewarp".
        std::string expected;
    };
    const Case cases[] = {
        {"the data home first", {"/data", "/home/ann", "/home/ann"}, "/data/tilewarp"},
        {"trailing slashes dropped", {"/data//", "", ""}, "/data/tilewarp"},
        {"the home", {"", "/home/ann/", "/home/other"}, "/home/ann/.local/share/tilewarp"},
        {"a relative data home does not count",
         {"data", "/home/ann", ""},
         "/home/ann/.local/share/tilewarp"},
        {"no HOME: the account's home", {"", "", "/root"}, "/root/.local/share/tilewarp"},
        {"HOME at the root: the account's home",
         {"", "/", "/home/ann"},
         "/home/ann/.local/share/tilewarp"},
        {"a relative HOME does not count",
         {"", "ann", "/home/ann"},
         "/home/ann/.local/share/tilewarp"},
        {"nothing at all", {"", "", ""}, ""},
        {"only the root", {"/", "/", "//"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::playerDataFolder(c.sources), c.expected) << c.what;
    }
}

}  // namespace
