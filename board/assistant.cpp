// Hint and Solve, with the solver run on threads of their own.
#include "board/assistant.h"

#include <QMetaObject>
#include <algorithm>
#include <cassert>
#include <utility>

namespace board {

namespace {

// The arrangement after the tile slides into the blank beside it.
std::vector<int> afterSliding(std::vector<int> cells, int tileNumber) {
    const auto tile = std::find(cells.begin(), cells.end(), tileNumber);
    const auto blank = std::find(cells.begin(), cells.end(), 0);
    assert(tile != cells.end() && blank != cells.end());
    std::iter_swap(tile, blank);
    return cells;
}

bool isSolved(const std::vector<int>& cells) {
    for (size_t i = 0; i + 1 < cells.size(); ++i)
        if (cells[i] != static_cast<int>(i) + 1) return false;
    return true;
}

}  // namespace

// One search for the solution of one arrangement, on a thread of its own.
struct Assistant::Search {
    std::vector<int> cells;
    std::atomic<bool> cancel{false};
    std::thread thread;
};

Assistant::Assistant(AssistantBoard board, QObject* parent)
    : QObject(parent), board_(std::move(board)) {
    blinkTimer_.setInterval(kBlinkPhaseMs);
    connect(&blinkTimer_, &QTimer::timeout, this, [this] { blinkStep(); });
    solveTimer_.setSingleShot(true);
    solveTimer_.setInterval(kSolveStepMs);
    connect(&solveTimer_, &QTimer::timeout, this, [this] { solveStep(); });
}

Assistant::~Assistant() {
    for (auto& search : searches_) search->cancel = true;
    // Each search returns promptly once cancelled; its answer, posted to this object, is
    // dropped with it.
    for (auto& search : searches_) search->thread.join();
}

void Assistant::hint() {
    used_ = true;
    if (solving_) return;
    act(Want::Hint);
}

void Assistant::solve() {
    used_ = true;
    if (solving_) return;
    solving_ = true;
    endBlink();
    act(Want::Solve);
}

void Assistant::stop() {
    solving_ = false;
    solveTimer_.stop();
    waiting_ = Want::Nothing;
    endBlink();
}

std::optional<int> Assistant::plannedMove(const std::vector<int>& cells) const {
    const auto at = std::find(planStates_.begin(), planStates_.end(), cells);
    if (at == planStates_.end()) return std::nullopt;
    return planTiles_[static_cast<size_t>(at - planStates_.begin())];
}

void Assistant::act(Want want) {
    const std::vector<int> cells = board_.arrangement();
    if (isSolved(cells)) {
        if (want == Want::Solve) solving_ = false;
        return;
    }
    if (const std::optional<int> tile = plannedMove(cells)) {
        waiting_ = Want::Nothing;
        if (want == Want::Hint) blink(*tile);
        if (want == Want::Solve) solveTimer_.start();
        return;
    }
    waiting_ = want;
    startSearch(cells);
}

void Assistant::startSearch(const std::vector<int>& cells) {
    for (auto& search : searches_) {
        if (search->cells == cells && !search->cancel) return;  // its answer is on its way
        search->cancel = true;                                  // an arrangement of the past
    }
    auto search = std::make_unique<Search>();
    search->cells = cells;
    Search* raw = search.get();
    search->thread = std::thread([this, raw] {
        solver::Solution solution = solver::solve(raw->cells, solver::kHintBudget, &raw->cancel);
        QMetaObject::invokeMethod(
            this, [this, raw, s = std::move(solution)]() mutable { searchFinished(raw, s); },
            Qt::QueuedConnection);
    });
    searches_.push_back(std::move(search));
}

void Assistant::searchFinished(Search* search, solver::Solution solution) {
    const auto it = std::find_if(searches_.begin(), searches_.end(),
                                 [search](const auto& s) { return s.get() == search; });
    if (it == searches_.end()) return;
    search->thread.join();
    const bool current = !search->cancel && search->cells == board_.arrangement();
    if (current) keepPlan(search->cells, solution.tiles);
    searches_.erase(it);
    // An answer for an arrangement that has changed meanwhile is dropped.
    if (!current) return;
    const Want want = std::exchange(waiting_, Want::Nothing);
    if (want != Want::Nothing && (want != Want::Solve || solving_)) act(want);
}

void Assistant::keepPlan(const std::vector<int>& start, const std::vector<int>& tiles) {
    planStates_.clear();
    planTiles_ = tiles;
    std::vector<int> cells = start;
    for (int tile : tiles) {
        planStates_.push_back(cells);
        cells = afterSliding(std::move(cells), tile);
    }
}

void Assistant::blink(int tileNumber) {
    endBlink();
    blinkIndex_ = tileNumber - 1;
    blinkPhase_ = 0;
    board_.showInverted(blinkIndex_, true);
    blinkTimer_.start();
}

void Assistant::blinkStep() {
    if (++blinkPhase_ >= kBlinkPhases) {
        endBlink();
        return;
    }
    board_.showInverted(blinkIndex_, blinkPhase_ % 2 == 0);
}

void Assistant::endBlink() {
    blinkTimer_.stop();
    if (blinkIndex_ >= 0) board_.showInverted(blinkIndex_, false);
    blinkIndex_ = -1;
}

void Assistant::solveStep() {
    if (!solving_) return;
    const std::vector<int> cells = board_.arrangement();
    const std::optional<int> tile = plannedMove(cells);
    if (!tile) {
        act(Want::Solve);
        return;
    }
    board_.slide(*tile - 1);
    // The slide may have solved the board (and run the whole congratulations chain), or a
    // click in its pending events may have stopped the solve.
    if (!solving_) return;
    if (isSolved(board_.arrangement())) {
        solving_ = false;
        return;
    }
    solveTimer_.start();
}

}  // namespace board
