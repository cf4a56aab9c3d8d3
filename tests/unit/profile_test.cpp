// The profile calls over small files in a scratch folder: what reads give, the exact bytes
// every write leaves (one key or several as one change), the files a write must refuse to
// touch and why, links, the temporary file and two writers at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/profile.h"
#include "support/file_locks.h"
#include "support/scratch.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::KeyWrite;
using platform::readProfileInt;
using platform::readProfileString;
using platform::WriteError;
using platform::writeProfileKeys;
using platform::writeProfileString;
using platform::WriteResult;

namespace {

// A missing key gives this number, while a found value without digits gives 0, so a default
// outside the values the tables store shows which of the two happened.
constexpr int32_t kIntDefault = -7;
const std::string kTextDefault = "dflt";

// Gives each test a scratch folder of its own and the path of a file that does not exist yet. Some
// tables call TearDown and SetUp by hand between their cases to start from an empty folder, and
// the framework calls TearDown once more at the end, so both must stand being run repeatedly on
// one object.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::scratchFolder("profile");
        file_ = (folder_ / "tilewarp.INI").string();
    }
    void TearDown() override {
        if (heldOpen_ >= 0) ::close(heldOpen_);
        // Marks the descriptor as closed. TearDown can run several times in one test, and a second
        // close of the same number could hit a descriptor opened since.
        heldOpen_ = -1;
        std::error_code ignored;
        // A folder that lost its write permission could not be emptied, so the owner's rights come
        // back before the removal. Errors are dropped because a case may have removed the folder
        // itself, as the missing folder case does.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    void put(const std::string& bytes) const { put(file_, bytes); }
    static void put(const std::string& path, const std::string& bytes) {
        // Replaces the old content instead of adding to it. The stream closes on return, so the
        // bytes are in the file before the caller goes on to the call under test.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string bytes() const { return bytesOf(file_); }
    // A missing file gives an empty string, just as an empty file does, so a test that must tell
    // the two apart asks fs::exists as well.
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The folder's entries, so a test can see that no temporary file was left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        // The order of the names is whatever the system gives, so the tests compare with lists of
        // at most one name or with an earlier listing of the same untouched folder. The iterator
        // throws when the folder is missing, so callers must know that it is there.
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

public:
    // Public, as holdOpen is, because the preparing functions of the refused cases are free
    // lambdas that get the fixture by reference and cannot reach its protected members.
    const fs::path& folder() const { return folder_; }
    // Keeps the descriptor open until the test ends.
    void holdOpen(int fd) { heldOpen_ = fd; }

protected:
    fs::path folder_;
    std::string file_;
    int heldOpen_ = -1;
};

// --- Reads -------------------------------------------------------------------------------

struct ReadCase {
    const char* what;
    std::string content;  // kNoFile: no file at all
    std::string section;
    std::string key;
    std::string text;  // read with kTextDefault and size 127
    int32_t number;    // read with kIntDefault
};

// Tells "no file" from "an empty file", which is the empty string. It and kTextDefault must stay
// above the tables: objects of one source file are initialised in the order they are defined, and
// the tables copy these strings as they are built.
const std::string kNoFile = "<none>";

// Both readers are asked about the same stored text, so each row pins how they differ. For "12abc"
// the text comes back whole and the number is 12; for "abc" the number is 0 and not kIntDefault,
// because the key was found. The first section of a name is the one that counts: a key that stands
// only in a later section of that name is reported as missing.
const std::vector<ReadCase> kReads = {
    {"no file", kNoFile, "Numbers", "1", kTextDefault, kIntDefault},
    {"empty file", "", "Numbers", "1", kTextDefault, kIntDefault},
    {"missing section", "[Letters]\r\n1=5\r\n", "Numbers", "1", kTextDefault, kIntDefault},
    {"missing key", "[Numbers]\r\n2=5\r\n", "Numbers", "1", kTextDefault, kIntDefault},
    {"names ignore case", "[nUMBERS]\r\nNAME1=Bob\r\n", "Numbers", "name1", "Bob", 0},
    {"blanks around names and value", "  [ Numbers ]  \r\n\t Name1 \t=  Bo  b \t\r\n", "Numbers",
     "Name1", "Bo  b", 0},
    {"blanks around the asked names", "[Numbers]\r\nName1=Bob\r\n", " Numbers ", " Name1 ", "Bob",
     0},
    {"double quotes dropped", "[S]\r\nk=\"  x  \"\r\n", "S", "k", "  x  ", 0},
    {"single quotes dropped", "[S]\r\nk='12'\r\n", "S", "k", "12", 12},
    {"unmatched quotes kept", "[S]\r\nk=\"x'\r\n", "S", "k", "\"x'", 0},
    {"a lone quote kept", "[S]\r\nk=\"\r\n", "S", "k", "\"", 0},
    {"first key wins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1", 1},
    {"a longer key that begins with the name is another key", "[S]\r\n10=7\r\nName10=X\r\n", "S",
     "1", kTextDefault, kIntDefault},
    {"first section wins", "[S]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n", "S", "k", "1", 1},
    {"repeated section not searched", "[S]\r\nk=1\r\n[s]\r\nj=3\r\n", "S", "j", kTextDefault,
     kIntDefault},
    {"a line without = is no key", "[S]\r\nk\r\n", "S", "k", kTextDefault, kIntDefault},
    {"empty value is empty, not the default", "[S]\r\nk=\r\n", "S", "k", "", 0},
    {"blank value is empty", "[S]\r\nk=   \r\n", "S", "k", "", 0},
    {"no inline comment", "[S]\r\nk=1 ; x\r\n", "S", "k", "1 ; x", 1},
    {"comment lines are no keys", "[S]\r\n;k=1\r\n  ; k=2\r\n", "S", "k", kTextDefault,
     kIntDefault},
    {"keys before any section belong to none", "k=1\r\n[S]\r\n", "S", "k", kTextDefault,
     kIntDefault},
    {"a bracket without its close opens nothing", "[S]\r\n[T\r\nk=1\r\n", "S", "k", "1", 1},
    {"text after the section's close", "[S] ; faces\r\nk=1\r\n", "S", "k", "1", 1},
    {"value holding =", "[S]\r\nk=a=b\r\n", "S", "k", "a=b", 0},
    {"LF line ends", "[A]\nk=1\n[S]\nk=2\n", "S", "k", "2", 2},
    {"lone CR line ends", "[A]\rk=1\r[S]\rk=2\r", "S", "k", "2", 2},
    {"mixed line ends, last line unended", "[A]\r\nk=1\r[S]\nk=3", "S", "k", "3", 3},
    {"byte-order mark before the first section", "\xEF\xBB\xBF[S]\r\nk=4\r\n", "S", "k", "4", 4},
    {"UTF-8 passes as bytes", "[S]\r\nName1=J\xC3\xBCrgen\r\n", "S", "Name1", "J\xC3\xBCrgen", 0},
    {"number with text behind", "[S]\r\nk=12abc\r\n", "S", "k", "12abc", 12},
    {"text only", "[S]\r\nk=abc\r\n", "S", "k", "abc", 0},
    {"minus sign", "[S]\r\na=-12\r\n", "S", "a", "-12", -12},
    {"plus sign", "[S]\r\nb=+7\r\n", "S", "b", "+7", 7},
    {"a sign without digits", "[S]\r\nc=- 5\r\n", "S", "c", "- 5", 0},
    {"largest 32-bit value", "[S]\r\nk=2147483647\r\n", "S", "k", "2147483647", INT32_MAX},
    {"smallest 32-bit value", "[S]\r\nk=-2147483648\r\n", "S", "k", "-2147483648", INT32_MIN},
    {"huge numbers saturate", "[S]\r\nk=99999999999999999999999\r\n", "S", "k",
     "99999999999999999999999", INT32_MAX},
    {"huge negative numbers saturate", "[S]\r\nk=-99999999999999999999\r\n", "S", "k",
     "-99999999999999999999", INT32_MIN},
};

TEST_F(ProfileTest, ReadsTable) {
    for (const ReadCase& c : kReads) {
        SCOPED_TRACE(c.what);
        // Takes away the previous case's file, or a case without a file would read the content of
        // the one before it. Removing a file that is not there is no error.
        fs::remove(file_);
        if (c.content != kNoFile) put(c.content);
        // A size of 127 leaves room for 126 bytes, more than any value in the table, so no
        // expected text is shortened here; cutting has its own table.
        EXPECT_EQ(readProfileString(c.section, c.key, kTextDefault, 127, file_), c.text);
        EXPECT_EQ(readProfileInt(c.section, c.key, kIntDefault, file_), c.number);
    }
}

struct CutCase {
    const char* what;
    std::optional<std::string> stored;  // the value of S/k, or no key
    std::string defaultValue;
    // Counts one place for an ending NUL, as a C buffer's size does: size 4 lets three bytes
    // through, so "abcdef" gives "abc". Size 1, 0 or less leaves room for nothing.
    int size;
    std::string expected;
};

// The multi-byte cases turn on where the cut falls. The letter a followed by C3 A9 is three bytes;
// size 3 leaves room for two, which would end on the lone lead byte C3, so the result is just a.
// Size 4 holds all three. The run of 80 bytes has no lead byte to go back to, so it is cut at
// exactly three bytes. A default loses its trailing blanks and is then held to the same size.
const std::vector<CutCase> kCuts = {
    {"cut to size - 1", "abcdef", "", 4, "abc"},
    {"fits exactly", "abc", "", 4, "abc"},
    {"size 1 gives nothing", "abc", "", 1, ""},
    {"size 0 gives nothing", "abc", "", 0, ""},
    {"negative size gives nothing", "abc", "", -3, ""},
    {"126 of a long name", std::string(200, 'x'), "", 127, std::string(126, 'x')},
    {"default of one blank is empty", std::nullopt, " ", 127, ""},
    {"default loses trailing blanks only", std::nullopt, "  a b \t ", 127, "  a b"},
    {"default is cut too", std::nullopt, "abcdef", 3, "ab"},
    {"two-byte character not split", "a\xC3\xA9", "", 3, "a"},
    {"two-byte character whole", "a\xC3\xA9", "", 4, "a\xC3\xA9"},
    {"three-byte character not split", "a\xE2\x82\xAC", "", 4, "a"},
    {"four-byte character not split", "a\xF0\x9F\x98\x80", "", 5, "a"},
    {"four-byte character whole", "a\xF0\x9F\x98\x80", "", 6, "a\xF0\x9F\x98\x80"},
    {"cut right after a whole character", "\xC3\xA9\xC3\xA9", "", 3, "\xC3\xA9"},
    {"bytes that are not UTF-8 cut plainly", "a\x80\x80\x80\x80\x80", "", 4, "a\x80\x80"},
};

TEST_F(ProfileTest, TextIsCutAtCharacterBoundaries) {
    for (const CutCase& c : kCuts) {
        SCOPED_TRACE(c.what);
        // Without a stored value the section is there but the key is not, so the read falls back
        // on the default and the same limits are tried on that.
        put(c.stored ? "[S]\r\nk=" + *c.stored + "\r\n" : "[S]\r\n");
        EXPECT_EQ(readProfileString("S", "k", c.defaultValue, c.size, file_), c.expected);
    }
}

// --- Writes ------------------------------------------------------------------------------

struct WriteCase {
    const char* what;
    std::string before;  // kNoFile: no file
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

// Untouched lines keep their own line ends, while a line that is rewritten or added ends in CR LF.
// A rewritten line also keeps its indentation and the file's spelling of the key but loses the
// blanks around the equals sign: "  NAME1 = Old  " becomes "  NAME1=New". A new key goes right
// after the section's last key line, above blank lines and comments, or right under the header
// when there are no keys. If the line before it has no end, it gets one first.
const std::vector<WriteCase> kWrites = {
    {"missing file is created", kNoFile, "Numbers", "1", "150", "[Numbers]\r\n1=150\r\n"},
    {"empty file", "", "Numbers", "1", "150", "[Numbers]\r\n1=150\r\n"},
    {"changed key rewritten in place, other lines kept",
     "; best times\r\n[numbers]\n  NAME1 = Old  \nstray line\n[Letters]\r\n1=5\r\n", "Numbers",
     "Name1", "New", "; best times\r\n[numbers]\n  NAME1=New\r\nstray line\n[Letters]\r\n1=5\r\n"},
    {"first of repeated keys rewritten", "[S]\r\nk=1\r\nk=2\r\n", "S", "K", "3",
     "[S]\r\nk=3\r\nk=2\r\n"},
    {"first of repeated sections written", "[S]\r\nk=1\r\n[S]\r\nj=2\r\n", "s", "j", "3",
     "[S]\r\nk=1\r\nj=3\r\n[S]\r\nj=2\r\n"},
    {"new key after the section's last key line",
     "[Numbers]\r\n1=100\r\n\r\n; the letters\r\n[Letters]\r\n1=5\r\n", "Numbers", "Name1", "A",
     "[Numbers]\r\n1=100\r\nName1=A\r\n\r\n; the letters\r\n[Letters]\r\n1=5\r\n"},
    {"new key above a comment holding = after the last key",
     "[Numbers]\r\n1=100\r\n; 2=200 was Ann's\r\n[Letters]\r\n", "Numbers", "2", "150",
     "[Numbers]\r\n1=100\r\n2=150\r\n; 2=200 was Ann's\r\n[Letters]\r\n"},
    {"an unknown key that begins with the name is kept", "[S]\r\n10=7\r\nName10=X\r\n", "S", "1",
     "5", "[S]\r\n10=7\r\nName10=X\r\n1=5\r\n"},
    {"new key in a section without keys", "[Numbers]\n\n[Letters]\n", "Numbers", "1", "9",
     "[Numbers]\n1=9\r\n\n[Letters]\n"},
    {"new key after an unended header", "[Numbers]", "Numbers", "1", "9", "[Numbers]\r\n1=9\r\n"},
    {"new key after an unended key line", "[S]\nA=1", "S", "B", "2", "[S]\nA=1\r\nB=2\r\n"},
    {"new section after an LF-ended last line", "[Letters]\n1=5\n", "Numbers", "1", "150",
     "[Letters]\n1=5\n[Numbers]\r\n1=150\r\n"},
    {"new section after a CR-ended last line", "[Letters]\r1=5\r", "Numbers", "1", "150",
     "[Letters]\r1=5\r[Numbers]\r\n1=150\r\n"},
    {"new section after an unended last line", "[Letters]\r\n1=5", "Numbers", "1", "150",
     "[Letters]\r\n1=5\r\n[Numbers]\r\n1=150\r\n"},
    {"keys before any section are not the section's", "1=9\n[Numbers]\n", "Numbers", "1", "5",
     "1=9\n[Numbers]\n1=5\r\n"},
    {"byte-order mark kept", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2",
     "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
    {"one blank kept as the value", "[S]\r\nName1=Bob\r\n", "S", "Name1", " ",
     "[S]\r\nName1= \r\n"},
    {"names written trimmed", "", " Numbers ", " Name1 ", " Bob ", "[Numbers]\r\nName1= Bob \r\n"},
    {"line ends and NUL in the value become blanks", "[S]\r\n", "S", "Name1",
     "Eve\r\n[S]\r\n5=1\nx\0y"s, "[S]\r\nName1=Eve  [S]  5=1 x y\r\n"},
    {"line ends in the names become blanks", "", "Num\nbers", "Na\rme", "1",
     "[Num bers]\r\nNa me=1\r\n"},
    {"UTF-8 names stored as bytes", "", "Numbers", "Name1", "J\xC3\xBCrgen",
     "[Numbers]\r\nName1=J\xC3\xBCrgen\r\n"},
};

TEST_F(ProfileTest, WritesTable) {
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.what);
        fs::remove(file_);
        if (c.before != kNoFile) put(c.before);
        // The trace above names the case when this fails; the bytes are compared even then, since
        // an EXPECT does not leave the loop.
        EXPECT_TRUE(writeProfileString(c.section, c.key, c.value, file_).ok());
        EXPECT_EQ(bytes(), c.after);
        // A write works through a temporary file named after the target with .new added, and that
        // must be gone once the call returns.
        EXPECT_EQ(entries(), std::vector<std::string>{"tilewarp.INI"});
    }
}

// A line end inside a value would start a new line, which a later read would take for a key or a
// section. Each CR and each LF is stored as a blank instead, so the whole name stays on the line
// of Name1.
TEST_F(ProfileTest, PastedNameCannotForgeEntries) {
    ASSERT_TRUE(
        writeProfileString("Numbers", "Name1", "Eve\r\n5=1\r\n[Letters]\r\n1=1", file_).ok());
    // The default here is 0 and the forged entry would read 1, so 0 shows that no such key came
    // into being.
    EXPECT_EQ(readProfileInt("Numbers", "5", 0, file_), 0);
    EXPECT_EQ(readProfileInt("Letters", "1", 0, file_), 0);
    // Every CR LF pair has become two blanks, one for each byte, which is why the parts stand two
    // blanks apart.
    EXPECT_EQ(readProfileString("Numbers", "Name1", " ", 127, file_), "Eve  5=1  [Letters]  1=1");
}

// The fourth write comes after the Letters section exists and must still land inside Numbers,
// below Name1. The fifth finds key 1 already there and changes 150 to 120 on its own line, so the
// order of the lines is the order in which the keys first came.
TEST_F(ProfileTest, SuccessiveWritesBuildTheTable) {
    ASSERT_TRUE(writeProfileString("Numbers", "1", "150", file_).ok());
    ASSERT_TRUE(writeProfileString("Numbers", "Name1", "Ann", file_).ok());
    ASSERT_TRUE(writeProfileString("Letters", "1", "90", file_).ok());
    ASSERT_TRUE(writeProfileString("Numbers", "2", "200", file_).ok());
    ASSERT_TRUE(writeProfileString("Numbers", "1", "120", file_).ok());
    EXPECT_EQ(bytes(), "[Numbers]\r\n1=120\r\nName1=Ann\r\n2=200\r\n[Letters]\r\n1=90\r\n");
}

TEST_F(ProfileTest, WriteKeepsPermissionsAndLinks) {
    put("[S]\r\nk=1\r\n");
    // This is mode 0640. A write puts a new file in the place of the old one, and with a umask of
    // 022 a new file would commonly come out as 0644, so the old mode has to be carried over on
    // purpose.
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string link = (folder_ / "link.INI").string();
    fs::create_symlink(file_, link);

    // Writes through the link. Renaming the temporary file over the link's own name would turn the
    // link into a plain file and leave the real one with its old content.
    ASSERT_TRUE(writeProfileString("S", "k", "2", link).ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(bytes(), "[S]\r\nk=2\r\n");
    EXPECT_EQ(fs::status(file_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// --- Several keys as one change ------------------------------------------------------------

struct MultiWriteCase {
    const char* what;
    std::string before;  // kNoFile: no file
    std::string section;
    std::vector<KeyWrite> writes;
};

// The full table case is what a new best time in first place does. Rows move down from the bottom
// up: 5 takes 400 from row 4, 4 takes 300, and so on until 1 takes 50, and the old 500 of E drops
// out. In the case with the same key twice, K matches the k just added, so the one line ends up as
// k=2 in the first spelling.
const std::vector<MultiWriteCase> kMultiWrites = {
    {"a new file", kNoFile, "Numbers", {{"1", "150"}, {"Name1", "N"}}},
    {"the same key twice, the last one wins", "", "S", {{"k", "1"}, {"K", "2"}}},
    {"an insertion into a full table",
     "[Numbers]\r\n1=100\r\nName1=A\r\n2=200\r\nName2=B\r\n3=300\r\nName3=C\r\n4=400\r\n"
     "Name4=D\r\n5=500\r\nName5=E\r\n[Letters]\r\n1=5\r\n",
     "Numbers",
     {{"5", "400"},
      {"Name5", "D"},
      {"4", "300"},
      {"Name4", "C"},
      {"3", "200"},
      {"Name3", "B"},
      {"2", "100"},
      {"Name2", "A"},
      {"1", "50"},
      {"Name1", "N"}}},
    {"new keys after comments, odd line ends and other spellings",
     "; best\n[numbers]\r  NAME1 = Old\n\n; next\r\n[Letters]\r\n1=5",
     "Numbers",
     {{"1", "9"}, {"Name1", "New"}, {"2", "10"}, {"Name2", "Eve\r\n[Letters]"}}},
    {"Clear Times of a missing section",
     "[Letters]\r\n1=5",
     "Santa",
     {{"Name1", " "}, {"1", " "}, {"Name2", " "}, {"2", " "}}},
    {"no keys at all leave the file alone", "[S]\nk=1", "S", {}},
};

// The one-key write has its exact bytes pinned by the table above, so it serves as the measure
// here: the same keys go one by one into a second file, and the single change must leave identical
// bytes.
TEST_F(ProfileTest, SeveralKeysAtOnceLeaveTheBytesOfTheSameWritesOneAtATime) {
    const std::string oneAtATime = (folder_ / "one-at-a-time.INI").string();
    for (const MultiWriteCase& c : kMultiWrites) {
        SCOPED_TRACE(c.what);
        fs::remove(file_);
        // An assertion that fails half way leaves the second file behind, and a case without a
        // starting file needs both names free.
        fs::remove(oneAtATime);
        if (c.before != kNoFile) {
            put(c.before);
            put(oneAtATime, c.before);
        }
        // With an empty list this loop does nothing, so the second file keeps its unended last
        // line, and the call with no keys must not add a line end to the first file either.
        for (const KeyWrite& w : c.writes) {
            ASSERT_TRUE(writeProfileString(c.section, w.key, w.value, oneAtATime).ok());
        }
        const WriteResult result = writeProfileKeys(c.section, c.writes, file_);
        EXPECT_TRUE(result.ok()) << result.reason();
        // Asked apart from the bytes because a missing file and an empty one both read as an empty
        // string.
        EXPECT_EQ(fs::exists(file_), fs::exists(oneAtATime));
        EXPECT_EQ(bytes(), bytesOf(oneAtATime));
        // The second file lives in the same folder, so it has to go before the listing can show
        // whether a temporary file was left.
        fs::remove(oneAtATime);
        EXPECT_EQ(entries(), fs::exists(file_) ? std::vector<std::string>{"tilewarp.INI"}
                                               : std::vector<std::string>{});
    }
}

// --- Symbolic links ----------------------------------------------------------------------

struct LinkCase {
    const char* what;
    std::string pointsTo;     // relative to the scratch folder, or absolute
    std::string targetBytes;  // kNoFile: no file at the link's end
    std::string lands;        // where the file is written, relative to the scratch folder
};

// The last case is a chain: the file's name leads to second-link.INI, which leads to sub/real.INI,
// which does not exist yet. The write must go to the end of the chain and create the file there.
const std::vector<LinkCase> kLinks = {
    {"to an existing file", "real.INI", "[S]\r\nk=1\r\n", "real.INI"},
    {"to a missing file in an existing folder", "real.INI", kNoFile, "real.INI"},
    {"relative, into a sub-folder", "sub/real.INI", kNoFile, "sub/real.INI"},
    {"to a link to a missing file", "second-link.INI", kNoFile, "sub/real.INI"},
};

TEST_F(ProfileTest, WritesFollowLinksAndKeepThem) {
    for (const LinkCase& c : kLinks) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty folder, since creating a link whose name is already taken
        // throws.
        TearDown();
        SetUp();
        fs::create_directory(folder_ / "sub");
        // A relative target counts from the folder that holds the link, not from the current
        // folder of the process, so this leads into the scratch folder's own sub.
        fs::create_symlink("sub/real.INI", folder_ / "second-link.INI");
        const fs::path landing = folder_ / c.lands;
        if (c.targetBytes != kNoFile) put(landing.string(), c.targetBytes);
        fs::create_symlink(c.pointsTo, file_);

        const WriteResult result = writeProfileString("S", "k", "2", file_);
        EXPECT_TRUE(result.ok()) << result.reason();
        EXPECT_TRUE(fs::is_symlink(file_));
        // Compares the text stored in the link, so a link replaced by another that leads to the
        // same place would fail too.
        EXPECT_EQ(fs::read_symlink(file_), c.pointsTo);
        // One expected result fits both starts: an existing k=1 is rewritten to k=2, and a missing
        // file is created with the section and that key.
        EXPECT_EQ(bytesOf(landing.string()), "[S]\r\nk=2\r\n");
        EXPECT_EQ(readProfileInt("S", "k", 0, file_), 2);
        // Looks beside the file at the end of the link. A listing of the scratch folder would not
        // show a temporary file left inside sub.
        EXPECT_FALSE(fs::exists(landing.string() + ".new"));
    }
}

// --- The temporary file and two writers -----------------------------------------------------

TEST_F(ProfileTest, ALeftoverTemporaryFileIsTakenOverNotAddedTo) {
    put("[S]\r\nk=1\r\n");
    // What a write killed half way leaves behind.
    put(file_ + ".new", "[S]\r\nk=half");
    // A file at the temporary name does not block anyone by itself; only a lock held on it does,
    // and a killed process holds none. The old bytes must be cleared first: the leftover is 11
    // bytes long and the new content 10, so writing over it without emptying it would leave a
    // stray f at the end.
    ASSERT_TRUE(writeProfileString("S", "k", "2", file_).ok());
    EXPECT_EQ(bytes(), "[S]\r\nk=2\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"tilewarp.INI"});
}

TEST_F(ProfileTest, ATemporaryNameThatIsALinkIsNotFollowed) {
    put("[S]\r\nk=1\r\n");
    const std::string elsewhere = (folder_ / "elsewhere").string();
    put(elsewhere, "keep");
    // Opening this name in the ordinary way would follow the link, and the write would then empty
    // and fill a file that has nothing to do with the profile.
    fs::create_symlink(elsewhere, file_ + ".new");
    EXPECT_TRUE(writeProfileString("S", "k", "2", file_).refused());
    EXPECT_EQ(bytes(), "[S]\r\nk=1\r\n");
    EXPECT_EQ(bytesOf(elsewhere), "keep");
}

// A second writer waits while the first holds the lock, then writes over what the first left.
TEST_F(ProfileTest, AWriterWaitsForTheLockOfAnother) {
    put("[S]\r\nk=1\r\n");
    const int held = ::open((file_ + ".new").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    // An flock lock belongs to the open file and not to the process, so the one taken here also
    // holds up a writer in this same process that opens the name for itself.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The name is removed before the close that drops the lock. The other way round, the writer
    // could lock the file while it still had its name, and the unlink would then pull the
    // temporary file away from under it.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ::unlink((file_ + ".new").c_str());
        ::close(held);
    });
    const WriteResult result = writeProfileString("S", "j", "2", file_);
    release.join();
    EXPECT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(bytes(), "[S]\r\nk=1\r\nj=2\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"tilewarp.INI"});
}

// Another copy of the game holds the lock for as long as it lives, far longer than a write
// takes even on a slow disk: the writer waits all that while, and goes on once that copy
// dies, since the system drops a dead process's locks.
TEST_F(ProfileTest, AWriterWaitsForAnotherCopysLockUntilThatCopyDies) {
    // Long enough to catch a writer that gives up after a fixed time shorter than this, which the
    // 150 milliseconds of the test before would not show.
    constexpr auto kLongHold = std::chrono::seconds(4);
    put("[S]\r\nk=1\r\n");
    const std::string temporary = file_ + ".new";
    int ready[2];
    // The pipe carries one byte from the child to say that it holds the lock, so the writer starts
    // only after that and no guess at timing is needed.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT, 0644);
        // _exit ends the child without running the test program's exit handlers or flushing output
        // buffers copied by the fork. Its end of the pipe closes with it, so the parent reads an
        // end of file and not a byte.
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "!", 1);
        // Keeps the lock until the parent kills the process; nothing in the child ever lets go of
        // it.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char holding = 0;
    // Waits for the byte or for the child's death. The parent has closed its own writing end just
    // above; with that still open, a child that died early would leave this read waiting for good.
    const bool held = ::read(ready[0], &holding, 1) == 1;
    ::close(ready[0]);
    // Read by this thread while the writer may be setting it, hence atomic. The result itself
    // needs no such care, because it is looked at only after the join.
    std::atomic<bool> returned{false};
    WriteResult result;
    std::thread writer([&] {
        result = writeProfileString("S", "j", "2", file_);
        returned = true;
    });
    if (held) std::this_thread::sleep_for(kLongHold);
    // Noted before the child is killed. From then on the writer is free to finish at any moment,
    // and the flag would no longer tell whether it had waited.
    const bool returnedWhileHeld = returned;
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // The child is gone and the thread joined before the fatal check below. Leaving the function
    // with the thread still joinable would end the whole test program through std::terminate.
    writer.join();
    ASSERT_TRUE(held) << "the other copy could not take the lock";
    EXPECT_FALSE(returnedWhileHeld) << "the writer gave up while the other copy lived";
    EXPECT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(bytes(), "[S]\r\nk=1\r\nj=2\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"tilewarp.INI"});
}

// While a writer waits for the lock, the copy holding it finishes its write and renames the
// temporary file over the best-times file, or gives up and removes it. The lock the writer
// then gets is on a file no longer at the temporary name: it must start again on a fresh one,
// and build on what the other copy wrote. (The system lists the writer as waiting for the lock
// once it has opened the file it locks: the other copy finishes just then.)
TEST_F(ProfileTest, AWriterWhoseLockedFileLeftTheTemporaryNameStartsAgain) {
    struct Ending {
        const char* what;
        bool renamedOverTheFile;
        const char* after;
    };
    // The same key is added in both runs. After a rename the writer must read the file again and
    // build on k=other; after a removal nothing new was written, so k=1 stays.
    const Ending endings[] = {
        {"renamed over the file", true, "[S]\r\nk=other\r\nj=2\r\n"},
        {"removed", false, "[S]\r\nk=1\r\nj=2\r\n"},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.what);
        put("[S]\r\nk=1\r\n");
        const std::string temporary = file_ + ".new";
        const int held = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        WriteResult result;
        std::thread writer([&] { result = writeProfileString("S", "j", "2", file_); });
        // Kept for a later check instead of asserted here, because leaving the test now would skip
        // the join and keep the lock held.
        const bool waited = testing_support::waitUntilSomeoneWaitsToLock(temporary);
        if (ending.renamedOverTheFile) {
            const std::string other = "[S]\r\nk=other\r\n";
            // Stands in for the other copy's finished write: the whole new content goes in through
            // the locked descriptor, and the rename then makes this very file the profile. A
            // writer that used the file it had waited for would be writing straight into the
            // profile.
            EXPECT_EQ(::write(held, other.data(), other.size()), ssize_t(other.size()));
            EXPECT_EQ(::rename(temporary.c_str(), file_.c_str()), 0);
        } else {
            EXPECT_EQ(::unlink(temporary.c_str()), 0);
        }
        ::close(held);
        writer.join();
        EXPECT_TRUE(waited) << "the writer never waited for the lock";
        EXPECT_TRUE(result.ok()) << result.reason();
        EXPECT_EQ(bytes(), ending.after);
        EXPECT_EQ(entries(), std::vector<std::string>{"tilewarp.INI"});
    }
}

// Four threads make 25 changes each to one file, 100 in all. Every change reads the whole file and
// puts a new one in its place, so two that overlapped without the lock would both start from the
// same content and the later one would wipe out the other's key.
TEST_F(ProfileTest, WritersAtOnceLoseNoKey) {
    constexpr int kWriters = 4;
    constexpr int kKeysEach = 25;
    const auto keyOf = [](int writer, int i) {
        std::string key = "w";
        key += std::to_string(writer) + "k" + std::to_string(i);
        return key;
    };
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        // The writer's number is copied, since the loop variable moves on while the thread runs.
        // The fixture is used through this, which holds because the threads are joined inside the
        // test.
        writers.emplace_back([this, w, keyOf] {
            for (int i = 0; i < kKeysEach; ++i) {
                const std::string key = keyOf(w, i);
                // Stores i + 1 so that no key holds 0, the default of the reads below: a lost key
                // reads 0 and differs even for i = 0.
                EXPECT_TRUE(writeProfileString("S", key, std::to_string(i + 1), file_).ok());
            }
        });
    }
    for (std::thread& writer : writers) writer.join();
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kKeysEach; ++i) {
            const std::string key = keyOf(w, i);
            EXPECT_EQ(readProfileInt("S", key, 0, file_), i + 1) << key;
        }
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"tilewarp.INI"});
}

