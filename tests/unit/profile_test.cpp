// The profile calls over small files in a scratch folder: what reads give, the exact bytes
// every write leaves, and the files a write must refuse to touch.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include <vector>

#include "platform/profile.h"
#include "support/scratch.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::getPrivateProfileInt;
using platform::getPrivateProfileString;
using platform::writePrivateProfileString;

namespace {

constexpr int32_t kIntDefault = -7;
const std::string kTextDefault = "dflt";

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::scratchFolder("profile");
        file_ = (folder_ / "tilewarp.INI").string();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    void put(const std::string& bytes) const { put(file_, bytes); }
    static void put(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string bytes() const { return bytesOf(file_); }
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The folder's entries, so a test can see that no temporary file was left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path folder_;
    std::string file_;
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

const std::string kNoFile = "<none>";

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
        fs::remove(file_);
        if (c.content != kNoFile) put(c.content);
        EXPECT_EQ(getPrivateProfileString(c.section, c.key, kTextDefault, 127, file_), c.text);
        EXPECT_EQ(getPrivateProfileInt(c.section, c.key, kIntDefault, file_), c.number);
    }
}

struct CutCase {
    const char* what;
    std::optional<std::string> stored;  // the value of S/k, or no key
    std::string defaultValue;
    int size;
    std::string expected;
};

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
        put(c.stored ? "[S]\r\nk=" + *c.stored + "\r\n" : "[S]\r\n");
        EXPECT_EQ(getPrivateProfileString("S", "k", c.defaultValue, c.size, file_), c.expected);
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
        EXPECT_TRUE(writePrivateProfileString(c.section, c.key, c.value, file_));
        EXPECT_EQ(bytes(), c.after);
        EXPECT_EQ(entries(), std::vector<std::string>{"tilewarp.INI"});
    }
}

TEST_F(ProfileTest, PastedNameCannotForgeEntries) {
    ASSERT_TRUE(
        writePrivateProfileString("Numbers", "Name1", "Eve\r\n5=1\r\n[Letters]\r\n1=1", file_));
    EXPECT_EQ(getPrivateProfileInt("Numbers", "5", 0, file_), 0);
    EXPECT_EQ(getPrivateProfileInt("Letters", "1", 0, file_), 0);
    EXPECT_EQ(getPrivateProfileString("Numbers", "Name1", " ", 127, file_),
              "Eve  5=1  [Letters]  1=1");
}

TEST_F(ProfileTest, SuccessiveWritesBuildTheTable) {
    ASSERT_TRUE(writePrivateProfileString("Numbers", "1", "150", file_));
    ASSERT_TRUE(writePrivateProfileString("Numbers", "Name1", "Ann", file_));
    ASSERT_TRUE(writePrivateProfileString("Letters", "1", "90", file_));
    ASSERT_TRUE(writePrivateProfileString("Numbers", "2", "200", file_));
    ASSERT_TRUE(writePrivateProfileString("Numbers", "1", "120", file_));
    EXPECT_EQ(bytes(), "[Numbers]\r\n1=120\r\nName1=Ann\r\n2=200\r\n[Letters]\r\n1=90\r\n");
}

