// Weighted A* for both board sizes: quick, bounded-quality solutions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <queue>

#include "solver/heuristic.h"
#include "solver/search.h"

namespace solver::detail {

namespace {

// A board packed into two words: 4 x 4 as 16 nibbles, 5 x 5 as 24 five-bit fields (the last
// cell follows from the others).
template <int N>
struct Packing {
    // No field straddles two words: on 5 x 5 twelve five-bit fields take 60 of the 64 bits, so
    // cell 13 sits in the second word at shift 5.
    static constexpr int kBits = N == 4 ? 4 : 5;
    static constexpr int kPerWord = N == 4 ? 16 : 12;
    static constexpr int kStored = N == 4 ? 16 : 24;

    // Replaces whatever the field held. A write to the last cell of 5 x 5 is dropped, since unpack
    // works that tile out.
    static void set(std::uint64_t* key, int cell, int tile) {
        if (cell >= kStored) return;
        const int shift = (cell % kPerWord) * kBits;
        std::uint64_t& word = key[cell / kPerWord];
        word = (word & ~(((std::uint64_t{1} << kBits) - 1) << shift)) |
               (static_cast<std::uint64_t>(tile) << shift);
    }

    static void unpack(const std::uint64_t* key, std::uint8_t* board) {
        int sum = 0;
        for (int c = 0; c < kStored; ++c) {
            const auto v =
                (key[c / kPerWord] >> ((c % kPerWord) * kBits)) & ((std::uint64_t{1} << kBits) - 1);
            board[c] = static_cast<std::uint8_t>(v);
            sum += static_cast<int>(v);
        }
        // Holds only for a full permutation: tiles 0 to 24 add up to 300, so stored fields adding
        // up to 290 leave tile 10 for the last cell.
        if (kStored < N * N)
            board[N * N - 1] = static_cast<std::uint8_t>(N * N * (N * N - 1) / 2 - sum);
    }
};

template <int N>
class WeightedSearch {
    using H = Heuristic<N>;
    using Geo = Geometry<N>;
    using Pack = Packing<N>;
    static constexpr int kCells = N * N;

    struct Node {
        std::uint64_t key[2];
        std::int32_t parent;
        std::uint16_t g;
        std::uint8_t tile;  // the tile slid to get here
        std::uint8_t blank;
        typename H::Value value;
    };

public:
    WeightedSearch(double weight, int shorterThan, std::size_t maxNodes, const StopRule& stop,
                   std::size_t& expansionsLeft)
        : h_(H::instance()),
          weight100_(static_cast<int>(std::lround(weight * 100))),
          shorterThan_(shorterThan),
          // Each expansion keeps at most three new nodes: a table for more is cleared for
          // nothing, and clearing it is much of a short search's time.
          maxNodes_(std::min({maxNodes, std::size_t{(1u << 24) - 1}, 3 * expansionsLeft + 1})),
          stop_(stop),
          expansionsLeft_(expansionsLeft) {
        // A power of two lets insert wrap with a mask, and twice the node limit leaves free slots
        // for its probing to end on. With 1000 expansions left and a larger maxNodes, the limit is
        // 3001 and the capacity 8192.
        std::size_t capacity = 1024;
        while (capacity < 2 * maxNodes_) capacity *= 2;
        slots_.assign(capacity, -1);
        nodes_.reserve(maxNodes_);  // no copies as it grows; pages come in as used
    }