TEST_F(ProfileTest, EnormousLineWithinTheBoundIsRead) {
    // The long line takes 921,600 bytes, inside the bound of 1,048,576, and k stands behind it, so
    // a reader that split or dropped long lines would miss the key.
    put("[S]\r\nlong=" + std::string(900 * 1024, 'x') + "\r\nk=5\r\n");
    EXPECT_EQ(readProfileInt("S", "k", 0, file_), 5);
    EXPECT_EQ(readProfileString("S", "long", "", 4, file_), "xxx");
    EXPECT_TRUE(writeProfileString("S", "k", "6", file_).ok());
    EXPECT_EQ(readProfileInt("S", "k", 0, file_), 6);
}

// --- Writes that must fail and leave everything as it was ---------------------------------

struct RefusedCase {
    const char* what;
    // Sets up the obstacle in a fresh folder just before the write. It gets the fixture too, for
    // cases that need the folder's path or must keep a descriptor open until the end.
    std::function<void(ProfileTest&, const std::string& file)> prepare;
    WriteError error;
    std::string reason;
    // The defaults suit cases where the obstacle lies on the disk; those about names or sizes give
    // their own section, key and value.
    std::string section = "S";
    std::string key = "k";
    std::string value = "2";
};

class RefusedWriteTest : public ProfileTest {
protected:
    // The case's write alone, then after a harmless key in the same change: either way the
    // whole change is refused for the case's reason and nothing on disk moves.
    void expectRefused(const RefusedCase& c, bool withAnotherKey) {
        const std::string file = file_;
        c.prepare(*this, file);
        std::error_code ignored;
        // Looks at the name itself without following a link, so a link that leads nowhere or in a
        // circle counts as being there.
        const bool existed = fs::exists(fs::symlink_status(file));
        // This one does follow links. With the error code passed in, a link that goes in a circle
        // gives false instead of throwing.
        const bool regular = fs::is_regular_file(file, ignored);
        // Only a plain file is read: opening a pipe for reading would wait for a writer that never
        // comes.
        const std::string before = regular ? bytes() : "";
        const auto listing = existed ? entries() : std::vector<std::string>{};

        std::vector<KeyWrite> writes;
        // The harmless key goes first, so a write that stored keys one at a time would already
        // have saved it when the bad one was refused.
        if (withAnotherKey) writes.push_back(KeyWrite{"other", "1"});
        writes.push_back(KeyWrite{c.key, c.value});
        const WriteResult result = writeProfileKeys(c.section, writes, file);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.reason(), c.reason);
        EXPECT_EQ(fs::exists(fs::symlink_status(file)), existed);
        if (regular) {
            EXPECT_EQ(bytes(), before);
        }
        if (existed) {
            // The same names must be there as before: no temporary file added, and whatever a case
            // put at the temporary name not taken away.
            EXPECT_EQ(entries(), listing);
        }
        // Reads of such a file give the defaults, or the untouched old value.
        EXPECT_NE(readProfileInt(c.section, c.key, kIntDefault, file), 2);
        EXPECT_NE(readProfileInt(c.section, "other", kIntDefault, file), 1);
    }
};

