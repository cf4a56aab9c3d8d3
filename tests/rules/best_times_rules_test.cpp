// The best-times rules without a file: the rows a table shows, the keys Clear Times writes,
// the qualification decision, the solving time from the clock boxes and the time text. The
// insertion into the top five is tested over a file, where its keys land (best_times_test).
#include "rules/best_times.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;

// Fills from the first place down; the rest get time 0 and a blank name, which stand for an empty
// place. It takes no more entries than StoredPlaces holds.
rules::StoredPlaces places(const std::vector<std::pair<long long, std::string>>& filled) {
    rules::StoredPlaces stored;
    for (size_t i = 0; i < filled.size(); ++i) stored[i] = {filled[i].first, filled[i].second};
    for (size_t i = filled.size(); i < stored.size(); ++i) stored[i] = {0, " "};
    return stored;
}

// Pairs compare directly, and the vector keeps the order of the writes, which the tests check too.
Writes writesOf(const rules::TableUpdate& update) {
    Writes writes;
    for (const rules::KeyWrite& w : update.writes) writes.emplace_back(w.key, w.value);
    return writes;
}

// An empty place shows an empty name but a blank time, unlike the rows after Clear Times, where
// both are blank.
const rules::TableRow kEmpty{"", " "};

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

// The keys are overwritten with one blank, not removed. They go from place 1 down with the name
// first, the reverse of an insertion's order.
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

// The second argument is the fifth place's time, 0 when that place is empty. A tie fails because a
// tied time settles below the older one, and below the fifth there is no place.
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
    // Seconds are the remainder without a leading zero, and times may exceed the 32767 that limits
    // solvingSeconds: 40000 is 666 * 60 + 40. Division rounds toward zero, so -5 gives 0 minutes
    // and -5 seconds.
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
