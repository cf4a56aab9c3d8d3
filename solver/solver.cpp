// solve() and checkArrangement(): the strategy for each board size within the budget.
#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "solver/search.h"

namespace solver {

namespace {

using detail::Clock;
using detail::StopRule;

// Nodes a weighted search may keep (about 100 bytes each).
constexpr std::size_t kMaxNodes = 1'500'000;
// The work of a 5 x 5 solve: the weights tried in turn, each asked for a shorter solution
// than the best yet, and the expansions they share, which end a solve in well under
// kFiveLimit here. The limit then only stops a solve on a much slower or busier machine.
constexpr std::array kFiveWeights{3.0, 2.0, 1.6, 1.4, 1.3, 1.2, 1.1};
constexpr std::size_t kFiveExpansions = 150'000;
// The 4 x 4 stand-in when the budget ran out: its 20 ms are rarely all used.
constexpr std::size_t kQuickExpansions = 100'000;
// The bound of a weighted search that takes a solution of any length.
constexpr int kAnyLength = std::numeric_limits<int>::max();

bool isSolvable(const std::vector<int>& cells, int n) {
    int inversions = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            if (cells[i] && cells[j] && cells[i] > cells[j]) ++inversions;
    const int blankRowFromBottom =
        n - static_cast<int>(std::find(cells.begin(), cells.end(), 0) - cells.begin()) / n;
    // Odd width: inversions even. Even width: inversions + blank row (from the bottom, 1-based)
    // odd, as for the goal (no inversions, blank on row 1).
    if (n % 2 == 1) return inversions % 2 == 0;
    return (inversions + blankRowFromBottom) % 2 == 1;
}

StopRule stopRule(Clock::time_point start, std::chrono::milliseconds budget,
                  const std::atomic<bool>* cancel) {
    StopRule rule;
    rule.cancel = cancel;
    if (budget.count() > 0) rule.deadline = start + budget;
    return rule;
}

// A suboptimal solution in little time: weighted A*, else the staged placement.
std::vector<int> quickSolution(const std::vector<int>& cells, const std::atomic<bool>* cancel) {
    StopRule rule;
    rule.cancel = cancel;
    rule.deadline = Clock::now() + std::chrono::milliseconds{20};
    if (!rule.cancelled()) {
        std::size_t expansions = kQuickExpansions;
        detail::SearchResult r =
            detail::weightedSearch(cells, 2.0, 1000, 200'000, rule, expansions);
        if (r.found) return r.tiles;
    }
    return detail::stagedSolve(cells);
}

Solution solveFour(const std::vector<int>& cells, Clock::time_point start,
                   std::chrono::milliseconds budget, const std::atomic<bool>* cancel) {
    Solution s;
    s.lowerBound = detail::lowerBound(cells);
    detail::SearchResult r = detail::shortestFour(cells, stopRule(start, budget, cancel));
    if (r.found) {
        s.tiles = std::move(r.tiles);
        s.optimal = true;
    } else {
        s.tiles = quickSolution(cells, cancel);
        s.optimal = static_cast<int>(s.tiles.size()) == s.lowerBound;
    }
    return s;
}

Solution solveFive(const std::vector<int>& cells, Clock::time_point start,
                   std::chrono::milliseconds budget, const std::atomic<bool>* cancel) {
    StopRule rule;
    rule.cancel = cancel;
    rule.deadline = detail::fiveDeadline(start, budget);
    return detail::shortFive(cells, rule);
}

}  // namespace

namespace detail {

Clock::time_point fiveDeadline(Clock::time_point start, std::chrono::milliseconds budget) {
    return start + (budget.count() > 0 ? std::min(budget, kFiveLimit) : kFiveLimit);
}

// Weighted A* with falling weights, each run asked for a shorter solution than the best yet.
Solution shortFive(const std::vector<int>& cells, const StopRule& rule) {
    Solution s;
    s.lowerBound = lowerBound(cells);
    std::optional<int> best;  // the length of the shortest solution yet
    std::size_t expansions = kFiveExpansions;
    for (double weight : kFiveWeights) {
        if (rule.due() || best == s.lowerBound || expansions == 0) break;
        SearchResult r =
            weightedSearch(cells, weight, best.value_or(kAnyLength), kMaxNodes, rule, expansions);
        if (r.found) {
            s.tiles = std::move(r.tiles);
            best = static_cast<int>(s.tiles.size());
        }
    }
    if (!best) s.tiles = stagedSolve(cells);
    s.optimal = static_cast<int>(s.tiles.size()) == s.lowerBound;
    return s;
}

}  // namespace detail

ArrangementError checkArrangement(const std::vector<int>& cells) {
    if (cells.size() != 16 && cells.size() != 25) return ArrangementError::WrongCount;
    std::vector<bool> seen(cells.size(), false);
    for (int v : cells) {
        if (v < 0 || v >= static_cast<int>(cells.size()) || seen[v])
            return ArrangementError::NotAPermutation;
        seen[v] = true;
    }
    return isSolvable(cells, cells.size() == 16 ? 4 : 5) ? ArrangementError::None
                                                         : ArrangementError::Unsolvable;
}

Solution solve(const std::vector<int>& cells, std::chrono::milliseconds budget,
               const std::atomic<bool>* cancel) {
    const auto start = Clock::now();
    return cells.size() == 16 ? solveFour(cells, start, budget, cancel)
                              : solveFive(cells, start, budget, cancel);
}

}  // namespace solver
