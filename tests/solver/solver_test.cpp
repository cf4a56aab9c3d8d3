// The solver: legal and solved answers, shortest 4 x 4 lengths, errors, budget and cancel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "solver/search.h"
#include "solver/solver.h"

using namespace std::chrono_literals;
using Cells = std::vector<int>;

namespace {

// Builds 4 x 4 and 5 x 5 boards, has the solver answer them and replays the moves it returns.
// Boards are flat vectors read row by row with 0 as the blank; goal, randomWalk and randomSolvable
// make them. Shortest lengths are held against published figures and a separate breadth-first
// search, while other tests cover bad input, time budgets, cancelling, threads and tables. The Cli
// tests run the solver program through the shell and judge its output and exit status.
Cells goal(int n) {
    Cells cells(static_cast<std::size_t>(n * n));
    for (int i = 0; i < n * n - 1; ++i) cells[i] = i + 1;
    cells.back() = 0;
    return cells;
}

// Any size other than 16 is taken as side 5, so callers must pass 16 or 25 cells.
int sideOf(const Cells& cells) { return cells.size() == 16 ? 4 : 5; }

// Slides the tiles one by one; fails the test at the first one not beside the blank.
::testing::AssertionResult solves(Cells board, const std::vector<int>& tiles) {
    const int n = sideOf(board);
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const auto blank = std::find(board.begin(), board.end(), 0) - board.begin();
        const auto at = std::find(board.begin(), board.end(), tiles[k]) - board.begin();
        // The two distances add up to 1 in size just for direct neighbours. Cells 3 and 4 of a 4 x
        // 4 board have adjacent indexes but lie in different rows: 1 row and 3 columns apart, sum
        // 4, so the move is refused.
        const long dr = blank / n - at / n;
        const long dc = blank % n - at % n;
        // Tile 0 would be the blank itself, and a number not on the board leaves `at` one past the
        // last cell. Both must be refused before the swap below, which would otherwise reach
        // outside the vector.
        if (tiles[k] <= 0 || at == static_cast<long>(board.size()) ||
            std::abs(dr) + std::abs(dc) != 1)
            return ::testing::AssertionFailure()
                   << "move " << k << " (tile " << tiles[k] << ") is not beside the blank";
        std::swap(board[blank], board[at]);
    }
    if (board != goal(n)) return ::testing::AssertionFailure() << "the moves do not end solved";
    return ::testing::AssertionSuccess();
}

// Makes `steps` legal slides from the solved board, so the result is solvable without a check and
// at most `steps` moves from the goal. The same seed repeats the same walk.
Cells randomWalk(int n, int steps, unsigned seed) {
    Cells board = goal(n);
    std::mt19937 rng(seed);
    int blank = n * n - 1;
    // No cell has index -1, so the first step may go any way.
    int previous = -1;
    for (int s = 0; s < steps; ++s) {
        std::vector<int> options;
        const int r = blank / n;
        const int c = blank % n;
        if (r > 0) options.push_back(blank - n);
        if (r < n - 1) options.push_back(blank + n);
        if (c > 0) options.push_back(blank - 1);
        if (c < n - 1) options.push_back(blank + 1);
        // Leaving out the cell the blank just came from keeps a step from undoing the one before.
        // Even a corner has two neighbours, so one option remains and the modulo below never
        // divides by zero.
        std::erase(options, previous);
        const int to = options[rng() % options.size()];
        std::swap(board[blank], board[to]);
        previous = blank;
        blank = to;
    }
    return board;
}

// Shuffles the goal and repairs the half of the arrangements that no moves can solve. Exchanging
// two tiles while the blank stays put flips the permutation's parity, which makes an unsolvable
// board solvable.
Cells randomSolvable(int n, unsigned seed) {
    Cells cells = goal(n);
    std::mt19937 rng(seed);
    std::shuffle(cells.begin(), cells.end(), rng);
    if (solver::checkArrangement(cells) == solver::ArrangementError::Unsolvable) {
        std::iter_swap(std::find(cells.begin(), cells.end(), 1),
                       std::find(cells.begin(), cells.end(), 2));
    }
    return cells;
}

