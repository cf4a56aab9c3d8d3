// The best-times file over a scratch file: the insertion into the top five with the file's
// exact content and the five rows afterwards, Clear Times, changes the file cannot take and
// the qualification decision.
#include "dialogs/best_times_file.h"
#include "support/scratch.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using rules::Table;

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// A best-times file holding one section with these keys in this order.
std::string sectionText(const std::string& section, const Keys& keys) {
    // Line ends are CR LF, spelled out because the tests compare whole files byte for byte.
    std::string text = "[" + section + "]\r\n";
    for (const auto& [key, value] : keys) text += key + "=" + value + "\r\n";
    return text;
}

// The expected text depends on the order of the pairs too: a right value under the right key still
// fails the comparison if the key stands elsewhere.
std::string numbers(const Keys& keys) { return sectionText("Numbers", keys); }

// A marker for put(): no file is created at all. An empty string is a different start, a file that
// exists with zero bytes.
const std::string kNoFile = "<none>";

// The times lie 100 apart, so a case can aim at one place: 499 just beats the fifth, 500 ties with
// it. The text of this table is 91 bytes long, which the size cases further down depend on.
const Keys kFullTable = {{"1", "100"}, {"Name1", "A"}, {"2", "200"}, {"Name2", "B"},
                         {"3", "300"}, {"Name3", "C"}, {"4", "400"}, {"Name4", "D"},
                         {"5", "500"}, {"Name5", "E"}};
// The keys of places 4 and 5 are absent, not blank. An insertion that fills place 4 therefore has
// to add its two keys, and place 5 stays out of the file.
const Keys kThreePlaces = {{"1", "100"},   {"Name1", "A"}, {"2", "200"},
                           {"Name2", "B"}, {"3", "300"},   {"Name3", "C"}};
// A cleared place holds one blank for both time and name. The key order is that of kFullTable,
// because clearing an existing section replaces the values where they stand.
const Keys kCleared = {{"1", " "}, {"Name1", " "}, {"2", " "}, {"Name2", " "},
                       {"3", " "}, {"Name3", " "}, {"4", " "}, {"Name4", " "},
                       {"5", " "}, {"Name5", " "}};

// Four characters more than the 126 that a name keeps when it is read back, so the cut shows.
const std::string kLongName = std::string(130, 'L');
// Repeats a whole byte sequence. The fill constructor of std::string repeats a single char and
// could not build a run of two-byte characters.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}
// 200 characters, 300 bytes: read back, the name keeps its first 126 characters.
const std::string kUmlautsThenLetters = repeated("\xC3\xA4", 100) + std::string(100, 'Z');
// 125 letters, then a four-byte character right at the cut, then more.
const std::string kEmojiAtTheCut = std::string(125, 'x') + "\xF0\x9F\x98\x80" + "yyy";

class BestTimesTest : public ::testing::Test {
protected:
    // Only the path is prepared here. A test that does not call put() starts with a missing file.
    void SetUp() override {
        folder_ = testing_support::scratchFolder("best-times");
        iniFile_ = (folder_ / "tilewarp.INI").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The table tests run many cases in one fixture, so the old file goes first. Without that, a
    // kNoFile case would find the file of the case before it.
    void put(const std::string& bytes) const {
        fs::remove(iniFile_);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the code under test opens it.
        if (bytes != kNoFile) std::ofstream(iniFile_, std::ios::binary) << bytes;
    }
    // A missing file gives an empty string as well, so this cannot tell a missing file from an
    // empty one.
    std::string bytes() const {
        std::ifstream in(iniFile_, std::ios::binary);
        // Stream buffer iterators hand over the raw characters. Formatted reading would skip the
        // blanks and line ends that the comparisons are about.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
    std::string iniFile_;
};

// The index of rows is used for expected too, so expected must have at least as many rows.
void expectRows(const Table& rows, const Table& expected) {
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].time, expected[i].time);
    }
}

// What an insertion returns for a place without a time: an empty name and a blank time, even where
// the file holds a blank name after Clear Times. It has to stay above kInsertions, which copies it
// while the globals are initialised in order.
const rules::TableRow kEmptyRow{"", " "};

struct InsertCase {
    const char* what;
    // The whole file before the insertion, or kNoFile.
    std::string before;
    int newTime;
    std::string name;
    // The exact file afterwards. Places that were absent and stay empty get no keys, so one
    // insertion into a missing file writes just two.
    std::string after;
    // The rows the call returns, with the time as minutes, three blanks and unpadded seconds.
    Table rows;
};

