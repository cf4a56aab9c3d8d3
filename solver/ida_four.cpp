// The shortest 4 x 4 solution: IDA* over additive pattern tables read four ways.
//
// Why this method: iterative deepening needs no memory beyond the path, and its speed is
// all in the bound. The bound is the largest of four additive 6-6-3 pattern bounds (two
// partitions, each read on the board and on its transpose), each Manhattan distance plus
// 2 x the tables' stored excess. The tables are 4 x 2,882,880 + 2 x 1,680 bytes
// (11.5 MB, nibbles); they come from a build-time search and are assembled into the binary.
//
// The search is compute-bound, so the inner loop is written for this one board: the four
// directions and four reading ways are unrolled at compile time, a move changes one pattern
// index per reading way by a step looked up for the tile plus, on a move across rows of the
// read board, corrections for the three cells passed (also looked up), and each child's four
// entries are asked for together so the cache misses overlap. Children go smallest bound
// first, so the last iteration tends to meet the goal early. A small automaton over the
// blank's path (solver/duplicate_paths.h) cuts paths with a shorter or earlier twin, which
// takes about 40 % off the nodes of a hard search.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "solver/duplicate_paths.h"
#include "solver/heuristic.h"
#include "solver/search.h"

namespace solver::detail {

namespace {

using Geo = Geometry<4>;
using H = Heuristic<4>;
constexpr int kWays = H::kLookups;  // reading ways 0 and 2 plain, 1 and 3 transposed
constexpr int kPatterns = H::kPatterns;

enum Direction { kUp, kLeft, kRight, kDown };  // where the moving tile comes from

constexpr int offsetOf(Direction d) {
    return d == kUp ? -4 : d == kLeft ? -1 : d == kRight ? 1 : 4;
}
constexpr bool isVertical(Direction d) { return d == kUp || d == kDown; }

// What a move needs from the tables, gathered once so the inner loop only indexes arrays.
struct MoveTables {
    std::array<std::array<std::uint8_t, 16>, kWays> slot{};  // [way][tile]
    std::array<std::array<const std::uint8_t*, kPatterns>, kWays> table{};
    std::array<std::array<std::int32_t, 16>, kWays> weight{};  // of the tile's index digit
    // passing[way][tile][other]: the index change when `tile` moves forward in the read
    // board's reading order past `other`: 0 unless both are in one pattern.
    std::array<std::array<std::array<std::int32_t, 16>, 16>, kWays> passing{};
    // transposedPassed[from][d]: the real cells a row move of the transposed board passes.
    std::array<std::array<std::array<std::uint8_t, 3>, 4>, 16> transposedPassed{};
    // manhattan[d][tile][to]: the change of the tile's distance when it moves into `to`.
    std::array<std::array<std::array<std::int8_t, 16>, 16>, 4> manhattan{};