struct NamedBoard {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as googletest requires.
    std::string name;
    Cells cells;
};

std::vector<NamedBoard> boardsToSolve() {
    std::vector<NamedBoard> boards;
    for (int n : {4, 5}) {
        const std::string size = std::to_string(n) + "x" + std::to_string(n);
        boards.push_back({size + "_solved", goal(n)});
        Cells oneMove = goal(n);
        // On a 4 x 4 board this swaps cells 15 and 14: the blank and tile 15, a single slide.
        std::swap(oneMove[n * n - 1], oneMove[n * n - 2]);
        boards.push_back({size + "_one_move", oneMove});
        boards.push_back({size + "_walk_40", randomWalk(n, 40, 7)});
        for (unsigned seed : {1u, 2u, 3u})
            boards.push_back({size + "_random_" + std::to_string(seed), randomSolvable(n, seed)});
    }
    return boards;
}

// googletest finds this overload by argument-dependent lookup and shows the name in its messages
// instead of the raw object.
void PrintTo(const NamedBoard& b, std::ostream* os) { *os << b.name; }

class EveryBoard : public ::testing::TestWithParam<NamedBoard> {};

TEST_P(EveryBoard, GetsLegalMovesThatEndSolved) {
    const Cells& cells = GetParam().cells;
    const solver::Solution s = solver::solve(cells, solver::kHintBudget);
    EXPECT_TRUE(solves(cells, s.tiles));
    // A legal solution can't be shorter than a true lower bound, so a larger bound would be wrong.
    EXPECT_LE(s.lowerBound, static_cast<int>(s.tiles.size()));
    if (cells == goal(sideOf(cells))) {
        EXPECT_TRUE(s.tiles.empty());
        EXPECT_TRUE(s.optimal);
    }
}

// The boards are built while the tests are being registered, so checkArrangement already runs,
// through randomSolvable, before the first test body.
INSTANTIATE_TEST_SUITE_P(Solver, EveryBoard, ::testing::ValuesIn(boardsToSolve()),
                         [](const auto& param) { return param.param.name; });

struct Published {
    Cells cells;
    int shortest;
};

// The first ten of Korf's 100 random fifteen-puzzle instances with their published shortest
// lengths (R. E. Korf, "Depth-first iterative-deepening: an optimal admissible tree search",
// Artificial Intelligence 27, 1985), turned to this game's goal: Korf's boards have the blank
// top-left, so each is rotated half a turn and tile v renamed 16 - v.
std::vector<Published> publishedInstances() {
    // Half a turn brings cell 15 - i to cell i: the 13 that opens the first board was tile 3 in
    // the last cell, 16 - 3. The blank stays 0 and is not renamed.
    return {
        {{13, 6, 8, 12, 15, 14, 0, 10, 11, 7, 4, 5, 9, 1, 3, 2}, 57},
        {{10, 5, 1, 0, 15, 9, 13, 14, 2, 8, 4, 7, 6, 12, 11, 3}, 55},
        {{1, 15, 10, 13, 0, 11, 4, 7, 12, 6, 5, 3, 14, 8, 9, 2}, 59},
        {{10, 7, 12, 13, 3, 15, 14, 8, 0, 2, 5, 1, 9, 6, 4, 11}, 56},
        {{0, 8, 14, 15, 1, 10, 11, 5, 4, 7, 13, 6, 3, 2, 9, 12}, 56},
        {{3, 12, 0, 6, 11, 14, 5, 8, 1, 10, 13, 4, 7, 15, 9, 2}, 52},
        {{0, 2, 13, 7, 15, 6, 8, 4, 9, 10, 12, 3, 11, 1, 5, 14}, 52},
        {{9, 6, 15, 2, 11, 7, 3, 10, 14, 12, 0, 8, 13, 1, 5, 4}, 50},
        {{0, 1, 15, 6, 9, 10, 4, 3, 14, 8, 12, 11, 5, 7, 2, 13}, 46},
        {{15, 14, 4, 11, 2, 10, 13, 12, 6, 9, 1, 0, 7, 8, 5, 3}, 59},
    };
}

