// The solver's benchmark: times random and start arrangements of both sizes on one thread.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "rules/scramble.h"
#include "solver/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

// The game's 4 x 4 start arrangement of a start index: entry k of the start table goes to
// tile (start + k) mod 15; the blank is left bottom-right.
std::vector<int> gameStart(int start) {
    std::vector<int> cells(16, 0);
    for (size_t k = 0; k < rules::kStartTable4x4.size(); ++k) {
        const int tileIndex = (start + static_cast<int>(k)) % rules::kTilesFourByFour;
        const rules::PixelCell at = rules::kStartTable4x4[k];
        // The table holds pixel positions on a grid of 100-pixel cells: x 200, y 100 is row 1,
        // column 2, so cell 6. Both divisions must stay integer ones.
        cells[static_cast<size_t>(at.y / 100 * 4 + at.x / 100)] = tileIndex + 1;
    }
    return cells;
}

// Uniform over solvable arrangements: a random permutation, and when it is unsolvable the
// first two tiles swapped (a one-to-one map between the two halves).
std::vector<int> randomArrangement(int n, std::mt19937& rng) {
    std::vector<int> cells(n * n);
    for (int i = 0; i < n * n; ++i) cells[i] = i;
    std::shuffle(cells.begin(), cells.end(), rng);
    // Swapping two tiles flips the permutation's parity while the blank stays put, which turns an
    // unsolvable board into a solvable one. Searching for 1 and 2 by value keeps the blank, 0, out
    // of the swap.
    if (solver::checkArrangement(cells) == solver::ArrangementError::Unsolvable) {
        auto a = std::find(cells.begin(), cells.end(), 1);
        auto b = std::find(cells.begin(), cells.end(), 2);
        std::iter_swap(a, b);
    }
    return cells;
}

// Resident memory as Linux reports it, in KiB, or 0 where the status file or its entry is missing.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        // Drops the rest of the line, so that the next word read is again a key and not a value.
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

struct Run {
    double ms;
    int length;
    int bound;
    bool optimal;
};

// Only the solve call lies between the two clock readings. The length is the number of tiles
// moved, kept beside the solver's lower bound so that report() can compare them.
Run timeOne(const std::vector<int>& cells, std::chrono::milliseconds budget) {
    const auto start = Clock::now();
    const solver::Solution s = solver::solve(cells, budget);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return {ms, static_cast<int>(s.tiles.size()), s.lowerBound, s.optimal};
}

// Takes the nearest rank of a sorted copy, without interpolating: with 100 values, p = 0.5 gives
// index 50 and p = 0.95 gives 94 (94.55 cut down). The list must not be empty.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// Needs at least one run, since it divides by the count and reads the largest time.
void report(const char* name, const std::vector<Run>& runs) {
    std::vector<double> ms;
    int optimal = 0;
    double ratioSum = 0;
    double ratioMax = 0;
    double lengthSum = 0;
    for (const Run& r : runs) {
        ms.push_back(r.ms);
        optimal += r.optimal;
        // A bound of 0 would divide by zero; such a run counts as a ratio of 1.
        const double ratio = r.bound ? static_cast<double>(r.length) / r.bound : 1.0;
        ratioSum += ratio;
        ratioMax = std::max(ratioMax, ratio);
        lengthSum += r.length;
    }
    const auto count = static_cast<double>(runs.size());
    std::printf("%-22s %3zu solved, %3d optimal | median %7.2f ms, 95th %7.2f ms, max %7.2f ms\n",
                name, runs.size(), optimal, percentile(ms, 0.5), percentile(ms, 0.95),
                *std::max_element(ms.begin(), ms.end()));
    std::printf("%-22s mean length %.1f, length / lower bound: mean %.3f, max %.3f\n", "",
                lengthSum / count, ratioSum / count, ratioMax);
}

// Memory is read just before and just after the load, outside the timed span, so reading the
// status file adds nothing to the milliseconds.
void prepare(int n) {
    const long before = residentKiB();
    const auto start = Clock::now();
    solver::prepareTables(n);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const long after = residentKiB();
    std::printf("%d x %d tables: %.1f MB, loaded in %.1f ms, resident memory +%.1f MB\n", n, n,
                static_cast<double>(solver::tableBytes(n)) / 1e6, ms,
                static_cast<double>(after - before) / 1024.0);
}

}  // namespace

int main() {
    // The fixed seed gives repeated runs of one build the same boards. Both sizes draw from this
    // one generator, so changing the number of 4 x 4 boards also changes the 5 x 5 ones.
    std::mt19937 rng(20240611);
    std::vector<std::vector<int>> four;
    std::vector<std::vector<int>> five;
    for (int i = 0; i < 100; ++i) four.push_back(randomArrangement(4, rng));
    for (int i = 0; i < 100; ++i) five.push_back(randomArrangement(5, rng));

    // Loading the tables before the searches keeps that cost out of the first timed run of each
    // size.
    prepare(4);
    prepare(5);

    // 4 x 4 without a budget: every solution is then proven shortest.
    std::vector<Run> fourRuns;
    for (const auto& cells : four) fourRuns.push_back(timeOne(cells, std::chrono::milliseconds{0}));
    report("4 x 4 random", fourRuns);
    std::vector<Run> startRuns;
    for (int start = 0; start < 15; ++start)
        startRuns.push_back(timeOne(gameStart(start), std::chrono::milliseconds{0}));
    report("4 x 4 game starts", startRuns);
    std::vector<Run> fiveRuns;
    // These searches have the time limit of a hint, so some may end unproven; the optimal count
    // and the ratio to the lower bound show how close they came.
    for (const auto& cells : five) fiveRuns.push_back(timeOne(cells, solver::kHintBudget));
    report("5 x 5 random", fiveRuns);
    return 0;
}