    static const MoveTables& instance() {
        static const MoveTables t;
        return t;
    }

private:
    MoveTables() {
        const H& h = H::instance();
        for (int w = 0; w < kWays; ++w) {
            const auto& lk = h.lookup(w);
            // The unrolled loop takes ways 1 and 3 as the transposed ones.
            for (int s = 0; s < kPatterns; ++s) {
                table[w][s] = lk.slots[s].table;
                if (lk.slots[s].transposed != (w % 2 == 1)) std::abort();
            }
            for (int tile = 1; tile < 16; ++tile) {
                const int s = lk.slotOfTile[tile];
                slot[w][tile] = static_cast<std::uint8_t>(s);
                weight[w][tile] =
                    static_cast<std::int32_t>(lk.slots[s].weight[lk.orderOfTile[tile]]);
            }
            for (int tile = 1; tile < 16; ++tile)
                for (int other = 1; other < 16; ++other) {
                    if (other == tile || slot[w][other] != slot[w][tile]) continue;
                    const bool earlier = lk.orderOfTile[other] < lk.orderOfTile[tile];
                    passing[w][tile][other] = earlier ? -weight[w][tile] : weight[w][other];
                }
        }
        for (int from = 0; from < 16; ++from)
            for (Direction d : {kUp, kLeft, kRight, kDown}) {
                const int to = from - offsetOf(d);
                if (to < 0 || to >= 16 || (!isVertical(d) && to / 4 != from / 4)) continue;
                const int a = Geo::transposeCell(from);
                const int b = Geo::transposeCell(to);
                int n = 0;
                for (int x = std::min(a, b) + 1; x < std::max(a, b); ++x)
                    transposedPassed[from][d][n++] =
                        static_cast<std::uint8_t>(Geo::transposeCell(x));
                for (int tile = 1; tile < 16; ++tile)
                    manhattan[d][tile][to] = static_cast<std::int8_t>(Geo::kManhattan[tile][to] -
                                                                      Geo::kManhattan[tile][from]);
            }
    }
};

// The parts of the bound, copied whole into each child (it is small) so going back up
// restores nothing.
struct Bound {
    std::array<std::array<std::uint32_t, kPatterns>, kWays> index;
    std::array<std::array<std::uint8_t, kPatterns>, kWays> excess;
    std::array<int, kWays> sum;
    int manhattan;
};

struct Child {
    std::int32_t path;  // the duplicate-path automaton's state after the move
    int from;
    int tile;
    int manhattan;
    int bound;
    std::array<std::uint32_t, kWays> index;
    std::array<std::uint8_t, kWays> excess;
};

class FourSearch {
public:
    FourSearch(const std::vector<int>& cells, const StopRule& stop)
        : t_(MoveTables::instance()), paths_(DuplicatePaths::instance()), stop_(stop) {
        std::uint8_t pos[16];
        for (int c = 0; c < 16; ++c) {
            board_[c] = static_cast<std::uint8_t>(cells[c]);
            pos[cells[c]] = static_cast<std::uint8_t>(c);
        }
        blank_ = pos[0];
        const H::Value v = H::instance().evaluate(pos);
        bound_.manhattan = v.manhattan;
        for (int w = 0; w < kWays; ++w) {
            bound_.sum[w] = v.sum[w];
            for (int s = 0; s < kPatterns; ++s) {
                bound_.index[w][s] = v.index[w][s];
                bound_.excess[w][s] = v.excess[w][s];
            }
        }
    }

    SearchResult run() {
        SearchResult result;
        const auto& sum = bound_.sum;
        const int start =
            bound_.manhattan + 2 * std::max(std::max(sum[0], sum[1]), std::max(sum[2], sum[3]));
        for (limit_ = start;; limit_ += 2) {
            if (dfs(0, paths_.start(blank_))) {
                result.tiles.assign(path_, path_ + depth_);
                result.found = true;
                return result;
            }
            if (stopped_) return result;
        }
    }

private:
    // The child's index in reading way W, its entry asked for from memory.
    template <int W, Direction D>
    void indexChild(Child& c) const {
        constexpr bool transposed = W % 2 == 1;
        // A move across rows of the read board passes three cells in its reading order.
        constexpr bool acrossRows = isVertical(D) != transposed;
        constexpr int offset = offsetOf(D);
        // The tile moves by -offset on the real board, by this much on the read one.
        constexpr int readStep = transposed ? (isVertical(D) ? -offset / 4 : -offset * 4) : -offset;
        const int s = t_.slot[W][c.tile];
        auto index =
            static_cast<std::int32_t>(bound_.index[W][s]) + readStep * t_.weight[W][c.tile];
        if constexpr (acrossRows) {
            const auto& passing = t_.passing[W][c.tile];
            std::int32_t passed;
            if constexpr (transposed) {
                const auto& cells = t_.transposedPassed[c.from][D];
                passed = passing[board_[cells[0]]] + passing[board_[cells[1]]] +
                         passing[board_[cells[2]]];
            } else {
                const int low = offset < 0 ? c.from : blank_;  // the upper of the two cells
                passed =
                    passing[board_[low + 1]] + passing[board_[low + 2]] + passing[board_[low + 3]];
            }
            index += readStep > 0 ? passed : -passed;
        }
        c.index[W] = static_cast<std::uint32_t>(index);
        __builtin_prefetch(t_.table[W][s] + (c.index[W] >> 1));
    }

