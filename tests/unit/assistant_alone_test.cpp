// The assistant alone, over a plain board and searches scripted by the test: the phases
// of the hint's blink, and which of two plans it follows when a search answers after a move.
#include <gtest/gtest.h>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "board/assistant.h"
#include "rules/board.h"

namespace {

constexpr int kAnswerMs = 20000;  // a watchdog: the scripted searches answer at once

// A 4 x 4 board far from solved (tile numbers, 0 for the blank).
const rules::Board kStart =
    *rules::Board::fromArrangement({15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});

// A board that records what the assistant shows, with searches that answer in turn from a
// script: each answer a solution of the test's choosing.
struct ScriptedBoard {
    ScriptedBoard() {
        assistant = std::make_unique<board::Assistant>(board::AssistantBoard{
            [this] { return board; },
            [this](int index, bool inverted) { shown.emplace_back(index, inverted); },
            [this](int index) { board.slide(index); },
            {}});
        assistant->useSearch([answers = answers](const std::vector<int>&,
                                                 const std::atomic<bool>&) {
            const size_t next = answers->next++;
            return next < answers->solutions.size() ? answers->solutions[next] : solver::Solution{};
        });
    }

    // Asks for a hint and gives the tile (index) it blinks first, -1 when none blinks. The
    // blink runs to its end, or is stopped at once.
    enum class Blink { ToItsEnd, Stopped };
    int hintedTile(Blink blink) {
        shown.clear();
        assistant->hint();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, kAnswerMs));
        if (blink == Blink::Stopped) assistant->stop();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !assistant->blinking(); }, kAnswerMs));
        return shown.empty() ? -1 : shown.front().first;
    }

    // Slides the tile numbered `tile` (index tile - 1), as the solver numbers it.
    void move(int tile) {
        EXPECT_TRUE(board.slide(tile - 1));
        assistant->boardMoved();
    }

    struct Answers {
        std::vector<solver::Solution> solutions;
        std::atomic<size_t> next{0};
    };
    std::shared_ptr<Answers> answers = std::make_shared<Answers>();
    rules::Board board = kStart;
    std::vector<std::pair<int, bool>> shown;  // tile index, inverted
    std::unique_ptr<board::Assistant> assistant;
};

// Six phases, one a tick of the blink's timer: inverted, as it is, three times over; the tile
// is as it is once the blink is over.
TEST(HintBlink, ShowsTheTileInvertedThenAsItIsThreeTimesOverAndEndsAsItIs) {
    ScriptedBoard board;
    board.answers->solutions = {{{1, 2, 3}, true, 3}};
    EXPECT_EQ(board.hintedTile(ScriptedBoard::Blink::ToItsEnd), 0);
    std::vector<bool> phases;
    for (const auto& [index, inverted] : board.shown) {
        EXPECT_EQ(index, 0) << "another tile blinked";
        phases.push_back(inverted);
    }
    ASSERT_GE(phases.size(), 6u);
    EXPECT_EQ(std::vector<bool>(phases.begin(), phases.begin() + 6),
              (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_TRUE(std::none_of(phases.begin() + 6, phases.end(), [](bool inverted) {
        return inverted;
    })) << "inverted after its sixth phase";
}

// A first plan, not proven shortest, of five moves; after its first move a search of the
// board as it stands answers with another way. What is left of the plan is four moves: the
// other way is followed only when it is shorter than that, or as long and proven shortest.
TEST(HintPlan, GivesWayOnlyToAWayShorterThanWhatIsLeftOfItOrAsLongAndProven) {
    struct Case {
        const char* what;
        solver::Solution otherWay;
        bool followed;
    };
    const std::vector<int> plan{1, 2, 3, 4, 5};
    const Case cases[] = {
        {"shorter than what is left", {{9, 8, 7}, false, 3}, true},
        {"as long as what is left", {{9, 8, 7, 6}, false, 3}, false},
        {"as long and proven shortest", {{9, 8, 7, 6}, true, 4}, true},
        {"longer than what is left", {{9, 8, 7, 6, 5}, false, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedBoard board;
        board.answers->solutions = {{plan, false, 3}, c.otherWay};
        ASSERT_EQ(board.hintedTile(ScriptedBoard::Blink::Stopped), plan[0] - 1);
        board.move(plan[0]);
        const int tile = board.hintedTile(ScriptedBoard::Blink::Stopped);
        EXPECT_EQ(tile + 1, c.followed ? c.otherWay.tiles[0] : plan[1]);
        EXPECT_EQ(board.answers->next, 2u) << "one search after the move";
    }
}

}  // namespace