TEST(ShortestFour, MatchesThePublishedLengths) {
    const std::vector<Published> instances = publishedInstances();
    for (const Published& p : instances) {
        // A budget of 0 means no time limit, so the 4 x 4 search can go on until the shortest
        // length is proven.
        const solver::Solution s = solver::solve(p.cells, 0ms);
        EXPECT_TRUE(s.optimal);
        EXPECT_EQ(static_cast<int>(s.tiles.size()), p.shortest);
        EXPECT_TRUE(solves(p.cells, s.tiles));
    }
}

// Packs a 4 x 4 board into a 64-bit key, four bits a cell with cell 0 at the top; the goal becomes
// 0x123456789ABCDEF0. Sixteen values of 0 to 15 fill the key exactly, so different boards have
// different keys. A 5 x 5 board does not fit.
std::uint64_t packed(const Cells& cells) {
    std::uint64_t key = 0;
    for (int v : cells) key = key << 4 | static_cast<std::uint64_t>(v);
    return key;
}

// Every arrangement within 12 moves of the goal, with its distance, by breadth-first search.
std::unordered_map<std::uint64_t, int> distancesUpTo(int depth, std::vector<Cells>& sample) {
    std::unordered_map<std::uint64_t, int> distance{{packed(goal(4)), 0}};
    std::vector<Cells> layer{goal(4)};
    for (int d = 1; d <= depth; ++d) {
        std::vector<Cells> next;
        for (const Cells& board : layer) {
            const int blank =
                static_cast<int>(std::find(board.begin(), board.end(), 0) - board.begin());
            // The -1 marks a sideways step that would leave the row: from cell 4 the cell to the
            // left by index is 3, at the end of the row above. Steps up or down can fall outside 0
            // to 15; the check below drops both kinds.
            for (int to : {blank - 4, blank + 4, blank % 4 ? blank - 1 : -1,
                           blank % 4 < 3 ? blank + 1 : -1}) {
                if (to < 0 || to >= 16) continue;
                Cells moved = board;
                std::swap(moved[blank], moved[to]);
                // emplace refuses a key that is already there, so a board keeps the depth at which
                // it was first reached. As each layer is finished before the next begins, that
                // depth is its shortest distance.
                if (distance.emplace(packed(moved), d).second) next.push_back(moved);
            }
        }
        // Takes at most 40 boards from a layer, spread evenly: 100 boards give a step of 100 / 40
        // + 1 = 3 and 34 samples. A layer of fewer than 40 is taken whole.
        for (std::size_t i = 0; i < next.size(); i += next.size() / 40 + 1)
            sample.push_back(next[i]);
        layer.swap(next);
    }
    return distance;
}

TEST(ShortestFour, AgreesWithBreadthFirstSearchNearTheGoal) {
    std::vector<Cells> sample;
    const auto distance = distancesUpTo(12, sample);
    // Without this a thin or empty sample would let the loop below pass while checking next to
    // nothing.
    ASSERT_GT(sample.size(), 300u);
    for (const Cells& cells : sample) {
        const solver::Solution s = solver::solve(cells, 0ms);
        ASSERT_TRUE(s.optimal);
        ASSERT_EQ(static_cast<int>(s.tiles.size()), distance.at(packed(cells)));
    }
}

struct BadArrangement {
    std::string name;
    Cells cells;
    solver::ArrangementError error;
};

void PrintTo(const BadArrangement& b, std::ostream* os) { *os << b.name; }

class Checking : public ::testing::TestWithParam<BadArrangement> {};

TEST_P(Checking, NamesWhatIsWrong) {
    EXPECT_EQ(solver::checkArrangement(GetParam().cells), GetParam().error);
}

// The board is taken by value, so the swap changes a copy and the result can be used directly in
// the parameter list.
Cells swapped(Cells c, int i, int j) {
    std::swap(c[i], c[j]);
    return c;
}

