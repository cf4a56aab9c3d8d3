// Hint and Solve, with the solver run on a thread of its own.
#include "board/assistant.h"

#include <QMetaObject>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/system.h"
#include "rules/check.h"

namespace board {

namespace {

// The arrangement after the tile slides into the blank beside it.
std::vector<int> afterSliding(std::vector<int> cells, int tileNumber) {
    const auto tile = std::find(cells.begin(), cells.end(), tileNumber);
    const auto blank = std::find(cells.begin(), cells.end(), 0);
    TILEWARP_CHECK(tile != cells.end() && blank != cells.end());
    std::iter_swap(tile, blank);
    return cells;
}

bool isSolved(const std::vector<int>& cells) {
    for (size_t i = 0; i + 1 < cells.size(); ++i)
        if (cells[i] != static_cast<int>(i) + 1) return false;
    return true;
}

}  // namespace

// One search for the solution of one arrangement.
struct Assistant::Search {
    std::vector<int> cells;
    SearchFunction run;
    std::atomic<bool> cancel{false};
};

// The thread that runs the searches one after the other, each answer posted to the assistant.
struct Assistant::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Search>> queue;
    bool quit = false;
    std::thread thread;

    void serve(Assistant* owner) {
        for (;;) {
            std::shared_ptr<Search> search;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return quit || !queue.empty(); });
                if (quit) return;
                search = std::move(queue.front());
                queue.pop_front();
            }
            solver::Solution solution;
            // A search given up before it began needs no answer beyond its end.
            if (!search->cancel) solution = search->run(search->cells, search->cancel);
            QMetaObject::invokeMethod(
                owner, [owner, search, solution] { owner->searchFinished(search, solution); },
                Qt::QueuedConnection);
        }
    }
};

Assistant::Assistant(AssistantBoard board, QObject* parent)
    : QObject(parent),
      board_(std::move(board)),
      search_([](const std::vector<int>& cells, const std::atomic<bool>& cancel) {
          return solver::solve(cells, solver::kHintBudget, &cancel);
      }) {
    blinkTimer_.setInterval(kBlinkPhaseMs);
    connect(&blinkTimer_, &QTimer::timeout, this, [this] { blinkStep(); });
    solveTimer_.setSingleShot(true);
    solveTimer_.setInterval(kSolveStepMs);
    connect(&solveTimer_, &QTimer::timeout, this, [this] { solveStep(); });
}

Assistant::~Assistant() {
    if (!worker_) return;
    // Cancelled, a search returns at once, and the program ends without waiting for it.
    cancelSearches();
    {
        std::lock_guard lock(worker_->mutex);
        worker_->quit = true;
    }
    worker_->wake.notify_one();
    // A search returns promptly once cancelled; an answer posted to this object is dropped
    // with it.
    worker_->thread.join();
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
    if (board_.tell) board_.tell(AssistantNews::SolveStarted, -1);
    act(Want::Solve);
}

void Assistant::stop() {
    if (solving_ && board_.tell) board_.tell(AssistantNews::SolveStopped, -1);
    solving_ = false;
    solveTimer_.stop();
    waiting_ = Want::Nothing;
    endBlink();
}

void Assistant::newGame() {
    used_ = false;
    cancelSearches();
}

void Assistant::boardMoved() {
    const std::vector<int> cells = board_.arrangement();
    for (auto& search : searches_)
        if (search->cells != cells) search->cancel = true;
    if (!planProven_ && planStep(cells) && !isSolved(cells)) startSearch(cells);
}

int Assistant::movesToGo() const {
    const std::optional<size_t> step = planStep(board_.arrangement());
    return step ? static_cast<int>(planTiles_.size() - *step) : 0;
}

std::optional<size_t> Assistant::planStep(const std::vector<int>& cells) const {
    const auto at = std::find(planStates_.begin(), planStates_.end(), cells);
    if (at == planStates_.end()) return std::nullopt;
    return static_cast<size_t>(at - planStates_.begin());
}

std::optional<int> Assistant::plannedMove(const std::vector<int>& cells) const {
    const std::optional<size_t> step = planStep(cells);
    if (!step) return std::nullopt;
    return planTiles_[*step];
}

void Assistant::act(Want want) {
    const std::vector<int> cells = board_.arrangement();
    if (isSolved(cells)) {
        if (want == Want::Solve) solving_ = false;
        return;
    }
    // A hint waits for a search of this board that may prove a shorter way than the plan's;
    // Solve keeps its pace and takes the shorter way when it comes.
    const bool shorterMayCome = !planProven_ && searching(cells);
    const std::optional<int> tile = plannedMove(cells);
    if (tile && !(want == Want::Hint && shorterMayCome)) {
        waiting_ = Want::Nothing;
        if (want == Want::Hint) blink(*tile);
        if (want == Want::Solve) solveTimer_.start();
        return;
    }
    waiting_ = want;
    startSearch(cells);
}

bool Assistant::searching(const std::vector<int>& cells) const {
    return std::any_of(searches_.begin(), searches_.end(), [&](const auto& search) {
        return search->cells == cells && !search->cancel;
    });
}

void Assistant::startSearch(const std::vector<int>& cells) {
    if (searching(cells)) return;                          // its answer is on its way
    for (auto& search : searches_) search->cancel = true;  // arrangements of the past
    auto search = std::make_shared<Search>();
    search->cells = cells;
    search->run = search_;
    searches_.push_back(search);
    if (!worker_) {
        platform::returnLargeBlocksWhenFreed();
        worker_ = std::make_unique<Worker>();
        worker_->thread = std::thread([worker = worker_.get(), this] { worker->serve(this); });
    }
    {
        std::lock_guard lock(worker_->mutex);
        worker_->queue.push_back(std::move(search));
    }
    worker_->wake.notify_one();
}

void Assistant::cancelSearches() {
    for (auto& search : searches_) search->cancel = true;
}

void Assistant::searchFinished(const std::shared_ptr<Search>& search,
                               const solver::Solution& solution) {
    const auto it = std::find(searches_.begin(), searches_.end(), search);
    if (it == searches_.end()) return;
    searches_.erase(it);
    // An answer for an arrangement that has changed meanwhile is dropped.
    if (search->cancel || search->cells != board_.arrangement()) return;
    keepShorterPlan(search->cells, solution);
    const Want want = std::exchange(waiting_, Want::Nothing);
    if (want != Want::Nothing && (want != Want::Solve || solving_)) act(want);
}

void Assistant::keepShorterPlan(const std::vector<int>& start, const solver::Solution& solution) {
    const std::optional<size_t> step = planStep(start);
    const size_t found = solution.tiles.size();
    const size_t kept = step ? planTiles_.size() - *step : SIZE_MAX;
    if (found < kept || (found == kept && solution.optimal))
        keepPlan(start, solution.tiles, solution.optimal);
}

void Assistant::keepPlan(const std::vector<int>& start, const std::vector<int>& tiles,
                         bool proven) {
    planStates_.clear();
    planTiles_ = tiles;
    planProven_ = proven;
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
    if (board_.tell) board_.tell(AssistantNews::Hint, blinkIndex_);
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