// Times are in seconds: 150 is 2 * 60 + 30 and shows as "2   30", 40000 is 666 * 60 + 40. For -5,
// division truncates towards zero, giving 0 minutes and -5 seconds. An insertion moves the later
// places down by one, and in a full table the old fifth drops out: 50 pushes out E with 500. A
// time of 0 can be written, but the next insertion takes that place as empty and overwrites it.
const std::vector<InsertCase> kInsertions = {
    {"missing file",
     kNoFile,
     150,
     "N",
     numbers({{"1", "150"}, {"Name1", "N"}}),
     {{{"N", "2   30"}, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow}}},
    {"empty file",
     "",
     150,
     "N",
     numbers({{"1", "150"}, {"Name1", "N"}}),
     {{{"N", "2   30"}, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow}}},
    {"full table, new best time",
     numbers(kFullTable),
     50,
     "N",
     numbers({{"1", "50"},
              {"Name1", "N"},
              {"2", "100"},
              {"Name2", "A"},
              {"3", "200"},
              {"Name3", "B"},
              {"4", "300"},
              {"Name4", "C"},
              {"5", "400"},
              {"Name5", "D"}}),
     {{{"N", "0   50"}, {"A", "1   40"}, {"B", "3   20"}, {"C", "5   0"}, {"D", "6   40"}}}},
    {"full table, tie goes below the existing time",
     numbers(kFullTable),
     300,
     "N",
     numbers({{"1", "100"},
              {"Name1", "A"},
              {"2", "200"},
              {"Name2", "B"},
              {"3", "300"},
              {"Name3", "C"},
              {"4", "300"},
              {"Name4", "N"},
              {"5", "400"},
              {"Name5", "D"}}),
     {{{"A", "1   40"}, {"B", "3   20"}, {"C", "5   0"}, {"N", "5   0"}, {"D", "6   40"}}}},
    {"full table, new fifth place",
     numbers(kFullTable),
     499,
     "N",
     numbers({{"1", "100"},
              {"Name1", "A"},
              {"2", "200"},
              {"Name2", "B"},
              {"3", "300"},
              {"Name3", "C"},
              {"4", "400"},
              {"Name4", "D"},
              {"5", "499"},
              {"Name5", "N"}}),
     {{{"A", "1   40"}, {"B", "3   20"}, {"C", "5   0"}, {"D", "6   40"}, {"N", "8   19"}}}},
    {"three places, new fourth place",
     numbers(kThreePlaces),
     400,
     "N",
     numbers({{"1", "100"},
              {"Name1", "A"},
              {"2", "200"},
              {"Name2", "B"},
              {"3", "300"},
              {"Name3", "C"},
              {"4", "400"},
              {"Name4", "N"}}),
     {{{"A", "1   40"}, {"B", "3   20"}, {"C", "5   0"}, {"N", "6   40"}, kEmptyRow}}},
    {"three places, tie with the best time",
     numbers(kThreePlaces),
     100,
     "N",
     numbers({{"1", "100"},
              {"Name1", "A"},
              {"2", "100"},
              {"Name2", "N"},
              {"3", "200"},
              {"Name3", "B"},
              {"4", "300"},
              {"Name4", "C"}}),
     {{{"A", "1   40"}, {"N", "1   40"}, {"B", "3   20"}, {"C", "5   0"}, kEmptyRow}}},
    {"after Clear Times",
     numbers(kCleared),
     150,
     "N",
     numbers({{"1", "150"},
              {"Name1", "N"},
              {"2", " "},
              {"Name2", " "},
              {"3", " "},
              {"Name3", " "},
              {"4", " "},
              {"Name4", " "},
              {"5", " "},
              {"Name5", " "}}),
     {{{"N", "2   30"}, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow}}},
    {"a time of 0 is written as 0",
     "",
     0,
     "N",
     numbers({{"1", "0"}, {"Name1", "N"}}),
     {{{"N", "0   0"}, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow}}},
    {"a stored 0 is an empty place",
     numbers({{"1", "0"}, {"Name1", "N"}}),
     100,
     "M",
     numbers({{"1", "100"}, {"Name1", "M"}}),
     {{{"M", "1   40"}, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow}}},
    {"a place with a name but no time is empty",
     numbers({{"1", "100"}, {"Name1", "A"}, {"2", "0"}, {"Name2", "Ghost"}}),
     150,
     "N",
     numbers({{"1", "100"}, {"Name1", "A"}, {"2", "150"}, {"Name2", "N"}}),
     {{{"A", "1   40"}, {"N", "2   30"}, kEmptyRow, kEmptyRow, kEmptyRow}}},
    {"a long new name is written whole",
     "",
     150,
     kLongName,
     numbers({{"1", "150"}, {"Name1", kLongName}}),
     {{{kLongName, "2   30"}, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow}}},
    {"a long name moved down is cut to 126 characters",
     numbers({{"1", "150"}, {"Name1", kLongName}}),
     100,
     "M",
     numbers({{"1", "100"}, {"Name1", "M"}, {"2", "150"}, {"Name2", std::string(126, 'L')}}),
     {{{"M", "1   40"}, {std::string(126, 'L'), "2   30"}, kEmptyRow, kEmptyRow, kEmptyRow}}},
    {"a long UTF-8 name keeps 126 characters, not 126 bytes",
     numbers({{"1", "150"}, {"Name1", kUmlautsThenLetters}}),
     100,
     "M",
     numbers({{"1", "100"},
              {"Name1", "M"},
              {"2", "150"},
              {"Name2", repeated("\xC3\xA4", 100) + std::string(26, 'Z')}}),
     {{{"M", "1   40"},
       {repeated("\xC3\xA4", 100) + std::string(26, 'Z'), "2   30"},
       kEmptyRow,
       kEmptyRow,
       kEmptyRow}}},
    {"a four-byte character at the cut is kept whole",
     numbers({{"1", "150"}, {"Name1", kEmojiAtTheCut}}),
     100,
     "M",
     numbers({{"1", "100"},
              {"Name1", "M"},
              {"2", "150"},
              {"Name2", std::string(125, 'x') + "\xF0\x9F\x98\x80"}}),
     {{{"M", "1   40"},
       {std::string(125, 'x') + "\xF0\x9F\x98\x80", "2   30"},
       kEmptyRow,
       kEmptyRow,
       kEmptyRow}}},
    {"an edited time beyond 16 bits moves down unwrapped",
     numbers({{"1", "40000"}, {"Name1", "A"}}),
     100,
     "N",
     numbers({{"1", "100"}, {"Name1", "N"}, {"2", "40000"}, {"Name2", "A"}}),
     {{{"N", "1   40"}, {"A", "666   40"}, kEmptyRow, kEmptyRow, kEmptyRow}}},
    {"an edited negative time stays first",
     numbers({{"1", "-5"}, {"Name1", "A"}}),
     100,
     "N",
     numbers({{"1", "-5"}, {"Name1", "A"}, {"2", "100"}, {"Name2", "N"}}),
     {{{"A", "0   -5"}, {"N", "1   40"}, kEmptyRow, kEmptyRow, kEmptyRow}}},
};

