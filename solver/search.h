// The searches behind solve(): internal to the solver library.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <vector>

#include "solver/solver.h"

namespace solver::detail {

using Clock = std::chrono::steady_clock;

// When a search must give up: a deadline (or none) and a caller's cancel flag (or none).
struct StopRule {
    std::optional<Clock::time_point> deadline;
    const std::atomic<bool>* cancel = nullptr;

    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
    bool due() const { return cancelled() || (deadline && Clock::now() >= *deadline); }
};

struct SearchResult {
    std::vector<int> tiles;
    bool found = false;
};

// Iterative-deepening A* on the 4 x 4 board: a shortest solution, unless stopped first.
SearchResult shortestFour(const std::vector<int>& cells, const StopRule& stop);

// The bound of the start arrangement (4 or 5 from the count of cells).
int lowerBound(const std::vector<int>& cells);

// Weighted A*: f = g + weight * h, solutions no longer than `shorterThan - 1` moves, at most
// `maxNodes` nodes kept, at most `expansionsLeft` nodes expanded (counted down). A count
// rather than a clock, so the same arrangement gets the same answer on any machine.
SearchResult weightedSearch(const std::vector<int>& cells, double weight, int shorterThan,
                            std::size_t maxNodes, const StopRule& stop,
                            std::size_t& expansionsLeft);

// A 5 x 5 search stops by this limit at the latest: its answer is on the screen quickly
// whatever the budget.
inline constexpr std::chrono::milliseconds kFiveLimit{150};

// When a 5 x 5 search started at `start` with `budget` (0: none) stops at the latest.
Clock::time_point fiveDeadline(Clock::time_point start, std::chrono::milliseconds budget);

// A short 5 x 5 solution: weighted searches with falling weights, each asked for a shorter
// solution than the best yet, within a count of expansions they share and the stop rule.
// Without a deadline the answer depends on the arrangement alone.
Solution shortFive(const std::vector<int>& cells, const StopRule& stop);

// Places the tiles a few at a time, row and column by row and column, each group by a small
// breadth-first search: always succeeds in a few milliseconds, though the solution is long.
std::vector<int> stagedSolve(const std::vector<int>& cells);

}  // namespace solver::detail
