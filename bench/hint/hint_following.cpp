// Benchmark: a player who follows every hint, from hard arrangements to the solved board.
// Prints the moves it took against the shortest, and the seconds; asserts nothing.
//
//     tilewarp-hint-follow [ARRANGEMENT ...]
//
// Each arrangement is one argument of 16 or 25 numbers (0 for the blank), the shortest length
// after a colon if known, e.g. "0 12 9 13 15 11 10 14 3 7 2 5 4 8 6 1:80"; without arguments,
// the two 4 x 4 arrangements that lie 80 moves from home named below.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/assistant.h"
#include "rules/board.h"

namespace {

struct Start {
    std::vector<int> cells;
    int shortest = 0;
};

// Two of the arrangements farthest from home, 80 moves (no 4 x 4 arrangement lies farther):
// the second is the first mirrored on the board's diagonal, its tiles renamed to match, so its
// distance is the same. tilewarp-solve --budget 0 proves both in about 20 s each.
const std::vector<Start> kFarthest{
    {{0, 12, 9, 13, 15, 11, 10, 14, 3, 7, 2, 5, 4, 8, 6, 1}, 80},
    {{0, 12, 9, 13, 15, 11, 10, 14, 3, 7, 5, 6, 4, 8, 2, 1}, 80},
};

bool parse(const std::string& text, Start& start) {
    const auto colon = text.find(':');
    std::istringstream cells(text.substr(0, colon));
    for (int v; cells >> v;) start.cells.push_back(v);
    if (colon != std::string::npos) start.shortest = std::stoi(text.substr(colon + 1));
    return start.cells.size() == 16 || start.cells.size() == 25;
}

// Follows the hints until the board is solved; returns the moves, or -1 when a hint fails.
int followHints(const std::vector<int>& cells) {
    const std::optional<rules::Board> start = rules::Board::fromArrangement(cells);
    if (!start) return -1;
    rules::Board board = *start;
    int hinted = -1;
    board::Assistant assistant({[&] { return board; },
                                [&](int index, bool inverted) {
                                    if (inverted) hinted = index;
                                },
                                [](int) {},
                                {}});
    int moves = 0;
    while (!board.isSolved() && moves < 500) {
        hinted = -1;
        assistant.hint();
        QElapsedTimer waited;
        waited.start();
        while (hinted < 0 && waited.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (hinted < 0) return -1;
        assistant.stop();
        if (!board.slide(hinted)) return -1;
        ++moves;
        assistant.boardMoved();
    }
    return moves;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<Start> starts;
    for (int i = 1; i < argc; ++i) {
        Start start;
        if (!parse(argv[i], start)) {
            std::fprintf(stderr,
                         "usage: tilewarp-hint-follow [\"16 or 25 numbers[:shortest]\" ...]\n");
            return 2;
        }
        starts.push_back(start);
    }
    if (starts.empty()) starts = kFarthest;
    for (const Start& start : starts) {
        QElapsedTimer timer;
        timer.start();
        const int moves = followHints(start.cells);
        std::string cells;
        for (int v : start.cells) cells += std::to_string(v) + " ";
        const std::string shortest = start.shortest > 0 ? std::to_string(start.shortest) : "?";
        std::printf("%-40s shortest %3s  followed %3d moves  %5.1f s\n", cells.c_str(),
                    shortest.c_str(), moves, static_cast<double>(timer.elapsed()) / 1000.0);
    }
    return 0;
}