TEST_F(BestTimesTest, InsertionTable) {
    for (const InsertCase& c : kInsertions) {
        SCOPED_TRACE(c.what);
        put(c.before);
        const dialogs::TableChange change =
            dialogs::insertBestTime(iniFile_, "Numbers", c.newTime, c.name);
        EXPECT_TRUE(change.saved.ok()) << change.saved.reason();
        expectRows(change.rows, c.rows);
        // The rows come from the call and these bytes from the disk, so a table that was computed
        // correctly but stored wrongly still fails.
        EXPECT_EQ(bytes(), c.after);
    }
}

TEST_F(BestTimesTest, ClearTimesEmptiesOnlyTheFace) {
    // This section uses the same key names, so clearing by key name without regard to the section
    // would change it.
    const std::string letters = sectionText("Letters", {{"1", "90"}, {"Name1", "Lee"}});
    put(numbers(kFullTable) + letters);
    const Table rows = dialogs::clearBestTimes(iniFile_, "Numbers").rows;
    for (const auto& row : rows) {
        // Clearing returns a blank name here, unlike kEmptyRow with its empty one.
        EXPECT_EQ(row.name, " ");
        EXPECT_EQ(row.time, " ");
    }
    EXPECT_EQ(bytes(), numbers(kCleared) + letters);
}

TEST_F(BestTimesTest, ClearTimesOnMissingFileWritesEveryKey) {
    dialogs::clearBestTimes(iniFile_, "Santa");
    // kCleared does not fit here. With no keys to replace, the new ones appear in the order they
    // are written, and clearing writes the name before the time.
    EXPECT_EQ(bytes(), sectionText("Santa", {{"Name1", " "},
                                             {"1", " "},
                                             {"Name2", " "},
                                             {"2", " "},
                                             {"Name3", " "},
                                             {"3", " "},
                                             {"Name4", " "},
                                             {"4", " "},
                                             {"Name5", " "},
                                             {"5", " "}}));
}

// A change the file cannot take, tried as insertion and as Clear Times: the file stays byte
// for byte as it was, no temporary file is left, and the reason comes back with the rows.
struct RefusedChangeCase {
    const char* what;
    std::string name;  // the new name of the insertion
    // Runs after the full table has been written and brings the file into the state that causes
    // the refusal.
    std::function<void(const std::string& file)> spoil;
    platform::WriteError insertion;  // why the insertion is refused
    // None means that clearing must succeed although the insertion was refused.
    platform::WriteError clearing;   // why Clear Times is refused
};

