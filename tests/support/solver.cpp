// A sliding-puzzle solver for tests: weighted A* over Manhattan distances, which finds a
// solution of the game's start arrangements in milliseconds.
#include "support/solver.h"

#include <cstdlib>
#include <queue>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace testing_support {

namespace {

using Cells = std::vector<int>;

// Sums the Manhattan distances of the tiles from home. Tile k belongs on cell k, so with n = 4
// tile 5 on cell 0 adds 1 + 1 = 2. The blank is skipped, so the sum is 0 exactly when the board is
// solved.
int distanceHome(const Cells& cells, int n) {
    int sum = 0;
    for (int i = 0; i < n * n; ++i) {
        if (cells[i] < 0) continue;
        sum += std::abs(i % n - cells[i] % n) + std::abs(i / n - cells[i] / n);
    }
    return sum;
}

std::string keyOf(const Cells& cells) { return std::string(cells.begin(), cells.end()); }

struct Node {
    int priority;
    int cost;
    Cells cells;
    // priority_queue puts its largest element on top; the reversed comparison makes that the node
    // with the lowest priority.
    bool operator<(const Node& other) const { return priority > other.priority; }
};

}  // namespace

std::vector<int> solvingClicks(const std::vector<int>& start, int n) {
    struct Step {
        std::string parent;
        int tile;
    };
    std::unordered_map<std::string, Step> cameFrom;
    std::priority_queue<Node> open;
    // The start's tile of -1 ends the walk back from the solution.
    cameFrom[keyOf(start)] = {"", -1};
    // Weighting the distance by 3 favours boards near home over short paths, which speeds the
    // search but gives up shortest solutions.
    open.push({3 * distanceHome(start, n), 0, start});
    while (!open.empty()) {
        Node node = open.top();
        open.pop();
        const std::string key = keyOf(node.cells);
        if (distanceHome(node.cells, n) == 0) {
            std::vector<int> clicks;
            for (std::string at = key; cameFrom[at].tile >= 0; at = cameFrom[at].parent)
                clicks.insert(clicks.begin(), cameFrom[at].tile);
            return clicks;
        }
        int blank = 0;
        while (node.cells[blank] >= 0) ++blank;
        const int moves[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& move : moves) {
            const int column = blank % n + move[0];
            const int row = blank / n + move[1];
            if (column < 0 || column >= n || row < 0 || row >= n) continue;
            Cells next = node.cells;
            const int tile = next[row * n + column];
            std::swap(next[blank], next[row * n + column]);
            const std::string nextKey = keyOf(next);
            // A board keeps the first parent that reached it, even if a shorter way turns up
            // later.
            if (cameFrom.count(nextKey)) continue;
            cameFrom[nextKey] = {key, tile};
            open.push({node.cost + 1 + 3 * distanceHome(next, n), node.cost + 1, next});
        }
        // Bounds memory and time; an unsolvable start ends in the exception below.
        if (cameFrom.size() > 5'000'000) break;
    }
    throw std::runtime_error("no solution found");
}

}  // namespace testing_support
