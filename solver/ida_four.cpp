// The shortest 4 x 4 solution: IDA* over additive pattern tables read two ways.
//
// Why this method: iterative deepening needs no memory beyond the path, and its speed is
// all in the bound. The bound is the largest of four additive 6-6-3 pattern bounds (two
// partitions, each read on the board and on its transpose), each Manhattan distance plus
// 2 x the tables' stored excess. The tables are 4 x 2,882,880 + 2 x 1,680 bytes
// (11.5 MB, nibbles); they come from a build-time search and are assembled into the binary.
// Per node: one table read per reading way for the moved tile only, tried one way at a time
// so a prune usually costs one read; no allocation, no hashing.
#include <cstdint>

#include "solver/heuristic.h"
#include "solver/search.h"

namespace solver::detail {

namespace {

using Geo = Geometry<4>;
using H = Heuristic<4>;

class FourSearch {
public:
    FourSearch(const std::vector<int>& cells, const StopRule& stop)
        : h_(H::instance()), stop_(stop) {
        for (int c = 0; c < 16; ++c) {
            board_[c] = static_cast<std::uint8_t>(cells[c]);
            pos_[cells[c]] = static_cast<std::uint8_t>(c);
        }
        blank_ = pos_[0];
        value_ = h_.evaluate(pos_);
    }

    SearchResult run() {
        SearchResult result;
        for (bound_ = value_.bound();; bound_ += 2) {
            if (dfs(0, -1)) {
                result.tiles.assign(path_, path_ + depth_);
                result.found = true;
                return result;
            }
            if (stopped_) return result;
        }
    }

private:
    bool dfs(int g, int previousBlank) {
        if (value_.manhattan == 0) {
            depth_ = g;
            return true;
        }
        if ((++nodes_ & 0xFFF) == 0 && stop_.due()) {
            stopped_ = true;
            return false;
        }
        // Every child's table entries are asked for before any is read, so the cache misses
        // overlap instead of coming one after the other.
        const int blank = blank_;
        const int limit = bound_ - g - 1;
        const auto& nb = Geo::kNeighbours;
        Child child[4];
        int children = 0;
        for (int k = 0; k < nb.count[blank]; ++k) {
            const int from = nb.cell[blank][k];
            if (from == previousBlank) continue;
            Child& c = child[children];
            c.from = from;
            c.tile = board_[from];
            c.manhattan =
                value_.manhattan + Geo::kManhattan[c.tile][blank] - Geo::kManhattan[c.tile][from];
            if (c.manhattan > limit) continue;
            for (int l = 0; l < H::kLookups; ++l) {
                const auto& lk = h_.lookup(l);
                c.slot[l] = lk.slotOfTile[c.tile];
                c.index[l] = lk.movedIndex(value_.index[l][c.slot[l]], c.tile, from, blank, board_);
                lk.prefetch(c.slot[l], c.index[l]);
            }
            ++children;
        }
        for (int k = 0; k < children; ++k) {
            if (descend(g, child[k], limit)) return true;
            if (stopped_) return false;
        }
        return false;
    }

    struct Child {
        int from;
        int tile;
        int manhattan;
        int slot[H::kLookups];
        std::uint32_t index[H::kLookups];
    };

    // Slides the tile at `from` into the blank and searches on when the bound allows it,
    // then slides it back unless the goal was found below.
    bool descend(int g, const Child& c, int limit) {
        const int tile = c.tile;
        const int from = c.from;
        const int blank = blank_;
        const int manhattan = c.manhattan;
        std::uint8_t fresh[H::kLookups];
        for (int l = 0; l < H::kLookups; ++l) {
            const int s = c.slot[l];
            fresh[l] =
                static_cast<std::uint8_t>(pdb::nibbleAt(h_.lookup(l).slots[s].table, c.index[l]));
            if (manhattan + 2 * (value_.sum[l] - value_.excess[l][s] + fresh[l]) > limit)
                return false;
        }
        pos_[tile] = static_cast<std::uint8_t>(blank);
        const H::Value saved = value_;
        value_.manhattan = manhattan;
        for (int l = 0; l < H::kLookups; ++l) {
            const int s = c.slot[l];
            value_.index[l][s] = c.index[l];
            value_.sum[l] += fresh[l] - value_.excess[l][s];
            value_.excess[l][s] = fresh[l];
        }
        board_[blank] = static_cast<std::uint8_t>(tile);
        board_[from] = 0;
        blank_ = from;
        path_[g] = tile;
        if (dfs(g + 1, blank)) return true;
        blank_ = blank;
        board_[from] = static_cast<std::uint8_t>(tile);
        board_[blank] = 0;
        pos_[tile] = static_cast<std::uint8_t>(from);
        value_ = saved;
        return false;
    }

private:
    const H& h_;
    const StopRule& stop_;
    std::uint8_t board_[16]{};
    std::uint8_t pos_[16]{};
    int blank_ = 0;
    H::Value value_;
    int bound_ = 0;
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