// The swapped boards rest on parity. Exchanging two tiles with the blank in place is one exchange
// and no blank movement, hence unsolvable. Moving the blank from cell 15 to 11 is one real slide.
// Exchanging cells 15 and 0 is also one exchange, but takes the blank 3 rows and 3 columns away,
// an even distance that an odd number of exchanges can't match.
INSTANTIATE_TEST_SUITE_P(
    Solver, Checking,
    ::testing::Values(BadArrangement{"empty", {}, solver::ArrangementError::WrongCount},
                      BadArrangement{"nine_cells",
                                     {1, 2, 3, 4, 5, 6, 7, 8, 0},
                                     solver::ArrangementError::WrongCount},
                      BadArrangement{"repeated_tile",
                                     [] {
                                         Cells c = goal(4);
                                         // Tile 1 now stands twice and tile 2 is missing, while
                                         // the count of 16 remains right.
                                         c[1] = 1;
                                         return c;
                                     }(),
                                     solver::ArrangementError::NotAPermutation},
                      BadArrangement{"tile_too_big",
                                     [] {
                                         Cells c = goal(5);
                                         // Tiles of a 5 x 5 board end at 24, so 25 is the first
                                         // number out of range.
                                         c[0] = 25;
                                         return c;
                                     }(),
                                     solver::ArrangementError::NotAPermutation},
                      BadArrangement{"negative",
                                     [] {
                                         Cells c = goal(4);
                                         c[0] = -1;
                                         return c;
                                     }(),
                                     solver::ArrangementError::NotAPermutation},
                      BadArrangement{"two_tiles_swapped_4", swapped(goal(4), 0, 1),
                                     solver::ArrangementError::Unsolvable},
                      BadArrangement{"two_tiles_swapped_5", swapped(goal(5), 3, 4),
                                     solver::ArrangementError::Unsolvable},
                      BadArrangement{"blank_moved_up_4", swapped(goal(4), 15, 11),
                                     solver::ArrangementError::None},
                      BadArrangement{"blank_top_left_4", swapped(goal(4), 15, 0),
                                     solver::ArrangementError::Unsolvable},
                      BadArrangement{"solved_5", goal(5), solver::ArrangementError::None}),
    [](const auto& param) { return param.param.name; });

// The third board of publishedInstances, one of the two longest there.
const Cells kHardFour{1, 15, 10, 13, 0, 11, 4, 7, 12, 6, 5, 3, 14, 8, 9, 2};  // 59 moves

TEST(Budget, ATinyBudgetStillGivesALegalSolution) {
    for (const Cells& cells : {kHardFour, randomSolvable(5, 11)}) {
        const auto start = std::chrono::steady_clock::now();
        const solver::Solution s = solver::solve(cells, 1ms);
        // Far above the 1 ms budget, so a slow machine passes and a search that ignores its budget
        // is still caught.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_TRUE(solves(cells, s.tiles));
        // The solver must claim a shortest solution exactly when its length meets the lower bound,
        // not more often and not less.
        EXPECT_EQ(s.optimal, static_cast<int>(s.tiles.size()) == s.lowerBound);
    }
    EXPECT_FALSE(solver::solve(kHardFour, 1ms).optimal) << "59 moves cannot be proven in 1 ms";
}

TEST(Cancel, AFlagSetBeforeOrDuringASearchEndsIt) {
    std::atomic<bool> cancel{true};
    // With the flag already set, even a search without a budget has to give up at once, yet it
    // must still return legal moves.
    const solver::Solution early = solver::solve(kHardFour, 0ms, &cancel);
    EXPECT_TRUE(solves(kHardFour, early.tiles));
    EXPECT_FALSE(early.optimal);

    // A 5 x 5 board without a budget would still search for its own time limit.
    cancel = false;
    const Cells five = randomSolvable(5, 12);
    std::thread canceller([&] {
        std::this_thread::sleep_for(5ms);
        cancel = true;
    });
    const auto start = std::chrono::steady_clock::now();
    const solver::Solution s = solver::solve(five, 0ms, &cancel);
    // The thread refers to `cancel` on this stack, so it has to end before the test returns.
    canceller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_TRUE(solves(five, s.tiles));
}

