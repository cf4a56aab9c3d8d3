// The sliding-puzzle solver: shortest 4 x 4 solutions, short 5 x 5 ones, within a time budget.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <vector>

namespace solver {

// An arrangement lists the n * n cells in reading order: tile numbers 1 to n * n - 1, 0 for
// the blank. The goal is 1 to n * n - 1 in reading order with the blank bottom-right.
// n is 4 or 5, told by the count of cells (16 or 25).
enum class ArrangementError { None, WrongCount, NotAPermutation, Unsolvable };

ArrangementError checkArrangement(const std::vector<int>& cells);

struct Solution {
    std::vector<int> tiles;  // the tile numbers to slide, in order
    bool optimal = false;    // proven shortest
    int lowerBound = 0;      // the heuristic's bound of the start
};

// A whole hint, the first one's table loading included, should be on screen within a second.
constexpr std::chrono::milliseconds kHintBudget{750};

// Precondition: checkArrangement(cells) == ArrangementError::None. Safe to call from any
// thread, concurrently. A budget of 0 means no limit for 4 x 4 boards; 5 x 5 searches stop by
// themselves after about 150 ms in any case. Always returns legal moves that end solved; when
// the budget runs out or `cancel` turns true first, the moves may be longer than the shortest
// (optimal is false then).
Solution solve(const std::vector<int>& cells, std::chrono::milliseconds budget,
               const std::atomic<bool>* cancel = nullptr);

// Loads the tables of one board size (4 or 5) now rather than at the first solve, e.g. on a
// worker thread at a quiet moment. Idempotent and thread-safe.
void prepareTables(int n);

// The bytes the tables of one board size take once loaded.
std::size_t tableBytes(int n);

}  // namespace solver