TEST_F(ProfileTest, WriteKeepsPermissionsAndLinks) {
    put("[S]\r\nk=1\r\n");
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string link = (folder_ / "link.INI").string();
    fs::create_symlink(file_, link);

    ASSERT_TRUE(writePrivateProfileString("S", "k", "2", link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(bytes(), "[S]\r\nk=2\r\n");
    EXPECT_EQ(fs::status(file_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProfileTest, EnormousLineWithinTheBoundIsRead) {
    put("[S]\r\nlong=" + std::string(900 * 1024, 'x') + "\r\nk=5\r\n");
    EXPECT_EQ(getPrivateProfileInt("S", "k", 0, file_), 5);
    EXPECT_EQ(getPrivateProfileString("S", "long", "", 4, file_), "xxx");
    EXPECT_TRUE(writePrivateProfileString("S", "k", "6", file_));
    EXPECT_EQ(getPrivateProfileInt("S", "k", 0, file_), 6);
}

// --- Writes that must fail and leave everything as it was ---------------------------------

struct RefusedCase {
    const char* what;
    std::function<void(ProfileTest&, const std::string& file)> prepare;
    std::string section = "S";
    std::string key = "k";
    std::string value = "2";
};

class RefusedWriteTest : public ProfileTest {
protected:
    void expectRefused(const RefusedCase& c) {
        const std::string file = file_;
        c.prepare(*this, file);
        std::error_code ignored;
        const bool existed = fs::exists(fs::symlink_status(file));
        const bool regular = fs::is_regular_file(file, ignored);
        const std::string before = regular ? bytes() : "";
        const auto listing = existed ? entries() : std::vector<std::string>{};

        EXPECT_FALSE(writePrivateProfileString(c.section, c.key, c.value, file));
        EXPECT_EQ(fs::exists(fs::symlink_status(file)), existed);
        if (regular) {
            EXPECT_EQ(bytes(), before);
        }
        if (existed) {
            EXPECT_EQ(entries(), listing);
        }
        // Reads of such a file give the defaults, or the untouched old value.
        EXPECT_NE(getPrivateProfileInt(c.section, c.key, kIntDefault, file), 2);
    }
};

const std::vector<RefusedCase> kRefused = {
    {"read-only file",
     [](ProfileTest&, const std::string& file) {
         std::ofstream(file, std::ios::binary) << "[S]\r\nk=1\r\n";
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
     }},
    {"missing folder",
     [](ProfileTest&, const std::string& file) { fs::remove_all(fs::path(file).parent_path()); }},
    {"a file with NUL bytes",
     [](ProfileTest&, const std::string& file) {
         std::ofstream(file, std::ios::binary) << "[S]\r\nk=1\0\x01\x02"s;
     }},
    {"a file over 1 MiB",
     [](ProfileTest&, const std::string& file) {
         std::ofstream(file, std::ios::binary) << "[S]\r\nk=1\r\n"
                                               << std::string(1024 * 1024, ';') << "\r\n";
     }},
    {"a folder in the file's place",
     [](ProfileTest&, const std::string& file) { fs::create_directory(file); }},
    {"a pipe in the file's place",
     [](ProfileTest&, const std::string& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
    {"a write that would pass 1 MiB",
     [](ProfileTest&, const std::string& file) {
         std::ofstream(file, std::ios::binary) << "[S]\r\n" << std::string(1000 * 1024, 'x');
     },
     "S", "k", std::string(100 * 1024, '2')},
    {"empty key", [](ProfileTest&, const std::string&) {}, "S", " ", "2"},
    {"key holding =", [](ProfileTest&, const std::string&) {}, "S", "k=k", "2"},
    {"key that reads as a comment", [](ProfileTest&, const std::string&) {}, "S", ";k", "2"},
    {"key that reads as a section", [](ProfileTest&, const std::string&) {}, "S", "[k]", "2"},
    {"empty section", [](ProfileTest&, const std::string&) {}, "", "k", "2"},
};

TEST_F(RefusedWriteTest, Table) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        expectRefused(c);
    }
}

TEST_F(ProfileTest, UnreadableFilesGiveDefaults) {
    put("[S]\r\nk=1\0"s);
    EXPECT_EQ(getPrivateProfileInt("S", "k", kIntDefault, file_), kIntDefault);
    EXPECT_EQ(getPrivateProfileString("S", "k", kTextDefault, 127, file_), kTextDefault);
    put("[S]\r\nk=1\r\n" + std::string(2 * 1024 * 1024, 'x'));
    EXPECT_EQ(getPrivateProfileInt("S", "k", kIntDefault, file_), kIntDefault);
}

// A disk that fills half way through the write: a file size limit makes write() fail after
// the first bytes of the new content.
TEST_F(ProfileTest, WriteFailingHalfWayLeavesTheOldFile) {
    const std::string old = "[S]\r\nk=1\r\n";
    put(old);
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    const bool written = writePrivateProfileString("S", "Name1", std::string(500, 'n'), file_);

    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(bytes(), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"tilewarp.INI"});
}

}  // namespace
