// The admissible bound of the searches: Manhattan distance plus the pattern tables' excess.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "solver/patterns.h"
#include "solver/tables.h"

namespace solver::detail {

template <int N>
struct Geometry {
    static constexpr int kCells = N * N;

    static constexpr int transposeCell(int cell) { return (cell % N) * N + cell / N; }
    static constexpr int transposeTile(int tile) { return transposeCell(tile - 1) + 1; }

    static constexpr std::array<std::array<std::uint8_t, kCells>, kCells> manhattanTable() {
        std::array<std::array<std::uint8_t, kCells>, kCells> md{};
        for (int tile = 1; tile < kCells; ++tile)
            for (int cell = 0; cell < kCells; ++cell) {
                const int home = tile - 1;
                const int d = (home / N > cell / N ? home / N - cell / N : cell / N - home / N) +
                              (home % N > cell % N ? home % N - cell % N : cell % N - home % N);
                md[tile][cell] = static_cast<std::uint8_t>(d);
            }
        return md;
    }
    // manhattan[tile][cell]; the blank (0) counts nothing.
    static constexpr auto kManhattan = manhattanTable();

    struct Neighbours {
        std::array<std::array<std::uint8_t, 4>, kCells> cell{};
        std::array<std::uint8_t, kCells> count{};
    };
    static constexpr Neighbours neighbours() {
        Neighbours nb{};
        for (int c = 0; c < kCells; ++c) {
            const int r = c / N;
            const int col = c % N;
            auto add = [&](int to) { nb.cell[c][nb.count[c]++] = static_cast<std::uint8_t>(to); };
            if (r > 0) add(c - N);
            if (col > 0) add(c - 1);
            if (col < N - 1) add(c + 1);
            if (r < N - 1) add(c + N);
        }
        return nb;
    }
    static constexpr Neighbours kNeighbours = neighbours();
};

// One way of reading a partition's tables: on the board itself or on its transpose (the
// mirror in the main diagonal, which keeps the goal). The two give different bounds from the
// same tables, and the larger one counts. Each slot is read on the board or on its transpose
// by itself, so a partition may hold a pattern and its transpose from one table.
template <int N, int Patterns>
struct Lookup {
    struct Slot {
        const std::uint8_t* table;
        int size;
        bool transposed;
        std::array<std::uint8_t, pdb::kMaxPatternTiles> tiles;    // tiles whose cells are read
        std::array<std::uint32_t, pdb::kMaxPatternTiles> weight;  // of each index digit
    };
    std::array<Slot, Patterns> slots{};
    std::array<std::uint8_t, N * N> slotOfTile{};
    std::array<std::uint8_t, N * N> orderOfTile{};  // within its slot

    int mapped(int slot, int cell) const {
        return slots[slot].transposed ? Geometry<N>::transposeCell(cell) : cell;
    }

    // The slot's index once `tile` slides from `from` to `to`, from the index before: a move
    // changes the tile's own digit by the distance moved less the earlier pattern tiles it
    // passes (in index order), and the digit of each later pattern tile it passes by one.
    // Only a move by a whole row passes any cells. `board` is the board before the move.
    std::uint32_t movedIndex(std::uint32_t index, int tile, int from, int to,
                             const std::uint8_t* board) const {
        const int slot = slotOfTile[tile];
        const Slot& s = slots[slot];
        const int order = orderOfTile[tile];
        const int a = mapped(slot, from);
        const int b = mapped(slot, to);
        auto result =
            static_cast<std::int64_t>(index) + static_cast<std::int64_t>(b - a) * s.weight[order];
        if (b - a == 1 || a - b == 1) return static_cast<std::uint32_t>(result);
        const int sign = b > a ? 1 : -1;
        for (int x = std::min(a, b) + 1; x < std::max(a, b); ++x) {
            const int other = board[mapped(slot, x)];
            if (other == 0 || slotOfTile[other] != slot) continue;
            const int j = orderOfTile[other];
            result += j < order ? -sign * static_cast<std::int64_t>(s.weight[order])
                                : sign * static_cast<std::int64_t>(s.weight[j]);
        }
        return static_cast<std::uint32_t>(result);
    }

