// The best-times file's text without a file: a stored name cut to whole characters.
#include "rules/profile_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
