// The rule that picks the player's data folder from what the system tells, and the cut of a
// stored name to whole characters.
#include <gtest/gtest.h>

#include <string>

#include "rules/data_folder.h"
#include "rules/profile_format.h"

namespace {

TEST(PlayerDataFolder, ComesFromTheDataHomeTheHomeOrTheAccountNeverFromTheRoot) {
    struct Case {
        const char* what;
        rules::DataFolderSources sources;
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

TEST(CutCodePoints, KeepsWholeCharactersUpToTheCount) {
    using rules::profile_format::cutCodePoints;
    std::string umlauts;
    for (int i = 0; i < 100; ++i) umlauts += "\xC3\xA4";
    EXPECT_EQ(cutCodePoints(umlauts + std::string(100, 'Z'), 126), umlauts + std::string(26, 'Z'));
    const std::string emoji = "\xF0\x9F\x98\x80";
    EXPECT_EQ(cutCodePoints(std::string(125, 'x') + emoji + "y", 126),
              std::string(125, 'x') + emoji);
    EXPECT_EQ(cutCodePoints("abc", 126), "abc");
    EXPECT_EQ(cutCodePoints("abc", 0), "");
    // Bytes that start no well-formed character count one each; a cut-off sequence at the end
    // is kept as it is.
    EXPECT_EQ(cutCodePoints("\x80\x80\x80", 2), "\x80\x80");
    EXPECT_EQ(cutCodePoints("a\xE2\x82", 5), "a\xE2\x82");
}

}  // namespace