    // Needs a permutation of 0 to N * N - 1, with 0 for the blank. A result without a path means
    // that the queue ran dry or a limit or the stop rule ended the search, not that the board has
    // no solution.
    SearchResult run(const std::vector<int>& cells) {
        Node start{};
        std::uint8_t pos[kCells];
        for (int c = 0; c < kCells; ++c) {
            Pack::set(start.key, c, cells[c]);
            pos[cells[c]] = static_cast<std::uint8_t>(c);
        }
        start.parent = -1;
        start.blank = pos[0];
        start.value = h_.evaluate(pos);
        // expand tests only children for the goal, so a solved start must be caught here.
        if (start.value.manhattan == 0) return SearchResult{{}, true};
        insert(start);
        std::size_t expansions = 0;
        while (!open_.empty() && expansionsLeft_ > 0) {
            --expansionsLeft_;
            // The stop rule is asked once in 256 expansions; a shorter search never asks it.
            if ((++expansions & 0xFF) == 0 && stop_.due()) break;
            const auto index = static_cast<std::int32_t>(open_.top() & 0xFFFFFF);
            open_.pop();
            // A goal ends the search as soon as it is made, without waiting for its turn in the
            // queue.
            if (const int goal = expand(index); goal >= 0) return pathTo(goal);
            if (nodes_.size() >= maxNodes_) break;
        }
        return {};
    }

private:
    // Returns the index of a goal child, or -1.
    int expand(std::int32_t index) {
        // A copy, because insert appends to nodes_ and may move the storage under a reference.
        const Node node = nodes_[index];
        std::uint8_t board[kCells];
        std::uint8_t pos[kCells];
        Pack::unpack(node.key, board);
        for (int c = 0; c < kCells; ++c) pos[board[c]] = static_cast<std::uint8_t>(c);
        const int blank = pos[0];
        // Sliding the same tile back would only rebuild the parent's board. The start has no
        // parent, and -1 matches no cell.
        const int cameFrom = node.parent >= 0 ? nodes_[node.parent].blank : -1;
        const auto& nb = Geo::kNeighbours;
        for (int k = 0; k < nb.count[blank]; ++k) {
            const int from = nb.cell[blank][k];
            if (from == cameFrom) continue;
            const int tile = board[from];
            Node child = node;
            child.parent = index;
            child.g = static_cast<std::uint16_t>(node.g + 1);
            child.tile = static_cast<std::uint8_t>(tile);
            child.blank = static_cast<std::uint8_t>(from);
            h_.update(child.value, tile, from, blank, board);
            // The limit is exclusive: with shorterThan_ at 60, a child at g 20 with bound 40 is
            // dropped. It then takes up no node and no slot.
            if (child.g + child.value.bound() >= shorterThan_) continue;
            Pack::set(child.key, blank, tile);
            Pack::set(child.key, from, 0);
            const int added = insert(child);
            if (added >= 0 && child.value.manhattan == 0) return added;
        }
        return -1;
    }

    static std::size_t hashOf(const std::uint64_t* key) {
        std::uint64_t x = key[0] * 0x9E3779B97F4A7C15ull ^ (key[1] + 0x632BE59BD9B4E019ull);
        x ^= x >> 29;
        x *= 0xBF58476D1CE4E5B9ull;
        return static_cast<std::size_t>(x ^ (x >> 32));
    }

    // Adds a node not seen before and queues it; returns its index, or -1 for a repeat.
    int insert(const Node& n) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hashOf(n.key) & mask;; i = (i + 1) & mask) {
            const std::int32_t at = slots_[i];
            if (at < 0) {
                slots_[i] = static_cast<std::int32_t>(nodes_.size());
                break;
            }
            // The first node for a board stands, even if this path to it is shorter; nothing is
            // reopened.
            if (nodes_[at].key[0] == n.key[0] && nodes_[at].key[1] == n.key[1]) return -1;
        }
        const auto index = static_cast<std::uint64_t>(nodes_.size());
        nodes_.push_back(n);
        // The smallest word leaves the queue first, so nodes sort by f, then h, then age. With
        // weight 1.5, g 10 and h 20, f is 1000 + 3000 = 4000. The index has 24 bits, which is why
        // the constructor caps maxNodes_.
        const int h = n.value.bound();
        const auto f = static_cast<std::uint64_t>(100 * n.g + weight100_ * h);
        open_.push(f << 40 | static_cast<std::uint64_t>(h) << 24 | index);
        return static_cast<int>(index);
    }

    // The start's tile is no move, so the walk stops at the node without a parent.
    SearchResult pathTo(int goal) const {
        SearchResult r;
        for (int i = goal; nodes_[i].parent >= 0; i = nodes_[i].parent)
            r.tiles.push_back(nodes_[i].tile);
        std::reverse(r.tiles.begin(), r.tiles.end());
        r.found = true;
        return r;
    }

    const H& h_;
    int weight100_;
    int shorterThan_;
    std::size_t maxNodes_;
    const StopRule& stop_;
    std::size_t& expansionsLeft_;
    std::vector<Node> nodes_;
    std::vector<std::int32_t> slots_;
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> open_;
};

template <int N>
int boundOf(const std::vector<int>& cells) {
    std::uint8_t pos[N * N];
    for (int c = 0; c < N * N; ++c) pos[cells[c]] = static_cast<std::uint8_t>(c);
    return Heuristic<N>::instance().evaluate(pos).bound();
}

}  // namespace

// Any size but 16 is taken for 5 x 5, so the vector must hold 16 or 25 cells.
int lowerBound(const std::vector<int>& cells) {
    return cells.size() == 16 ? boundOf<4>(cells) : boundOf<5>(cells);
}

// expansionsLeft is counted down in place, so searches given the same counter share one budget.
SearchResult weightedSearch(const std::vector<int>& cells, double weight, int shorterThan,
                            std::size_t maxNodes, const StopRule& stop,
                            std::size_t& expansionsLeft) {
    if (cells.size() == 16)
        return WeightedSearch<4>(weight, shorterThan, maxNodes, stop, expansionsLeft).run(cells);
    return WeightedSearch<5>(weight, shorterThan, maxNodes, stop, expansionsLeft).run(cells);
}

}  // namespace solver::detail