const std::vector<RefusedChangeCase> kRefusedChanges = {
    {"a name that would take the file over 1 MiB", std::string(1100 * 1000, 'n'),
     [](const std::string&) {}, platform::WriteError::TooLarge, platform::WriteError::None},
    {"a file already at 1 MiB", "NNN",
     [](const std::string& file) {
         // Appending keeps the table in front; the filler is one long INI comment line.
         std::ofstream out(file, std::ios::binary | std::ios::app);
         // The 3 stands for the first semicolon and the CR LF, so 91 + 1 + 1048482 + 2 makes
         // exactly 1048576 bytes. The first semicolon is still in the stream's buffer when
         // file_size runs and is not counted. The insertion then needs one byte more: "50" is one
         // shorter than the dropped "500", but "NNN" is two longer than "E". A one-letter name
         // would fit.
         out << ";" << std::string(1024 * 1024 - fs::file_size(file) - 3, ';') << "\r\n";
     },
     // Blanks are shorter than the times they replace: Clear Times still fits.
     platform::WriteError::TooLarge, platform::WriteError::None},
    {"a read-only file", "N",
     [](const std::string& file) { fs::permissions(file, fs::perms::owner_read); },
     platform::WriteError::ReadOnly, platform::WriteError::ReadOnly},
};

TEST_F(BestTimesTest, ARefusedChangeLeavesTheFileAsItWas) {
    for (const RefusedChangeCase& c : kRefusedChanges) {
        SCOPED_TRACE(c.what);
        put(numbers(kFullTable));
        c.spoil(iniFile_);
        // Taken after spoil, which may itself change the content.
        const std::string before = bytes();

        const dialogs::TableChange inserted =
            dialogs::insertBestTime(iniFile_, "Numbers", 50, c.name);
        EXPECT_EQ(inserted.saved.error, c.insertion);
        EXPECT_EQ(inserted.rows[0].time, "0   50") << "the rows show the table as computed";
        EXPECT_EQ(bytes(), before);
        // Works on the same file, which still holds the full table because the insertion was
        // refused.
        const dialogs::TableChange cleared = dialogs::clearBestTimes(iniFile_, "Numbers");
        EXPECT_EQ(cleared.saved.error, c.clearing);
        // Where clearing fits, the file does change, so the old bytes and rows are expected only
        // after a refusal.
        if (!cleared.saved.ok()) {
            EXPECT_EQ(bytes(), before);
            EXPECT_EQ(cleared.rows[0].name, "A") << "the rows show the table the file keeps";
            EXPECT_EQ(cleared.rows[4].time, "8   20");
        }
        // The INI file is the single entry, after a successful clearing as well. The
        // default-constructed iterator marks the end.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
        fs::permissions(iniFile_, fs::perms::owner_all);
    }
}

// A disk that fills half way through the one write of an insertion.
TEST_F(BestTimesTest, AnInsertionFailingHalfWayLeavesTheOldFile) {
    // Written before the limit is lowered, since the limit applies to the whole process, this
    // helper included.
    put(numbers(kFullTable));
    const std::string before = bytes();
    struct rlimit saved = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct sigaction ignore = {};
    struct sigaction previous = {};
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error that the code can report.
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    struct rlimit small = saved;
    // The new table takes 90 bytes, so writing stops after 40. Only the soft limit is lowered; an
    // unprivileged process may raise that again up to the hard limit.
    small.rlim_cur = 40;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    const dialogs::TableChange change = dialogs::insertBestTime(iniFile_, "Numbers", 50, "N");

    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    // Limit and signal handling are restored before the checks, so test output that goes to a file
    // is not cut off. The error is System, not TooLarge, because the operating system refused the
    // write.
    EXPECT_EQ(change.saved.error, platform::WriteError::System);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

struct QualifyCase {
    const char* what;
    std::string file;
    int newTime;
    bool qualifies;
};

// 30000 is longer than any time in these tables, so it qualifies only through an empty place. A
// tie with the fifth does not qualify: an insertion puts ties below the existing time, which would
// be sixth. The last case has a full table under another section and none under the one asked for.
const std::vector<QualifyCase> kQualifications = {
    {"no file", kNoFile, 30000, true},
    {"fewer than five places", numbers(kThreePlaces), 30000, true},
    {"equal to place 5", numbers(kFullTable), 500, false},
    {"one second shorter", numbers(kFullTable), 499, true},
    {"longer than place 5", numbers(kFullTable), 501, false},
    {"after Clear Times", numbers(kCleared), 30000, true},
    {"place 5 of another face", sectionText("Letters", kFullTable), 30000, true},
};

TEST_F(BestTimesTest, QualificationTable) {
    for (const QualifyCase& c : kQualifications) {
        SCOPED_TRACE(c.what);
        put(c.file);
        EXPECT_EQ(dialogs::qualifies(c.newTime, "Numbers", iniFile_), c.qualifies);
    }
}

}  // namespace