// Whatever the budget, a 5 x 5 search stops at its own limit at the latest.
TEST(FiveByFive, StopsByItsOwnLimitWhateverTheBudget) {
    const auto start = solver::detail::Clock::now();
    // Pairs of a budget and the time expected until the deadline: 0 and budgets above 150 ms come
    // down to 150 ms, while a smaller one such as 40 ms is kept.
    const std::pair<std::chrono::milliseconds, std::chrono::milliseconds> cases[] = {
        {0ms, 150ms}, {60'000ms, 150ms}, {151ms, 150ms}, {150ms, 150ms}, {40ms, 40ms}};
    for (const auto& [budget, limit] : cases)
        EXPECT_EQ(solver::detail::fiveDeadline(start, budget) - start, limit)
            << "a budget of " << budget.count() << " ms";
}

// Each weight's search is asked for a shorter solution than the one before: a dozen boards'
// solutions come out half again as long as their bounds, where the first solution found
// would be twice as long. Searched without a deadline, so that every machine gets the same.
TEST(FiveByFive, SolutionsAverageAtMostOnePointSevenTimesTheirBound) {
    double ratios = 0;
    constexpr unsigned kBoards = 12;
    for (unsigned seed = 1; seed <= kBoards; ++seed) {
        const Cells cells = randomSolvable(5, seed);
        const solver::Solution s = solver::detail::shortFive(cells, {});
        ASSERT_TRUE(solves(cells, s.tiles)) << "seed " << seed;
        // The bound is the divisor below, so zero must stop the test here.
        ASSERT_GT(s.lowerBound, 0);
        ratios += static_cast<double>(s.tiles.size()) / s.lowerBound;
    }
    // The limit holds for the mean, so one board may exceed it if others make up for it: the
    // twelve ratios may add up to 20.4.
    EXPECT_LE(ratios / kBoards, 1.7);
}

TEST(Threads, ConcurrentSolvesGiveTheSameShortestLengths) {
    const std::vector<Published> instances = publishedInstances();
    ASSERT_GE(instances.size(), 4u);
    // Given its full size before the threads start; each thread then writes just its own element,
    // so no lock is needed and nothing is moved in memory.
    std::vector<std::size_t> lengths(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < 4; ++i)
        threads.emplace_back(
            [&, i] { lengths[i] = solver::solve(instances[i].cells, 0ms).tiles.size(); });
    // Joining makes the threads' writes visible here, so the lengths may be read only after it.
    for (auto& t : threads) t.join();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<int>(lengths[i]), instances[i].shortest);
}

TEST(Tables, ReportTheirSizeAndPrepareTwice) {
    EXPECT_GT(solver::tableBytes(4), 1'000'000u);
    EXPECT_GT(solver::tableBytes(5), 1'000'000u);
    EXPECT_LT(solver::tableBytes(4) + solver::tableBytes(5), 26'000'000u);
    solver::prepareTables(4);
    // A repeated call for the same size has to be harmless.
    solver::prepareTables(4);
    solver::prepareTables(5);
}

enum class Streams { OutputAndErrors, OutputOnly };

// Runs tilewarp-solve on `input`; returns its standard output, and its standard error with it
// unless only the output is asked for.
std::string runCli(const std::string& args, const std::string& input, int& status,
                   Streams streams = Streams::OutputAndErrors) {
    // The test cases run in parallel processes: each writes its input to a file of its own.
    const std::string path =
        ::testing::TempDir() + "solver_cli_input-" + std::to_string(::getpid()) + ".txt";
    // The stream is a temporary, closed at the end of this statement, so the input is written out
    // before the program opens it.
    std::ofstream(path) << input;
    // The quotes keep paths with spaces whole, while `args` stays unquoted so that the shell
    // splits it into separate arguments.
    const std::string command = std::string("\"") + TILEWARP_SOLVE_EXE + "\" " + args + " < \"" +
                                path + "\" " +
                                (streams == Streams::OutputOnly ? "2>/dev/null" : "2>&1");
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
    // pclose waits for the program and returns a wait status, not the plain exit code, so callers
    // compare it with 0 and nothing else.
    status = pclose(pipe);
    std::remove(path.c_str());
    return out;
}

TEST(Cli, ReportsABadLineByNumberAndSolvesTheNext) {
    int status = 0;
    const std::string out = runCli("--budget 500",
                                   "# a comment\n"
                                   "\n"
                                   "1 2 3 4 5 6 7 8 9 10 11 12 13 14 0 15\n"
                                   "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 15\n"
                                   "2 1 3 4 5 6 7 8 9 10 11 12 13 14 15 0\n"
                                   "1 2 x\n"
                                   "1 2 3 4 5 6 7 8 9 10 11 12 13 14 0 99999999999999999999\n"
                                   "1 2 3 4 5 6 7 8 9 10 11 12 0 13 14 15\n",
                                   status);
    EXPECT_NE(out.find("1 optimal "), std::string::npos) << out;
    EXPECT_NE(out.find("line 4: not a permutation of 0..15"), std::string::npos) << out;
    EXPECT_NE(out.find("line 5: not solvable"), std::string::npos) << out;
    EXPECT_NE(out.find("line 6: "), std::string::npos) << out;
    // The 20-digit number exceeds 64 bits and must be refused, not wrapped or cut to some tile.
    EXPECT_NE(out.find("line 7: not a list of numbers"), std::string::npos) << out;
    EXPECT_NE(out.find("3 optimal "), std::string::npos) << out;
    const auto last = out.rfind("3 optimal ");
    ASSERT_NE(last, std::string::npos);
    // Reads on from the last match: the length, the word "optimal", the milliseconds, then the
    // tiles to move.
    std::istringstream tail(out.substr(last));
    int length = 0, ms = 0, a = 0, b = 0, c = 0;
    std::string word;
    tail >> length >> word >> ms >> a >> b >> c;
    // The blank starts at the left of the bottom row, so 13, 14 and 15 slide left in turn; no
    // other three moves solve it.
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({13, 14, 15}));
    // Bad lines make the exit status non-zero even though the lines after them were solved.
    EXPECT_NE(status, 0);
}