    template <int W>
    int readChild(Child& c) const {
        const int s = t_.slot[W][c.tile];
        c.excess[W] = static_cast<std::uint8_t>(pdb::nibbleAt(t_.table[W][s], c.index[W]));
        return bound_.sum[W] - bound_.excess[W][s] + c.excess[W];
    }

    // Adds the child whose tile comes from direction D when the bound allows it.
    template <Direction D>
    void addChild(Child* child, int& count, int limit, std::int32_t path) const {
        Child& c = child[count];
        c.path = paths_.next(path, D);
        if (c.path == DuplicatePaths::kForbidden) return;
        c.from = blank_ + offsetOf(D);
        c.tile = board_[c.from];
        c.manhattan = bound_.manhattan + t_.manhattan[D][c.tile][blank_];
        if (c.manhattan > limit) return;
        indexChild<0, D>(c);
        indexChild<1, D>(c);
        indexChild<2, D>(c);
        indexChild<3, D>(c);
        ++count;
    }

    bool dfs(int g, std::int32_t path) {
        if (bound_.manhattan == 0) {
            depth_ = g;
            return true;
        }
        if ((++nodes_ & 0xFFF) == 0 && stop_.due()) {
            stopped_ = true;
            return false;
        }
        const int limit = limit_ - g - 1;
        Child child[4];
        int count = 0;
        // The automaton also knows the board's edges: a move off it is forbidden.
        addChild<kUp>(child, count, limit, path);
        addChild<kLeft>(child, count, limit, path);
        addChild<kRight>(child, count, limit, path);
        addChild<kDown>(child, count, limit, path);
        int order[4];
        int kept = 0;
        for (int k = 0; k < count; ++k) {
            Child& c = child[k];
            // One way over the limit prunes the child: the others are not read then.
            const int room = (limit - c.manhattan) / 2;
            int best = readChild<0>(c);
            if (best > room) continue;
            best = std::max(best, readChild<1>(c));
            if (best > room) continue;
            best = std::max(best, readChild<2>(c));
            if (best > room) continue;
            best = std::max(best, readChild<3>(c));
            if (best > room) continue;
            c.bound = c.manhattan + 2 * best;
            // Smallest bound first: in the last iteration the goal is more often that way.
            int j = kept++;
            for (; j > 0 && child[order[j - 1]].bound > c.bound; --j) order[j] = order[j - 1];
            order[j] = k;
        }
        for (int k = 0; k < kept; ++k) {
            if (descend(g, child[order[k]])) return true;
            if (stopped_) return false;
        }
        return false;
    }

    template <int W>
    void apply(const Child& c) {
        const int s = t_.slot[W][c.tile];
        bound_.sum[W] += c.excess[W] - bound_.excess[W][s];
        bound_.index[W][s] = c.index[W];
        bound_.excess[W][s] = c.excess[W];
    }

    // Slides the child's tile into the blank and searches on, then slides it back unless the
    // goal was found below.
    bool descend(int g, const Child& c) {
        const int blank = blank_;
        const Bound saved = bound_;
        apply<0>(c);
        apply<1>(c);
        apply<2>(c);
        apply<3>(c);
        bound_.manhattan = c.manhattan;
        board_[blank] = static_cast<std::uint8_t>(c.tile);
        board_[c.from] = 0;
        blank_ = c.from;
        path_[g] = c.tile;
        if (dfs(g + 1, c.path)) return true;
        blank_ = blank;
        board_[c.from] = static_cast<std::uint8_t>(c.tile);
        board_[blank] = 0;
        bound_ = saved;
        return false;
    }

    const MoveTables& t_;
    const DuplicatePaths& paths_;
    const StopRule& stop_;
    std::uint8_t board_[16]{};
    int blank_ = 0;
    Bound bound_{};
    int limit_ = 0;
    int depth_ = 0;
    int path_[256]{};
    unsigned long nodes_ = 0;
    bool stopped_ = false;
};

}  // namespace

SearchResult shortestFour(const std::vector<int>& cells, const StopRule& stop) {
    return FourSearch(cells, stop).run();
}

}  // namespace solver::detail
