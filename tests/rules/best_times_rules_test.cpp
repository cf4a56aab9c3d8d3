// The best-times rules without a file: the insertion into the top five as the keys it writes
// and the rows it shows, Clear Times, the qualification decision, the solving time from the
// clock boxes and the time text.
#include "rules/best_times.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;

rules::StoredPlaces places(const std::vector<std::pair<long long, std::string>>& filled) {
    rules::StoredPlaces stored;
    for (size_t i = 0; i < filled.size(); ++i) stored[i] = {filled[i].first, filled[i].second};
    for (size_t i = filled.size(); i < stored.size(); ++i) stored[i] = {0, " "};
    return stored;
}

Writes writesOf(const rules::TableUpdate& update) {
    Writes writes;
    for (const rules::KeyWrite& w : update.writes) writes.emplace_back(w.key, w.value);
    return writes;
}

const rules::TableRow kEmpty{"", " "};

struct InsertCase {
    const char* what;
    rules::StoredPlaces stored;
    int newTime;
    Writes writes;
    rules::Table rows;
};

TEST(InsertBestTime, WritesEveryMovedPlaceTimeFirstAndShowsTheNewTable) {
    const auto full = places({{100, "A"}, {200, "B"}, {300, "C"}, {400, "D"}, {500, "E"}});
    const InsertCase cases[] = {
        {"empty table",
         places({}),
         150,
         {{"1", "150"}, {"Name1", "N"}},
         {{{"N", "2   30"}, kEmpty, kEmpty, kEmpty, kEmpty}}},
        {"new best of a full table",
         full,
         50,
         {{"5", "400"},
          {"Name5", "D"},
          {"4", "300"},
          {"Name4", "C"},
          {"3", "200"},
          {"Name3", "B"},
          {"2", "100"},
          {"Name2", "A"},
          {"1", "50"},
          {"Name1", "N"}},
         {{{"N", "0   50"}, {"A", "1   40"}, {"B", "3   20"}, {"C", "5   0"}, {"D", "6   40"}}}},
        {"between places 2 and 3",
         full,
         250,
         {{"5", "400"},
          {"Name5", "D"},
          {"4", "300"},
          {"Name4", "C"},
          {"3", "250"},
          {"Name3", "N"},
          {"2", "200"},
          {"Name2", "B"},
          {"1", "100"},
          {"Name1", "A"}},
         {{{"A", "1   40"}, {"B", "3   20"}, {"N", "4   10"}, {"C", "5   0"}, {"D", "6   40"}}}},
        {"a place with a name but no time is empty",
         [] {
             rules::StoredPlaces stored = places({{100, "A"}});
             stored[1] = {0, "Ghost"};
             return stored;
         }(),
         150,
         {{"2", "150"}, {"Name2", "N"}, {"1", "100"}, {"Name1", "A"}},
         {{{"A", "1   40"}, {"N", "2   30"}, kEmpty, kEmpty, kEmpty}}},
        {"a tie settles below the older time",
         places({{100, "A"}}),
         100,
         {{"2", "100"}, {"Name2", "N"}, {"1", "100"}, {"Name1", "A"}},
         {{{"A", "1   40"}, {"N", "1   40"}, kEmpty, kEmpty, kEmpty}}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.what);
        const rules::TableUpdate update = rules::insertBestTime(c.stored, c.newTime, "N");
        EXPECT_EQ(writesOf(update), c.writes);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(update.rows[i].name, c.rows[i].name) << "row " << i;
            EXPECT_EQ(update.rows[i].time, c.rows[i].time) << "row " << i;
        }
    }
}

// The rows of the table as it stands: a place whose time reads 0 is empty, whatever name it
// keeps.
TEST(TableOf, ShowsEveryPlaceWithATimeAndLeavesThoseWithoutEmpty) {
    rules::StoredPlaces stored = places({{100, "A"}, {200, "B"}});
    stored[2] = {0, "Ghost"};
    const rules::Table rows = rules::tableOf(stored);
    const rules::Table expected{{{"A", "1   40"}, {"B", "3   20"}, kEmpty, kEmpty, kEmpty}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name) << "row " << i;
        EXPECT_EQ(rows[i].time, expected[i].time) << "row " << i;
    }
}

TEST(ClearBestTimes, BlanksAllTenKeysNameFirst) {
    const rules::TableUpdate update = rules::clearBestTimes();
    const Writes expected = {{"Name1", " "}, {"1", " "}, {"Name2", " "}, {"2", " "},
                             {"Name3", " "}, {"3", " "}, {"Name4", " "}, {"4", " "},
                             {"Name5", " "}, {"5", " "}};
    EXPECT_EQ(writesOf(update), expected);
    for (const rules::TableRow& row : update.rows) {
        EXPECT_EQ(row.name, " ");
        EXPECT_EQ(row.time, " ");
    }
}

TEST(Qualifies, AnEmptyFifthPlaceOrAStrictlyShorterTime) {
    EXPECT_TRUE(rules::qualifies(30000, 0));
    EXPECT_TRUE(rules::qualifies(499, 500));
    EXPECT_FALSE(rules::qualifies(500, 500));
    EXPECT_FALSE(rules::qualifies(501, 500));
}

TEST(SolvingSeconds, FromTheClockBoxes) {
    struct Case {
        const char* minutes;
        const char* seconds;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {" 2", " 5", 125},
        {" 0", " 0", 0},
        {"  3  ", "75", 255},
        {" 546", " 7", 32767},
        {"546", "8", std::nullopt},
        {"547", "0", std::nullopt},
        {"32767", "0", std::nullopt},
        {"99999", "0", std::nullopt},
        {"abc", "1", std::nullopt},
        {"1", "", std::nullopt},
        {"1.5", "0", std::nullopt},
        {"-1", "70", std::nullopt},
        {"1", "-5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minutes) + "|" + c.seconds);
        rules::Clock clock;
        clock.readMinutes(c.minutes);
        clock.readSeconds(c.seconds);
        EXPECT_EQ(rules::solvingSeconds(clock.value()), c.expected);
    }
}

TEST(TimeText, MinutesThreeBlanksSeconds) {
    const std::pair<long long, const char*> cases[] = {
        {125, "2   5"},      {60, "1   0"},  {59, "0   59"},
        {3600, "60   0"},    {0, "0   0"},   {32767, "546   7"},
        {40000, "666   40"}, {-5, "0   -5"}, {2147483647LL, "35791394   7"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(rules::timeText(seconds), text) << seconds;
    }
}

}  // namespace