    std::uint32_t index(int slot, const std::uint8_t* pos) const {
        const Slot& s = slots[slot];
        std::uint8_t cell[pdb::kMaxPatternTiles];
        for (int i = 0; i < s.size; ++i) {
            const int c = pos[s.tiles[i]];
            cell[i] = static_cast<std::uint8_t>(mapped(slot, c));
        }
        return pdb::placementIndex(cell, s.size, N * N);
    }
};

template <int N>
struct HeuristicShape;
template <>
struct HeuristicShape<4> {
    static constexpr int kPatterns = 3;
    static constexpr int kLookups = 4;
};
template <>
struct HeuristicShape<5> {
    static constexpr int kPatterns = 5;
    static constexpr int kLookups = 2;
};

template <int N>
class Heuristic {
public:
    static constexpr int kPatterns = HeuristicShape<N>::kPatterns;
    static constexpr int kLookups = HeuristicShape<N>::kLookups;
    using LookupN = Lookup<N, kPatterns>;

    // The bound's parts for one board; updated one moved tile at a time.
    struct Value {
        int manhattan = 0;
        std::array<std::array<std::uint32_t, kPatterns>, kLookups> index{};
        std::array<std::array<std::uint8_t, kPatterns>, kLookups> excess{};
        std::array<int, kLookups> sum{};
        int bound() const { return manhattan + 2 * *std::max_element(sum.begin(), sum.end()); }
    };

    static const Heuristic& instance() {
        static const Heuristic h;  // thread-safe, built on first use
        return h;
    }

    const LookupN& lookup(int l) const { return lookups_[l]; }

    // pos[tile] is the cell of each tile 1..N*N-1.
    Value evaluate(const std::uint8_t* pos) const {
        Value v;
        for (int tile = 1; tile < N * N; ++tile)
            v.manhattan += Geometry<N>::kManhattan[tile][pos[tile]];
        for (int l = 0; l < kLookups; ++l) {
            v.sum[l] = 0;
            for (int s = 0; s < kPatterns; ++s) {
                v.index[l][s] = lookups_[l].index(s, pos);
                v.excess[l][s] = static_cast<std::uint8_t>(
                    pdb::nibbleAt(lookups_[l].slots[s].table, v.index[l][s]));
                v.sum[l] += v.excess[l][s];
            }
        }
        return v;
    }

    // The value after `tile` slid from `from` to `to`; `board` is the board before.
    void update(Value& v, int tile, int from, int to, const std::uint8_t* board) const {
        v.manhattan += Geometry<N>::kManhattan[tile][to] - Geometry<N>::kManhattan[tile][from];
        for (int l = 0; l < kLookups; ++l) {
            const LookupN& lk = lookups_[l];
            const int s = lk.slotOfTile[tile];
            v.index[l][s] = lk.movedIndex(v.index[l][s], tile, from, to, board);
            const auto e =
                static_cast<std::uint8_t>(pdb::nibbleAt(lk.slots[s].table, v.index[l][s]));
            v.sum[l] += e - v.excess[l][s];
            v.excess[l][s] = e;
        }
    }

private:
    Heuristic() {
        static_assert(partitionsOf().size() * 2 == kLookups);
        int l = 0;
        for (const pdb::Partition& partition : partitionsOf())
            for (bool transposedWay : {false, true}) {
                LookupN& lk = lookups_[l++];
                for (int s = 0; s < kPatterns; ++s) {
                    const pdb::Slot& partSlot = partition.slot[s];
                    const pdb::Pattern& p = pdb::kAllPatterns[partSlot.table];
                    auto& slot = lk.slots[s];
                    slot.table = patternTable(partSlot.table);
                    slot.size = p.size;
                    slot.transposed = partSlot.transposed != transposedWay;
                    for (int i = 0; i < p.size; ++i) {
                        std::uint32_t w = 1;
                        for (int m = i + 1; m < p.size; ++m)
                            w *= static_cast<std::uint32_t>(N * N - m);
                        slot.weight[i] = w;
                    }
                    for (int i = 0; i < p.size; ++i) {
                        // Reading pattern tile t on the transposed board means reading the
                        // tile whose home is t's home transposed, at its transposed cell.
                        const int tile =
                            slot.transposed ? Geometry<N>::transposeTile(p.tiles[i]) : p.tiles[i];
                        slot.tiles[i] = static_cast<std::uint8_t>(tile);
                        lk.slotOfTile[tile] = static_cast<std::uint8_t>(s);
                        lk.orderOfTile[tile] = static_cast<std::uint8_t>(i);
                    }
                }
            }
    }

    static constexpr const auto& partitionsOf() {
        if constexpr (N == 4)
            return pdb::kPartitions4;
        else
            return pdb::kPartitions5;
    }

    std::array<LookupN, kLookups> lookups_{};
};

}  // namespace solver::detail
