// Build-time generator of the solver's pattern tables: writes them as one blob file.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "solver/patterns.h"

namespace {

using solver::pdb::Pattern;

// A breadth-first search over the placements of the pattern's tiles. The other tiles are
// alike and their moves are free, so the blank roams its whole region of non-pattern cells at
// no cost: a state is a placement plus the region the blank is in (named by its lowest cell),
// and every step is one pattern tile sliding into an adjacent cell of that region.
template <int N, int K>
class PatternSearch {
public:
    explicit PatternSearch(const Pattern& p) : p_(p) {
        distance_.assign(solver::pdb::placements(kCells, K) * kCells, kUnseen);
    }

    std::vector<std::uint8_t> run() {
        search();
        return compact();
    }

private:
    static constexpr int kCells = N * N;
    static constexpr std::uint8_t kUnseen = 255;
    static constexpr std::uint32_t kAll = (1u << kCells) - 1u;

    static constexpr std::uint32_t columnMask(int col) {
        std::uint32_t m = 0;
        for (int r = 0; r < N; ++r) m |= 1u << (r * N + col);
        return m;
    }

    static std::uint32_t grow(std::uint32_t x) {
        constexpr std::uint32_t notFirst = kAll & ~columnMask(0);
        constexpr std::uint32_t notLast = kAll & ~columnMask(N - 1);
        return (x | ((x << 1) & notFirst) | ((x >> 1) & notLast) | (x << N) | (x >> N)) & kAll;
    }

    static std::uint32_t region(std::uint32_t seed, std::uint32_t free) {
        std::uint32_t r = seed;
        for (;;) {
            const std::uint32_t more = grow(r) & free;
            if (more == r) return r;
            r = more;
        }
    }

    // A state in the queue: the cells of the pattern tiles and the blank region's lowest cell.
    struct State {
        std::uint8_t cell[K];
        std::uint8_t regionCell;
    };

    std::size_t slot(const State& s) const {
        return solver::pdb::placementIndex(s.cell, K, kCells) * static_cast<std::size_t>(kCells) +
               s.regionCell;
    }

    void search() {
        State goal{};
        std::uint32_t occupied = 0;
        for (int i = 0; i < K; ++i) {
            goal.cell[i] = static_cast<std::uint8_t>(p_.tiles[i] - 1);
            occupied |= 1u << goal.cell[i];
        }
        const std::uint32_t blankRegion = region(1u << (kCells - 1), kAll & ~occupied);
        goal.regionCell = static_cast<std::uint8_t>(std::countr_zero(blankRegion));
        std::vector<State> layer{goal};
        std::vector<State> next;
        distance_[slot(goal)] = 0;
        for (std::uint8_t depth = 1; !layer.empty(); ++depth) {
            for (const State& s : layer) expand(s, depth, next);
            layer.swap(next);
            next.clear();
        }
    }

    void expand(const State& s, std::uint8_t depth, std::vector<State>& next) {
        std::uint32_t occupied = 0;
        for (int i = 0; i < K; ++i) occupied |= 1u << s.cell[i];
        const std::uint32_t free = kAll & ~occupied;
        const std::uint32_t blank = region(1u << s.regionCell, free);
        for (int i = 0; i < K; ++i) {
            const std::uint32_t from = 1u << s.cell[i];
            std::uint32_t targets = grow(from) & blank;
            while (targets) {
                const int to = std::countr_zero(targets);
                targets &= targets - 1;
                State moved = s;
                moved.cell[i] = static_cast<std::uint8_t>(to);
                const std::uint32_t movedFree = (free | from) & ~(1u << to);
                moved.regionCell =
                    static_cast<std::uint8_t>(std::countr_zero(region(from, movedFree)));
                std::uint8_t& d = distance_[slot(moved)];
                if (d != kUnseen) continue;
                d = depth;
                next.push_back(moved);
            }
        }
    }

    int manhattan(const std::uint8_t* cell) const {
        int sum = 0;
        for (int i = 0; i < K; ++i) {
            const int home = p_.tiles[i] - 1;
            sum += std::abs(cell[i] / N - home / N) + std::abs(cell[i] % N - home % N);
        }
        return sum;
    }

    // The fewest moves over the blank's regions, stored as halved excess over Manhattan
    // distance. Placements are walked in index order by stepping the cells like an odometer.
    std::vector<std::uint8_t> compact() const {
        const std::size_t count = solver::pdb::placements(kCells, K);
        std::vector<std::uint8_t> packed(solver::pdb::tableBytes(p_), 0);
        for (std::size_t index = 0; index < count; ++index) {
            const std::uint8_t* d = &distance_[index * kCells];
            const std::uint8_t best = *std::min_element(d, d + kCells);
            int excess = 0;
            if (best != kUnseen) {
                State s{};
                unrank(index, s.cell);
                // Clamping keeps the bound admissible should a pattern ever exceed 4 bits.
                excess = std::min((best - manhattan(s.cell)) / 2, 15);
            }
            packed[index / 2] |= static_cast<std::uint8_t>(excess << (index % 2 ? 4 : 0));
        }
        return packed;
    }

    static void unrank(std::size_t index, std::uint8_t* cell) {
        int digit[K];
        for (int i = K - 1; i >= 0; --i) {
            const auto radix = static_cast<std::size_t>(kCells - i);
            digit[i] = static_cast<int>(index % radix);
            index /= radix;
        }
        std::uint32_t used = 0;
        for (int i = 0; i < K; ++i) {
            // The digit-th cell not used yet.
            std::uint32_t freeCells = kAll & ~used;
            for (int k = 0; k < digit[i]; ++k) freeCells &= freeCells - 1;
            cell[i] = static_cast<std::uint8_t>(std::countr_zero(freeCells));
            used |= 1u << cell[i];
        }
    }

    const Pattern& p_;
    std::vector<std::uint8_t> distance_;
};

std::vector<std::uint8_t> generate(const Pattern& p) {
    if (p.n == 4 && p.size == 6) return PatternSearch<4, 6>(p).run();
    if (p.n == 4 && p.size == 3) return PatternSearch<4, 3>(p).run();
    if (p.n == 5 && p.size == 5) return PatternSearch<5, 5>(p).run();
    if (p.n == 5 && p.size == 4) return PatternSearch<5, 4>(p).run();
    std::fprintf(stderr, "no search for a %d-tile pattern on %d x %d\n", p.size, p.n, p.n);
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const auto& patterns = solver::pdb::kAllPatterns;
    std::vector<std::vector<std::uint8_t>> tables(patterns.size());
    std::atomic<std::size_t> nextTable{0};
    // Each search holds up to 160 MB: a few at a time.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w) {
        pool.emplace_back([&] {
            for (std::size_t i = nextTable++; i < patterns.size(); i = nextTable++)
                tables[i] = generate(patterns[i]);
        });
    }
    for (auto& t : pool) t.join();

    std::vector<std::uint8_t> blob(solver::pdb::kBlobBytes, 0);
    for (std::size_t i = 0; i < tables.size(); ++i)
        std::copy(tables[i].begin(), tables[i].end(),
                  blob.begin() + static_cast<long>(solver::pdb::tableOffset(static_cast<int>(i))));
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(blob.data(), 1, blob.size(), out) != blob.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