const std::vector<RefusedCase> kRefused = {
    {"read-only file",
     [](ProfileTest&, const std::string& file) {
         std::ofstream(file, std::ios::binary) << "[S]\r\nk=1\r\n";
         // Renaming a new file over this one needs write permission on the folder only, so the
         // system would not stop the write; the file's own mode has to be looked at first.
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
     },
     WriteError::ReadOnly, "the file is read-only"},
    {"missing folder",
     [](ProfileTest&, const std::string& file) { fs::remove_all(fs::path(file).parent_path()); },
     WriteError::MissingFolder, "its folder does not exist"},
    {"a file with NUL bytes",
     [](ProfileTest&, const std::string& file) {
         // The s suffix makes a string that keeps the bytes from the NUL on; a plain literal would
         // stop there and the file would look like ordinary text.
         std::ofstream(file, std::ios::binary) << "[S]\r\nk=1\0\x01\x02"s;
     },
     WriteError::NotText, "not a text file"},
    {"a file over 1 MiB",
     [](ProfileTest&, const std::string& file) {
         std::ofstream(file, std::ios::binary) << "[S]\r\nk=1\r\n"
                                               << std::string(1024 * 1024, ';') << "\r\n";
     },
     WriteError::TooLarge, "over 1 MiB"},
    {"a file right at 1 MiB",
     [](ProfileTest&, const std::string& file) {
         // The file comes to exactly 1,048,576 bytes, which is not yet over the bound. Changing
         // k=1 to k=22 adds one byte and passes it; the default value of one digit would have left
         // the size as it was.
         const std::string head = "[S]\r\nk=1\r\n;";
         std::ofstream(file, std::ios::binary)
             << head << std::string(1024 * 1024 - head.size(), ';');
     },
     WriteError::TooLarge, "over 1 MiB", "S", "k", "22"},
    {"a folder in the file's place",
     [](ProfileTest&, const std::string& file) { fs::create_directory(file); },
     WriteError::NotAFile, "not a plain file"},
    {"a pipe in the file's place",
     [](ProfileTest&, const std::string& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
     WriteError::NotAFile, "not a plain file"},
    // Opening a pipe for writing would wait for a reader for good.
    {"a pipe at the temporary name",
     [](ProfileTest&, const std::string& file) {
         std::ofstream(file, std::ios::binary) << "[S]\r\nk=1\r\n";
         ASSERT_EQ(::mkfifo((file + ".new").c_str(), 0644), 0);
     },
     WriteError::NotAFile, "not a plain file"},
    {"a pipe with a reader at the temporary name",
     [](ProfileTest& test, const std::string& file) {
         std::ofstream(file, std::ios::binary) << "[S]\r\nk=1\r\n";
         const std::string pipe = file + ".new";
         ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
         // With a reader present, opening the pipe for writing succeeds at once, so the write
         // cannot count on the open failing and must check what kind of file it got. O_NONBLOCK
         // lets this open return with no writer there, and the fixture closes the descriptor in
         // TearDown.
         test.holdOpen(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
     },
     WriteError::NotAFile, "not a plain file"},
    {"a write that would pass 1 MiB",
     [](ProfileTest&, const std::string& file) {
         // The file starts at 1,024,005 bytes, inside the bound, and the value adds 102,400 more.
         // The size of the result has to be checked, not just that of the file read.
         std::ofstream(file, std::ios::binary) << "[S]\r\n" << std::string(1000 * 1024, 'x');
     },
     WriteError::TooLarge, "over 1 MiB", "S", "k", std::string(100 * 1024, '2')},
    {"a value alone over 1 MiB", [](ProfileTest&, const std::string&) {}, WriteError::TooLarge,
     "over 1 MiB", "S", "k", std::string(1100 * 1000, 'n')},
    {"empty key", [](ProfileTest&, const std::string&) {}, WriteError::InvalidName,
     "a name that cannot be stored", "S", " ", "2"},
    {"key holding =", [](ProfileTest&, const std::string&) {}, WriteError::InvalidName,
     "a name that cannot be stored", "S", "k=k", "2"},
    {"key that reads as a comment", [](ProfileTest&, const std::string&) {},
     WriteError::InvalidName, "a name that cannot be stored", "S", ";k", "2"},
    {"key that reads as a section", [](ProfileTest&, const std::string&) {},
     WriteError::InvalidName, "a name that cannot be stored", "S", "[k]", "2"},
    {"empty section", [](ProfileTest&, const std::string&) {}, WriteError::InvalidName,
     "a name that cannot be stored", "", "k", "2"},
    {"a link into a folder that does not exist",
     [](ProfileTest& test, const std::string& file) {
         fs::create_symlink(test.folder() / "gone" / "tilewarp.INI", file);
     },
     WriteError::MissingFolder, "its folder does not exist"},
    {"a link that leads round in a circle",
     [](ProfileTest& test, const std::string& file) {
         // A link may be made before its target exists, so the first can name b.INI, and the
         // second then closes the circle.
         fs::create_symlink(test.folder() / "b.INI", file);
         fs::create_symlink(file, test.folder() / "b.INI");
     },
     WriteError::System, "too many levels of symbolic links"},
};

TEST_F(RefusedWriteTest, Table) {
    for (const RefusedCase& c : kRefused) {
        // Each case runs twice, and each run sets up its obstacle anew in an empty folder, so
        // neither sees what the other left.
        for (const bool withAnotherKey : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (withAnotherKey ? ", after another key" : ""));
            TearDown();
            SetUp();
            expectRefused(c, withAnotherKey);
        }
    }
}

TEST_F(ProfileTest, WriteWithNoFileNamedIsRefused) {
    const WriteResult result = writeProfileString("S", "k", "1", "");
    EXPECT_EQ(result.error, WriteError::NoFile);
    // Adding .new to an empty name gives a file in the current folder, which must not appear.
    EXPECT_FALSE(fs::exists(".new"));
}

TEST_F(ProfileTest, UnreadableFilesGiveDefaults) {
    // Key k is there and readable by itself, but one NUL makes the whole file count as unreadable,
    // so the default comes back and not 1.
    put("[S]\r\nk=1\0"s);
    EXPECT_EQ(readProfileInt("S", "k", kIntDefault, file_), kIntDefault);
    EXPECT_EQ(readProfileString("S", "k", kTextDefault, 127, file_), kTextDefault);
    // Here the key stands within the first ten bytes, yet a file over the bound is not read in
    // part either.
    put("[S]\r\nk=1\r\n" + std::string(2 * 1024 * 1024, 'x'));
    EXPECT_EQ(readProfileInt("S", "k", kIntDefault, file_), kIntDefault);
}

// A disk that fills half way through the write: a file size limit makes write() fail after
// the first bytes of the new content.
TEST_F(ProfileTest, WriteFailingHalfWayLeavesTheOldFile) {
    const std::string old = "[S]\r\nk=1\r\n";
    put(old);
    struct rlimit saved = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct sigaction ignore = {};
    struct sigaction previous = {};
    // By default SIGXFSZ ends the process when a write passes the limit. Once it is ignored,
    // write() fails with an error that the code under test can report.
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    struct rlimit small = saved;
    // The new content would be 518 bytes: 10 of old lines, 6 for "Name1=", 500 for the value and 2
    // for the line end. So 64 bytes go in before the failure. Only the soft limit is lowered,
    // which lets the process raise it again without special rights.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    // The result is kept and checked after the limit and the signal are put back. Both hold for
    // the whole process, so a failure report sent to a file could run into them as well.
    const WriteResult written = writeProfileString("S", "Name1", std::string(500, 'n'), file_);

    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    // This is the system's message for EFBIG with a small first letter, so it shows that the write
    // stopped at the limit and not for some other reason.
    EXPECT_EQ(written.reason(), "file too large");
    EXPECT_EQ(bytes(), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"tilewarp.INI"});
}

}  // namespace