TEST(Cli, RejectsABadBudgetWithItsUsage) {
    // In turn: a missing value, a negative one, a word, an unknown option and a number too large
    // to hold.
    for (const char* args : {"--budget", "--budget -5", "--budget soon", "--frobnicate",
                             "--budget 99999999999999999999"}) {
        int status = 0;
        const std::string out = runCli(args, "", status);
        EXPECT_NE(out.find("usage: tilewarp-solve"), std::string::npos) << args;
        EXPECT_NE(status, 0) << args;
    }
}

// A file written on Windows: every line ends in CR LF, blank ones too.
TEST(Cli, ReadsLinesThatEndInCarriageReturnAndLineFeed) {
    int status = 0;
    const std::string out = runCli("--budget 500",
                                   "# written on Windows\r\n"
                                   "\r\n"
                                   "1 2 3 4 5 6 7 8 9 10 11 12 13 14 0 15\r\n"
                                   " \t\r\n"
                                   "1 2 3 4 5 6 7 8 9 10 11 12 13 0 14 15\r\n",
                                   status);
    // Error reports begin with "line ", so its absence shows that neither a bare CR nor one after
    // the last number was taken for bad input.
    EXPECT_EQ(out.find("line "), std::string::npos) << out;
    EXPECT_NE(out.find("1 optimal "), std::string::npos) << out;
    EXPECT_NE(out.find("2 optimal "), std::string::npos) << out;
    EXPECT_EQ(status, 0) << out;
}

TEST(Cli, PrintsItsUsageOnStandardOutputWhenAskedForHelp) {
    for (const char* args : {"--help", "-h"}) {
        int status = 0;
        // Standard error is thrown away here, so a usage text printed there would come back empty
        // and fail the next check.
        const std::string out = runCli(args, "", status, Streams::OutputOnly);
        // rfind from position 0 can match only at the very start, so the usage must be the first
        // thing printed.
        EXPECT_EQ(out.rfind("usage: tilewarp-solve", 0), 0u) << args << ": " << out;
        EXPECT_EQ(status, 0) << args;
    }
}

}  // namespace
