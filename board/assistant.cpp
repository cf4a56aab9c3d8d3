// Hint and Solve, with the solver run on a thread of its own.
#include "board/assistant.h"

#include <QMetaObject>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/system.h"

namespace board {

// One search for the way home from one board.
struct Assistant::Search {
    rules::Board board;
    SearchFunction run;
    std::atomic<bool> cancel{false};

    // The solver's call: it reads the board as an arrangement and answers with tile numbers,
    // tile k numbered k + 1.
    Way findWay() const {
        const solver::Solution solution = run(board.arrangement(), cancel);
        Way way{{}, solution.optimal};
        for (int number : solution.tiles) way.tiles.push_back(number - 1);
        return way;
    }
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
            Way way;
            // A search given up before it began needs no answer beyond its end.
            if (!search->cancel) way = search->findWay();
            QMetaObject::invokeMethod(
                owner, [owner, search, way] { owner->searchFinished(search, way); },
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
    const rules::Board board = board_.board();
    for (auto& search : searches_)
        if (search->board != board) search->cancel = true;
    if (!planProven_ && planStep(board) && !board.isSolved()) startSearch(board);
}

int Assistant::movesToGo() const {
    const std::optional<size_t> step = planStep(board_.board());
    return step ? static_cast<int>(planTiles_.size() - *step) : 0;
}

std::optional<size_t> Assistant::planStep(const rules::Board& board) const {
    const auto at = std::find(planStates_.begin(), planStates_.end(), board);
    if (at == planStates_.end()) return std::nullopt;
    return static_cast<size_t>(at - planStates_.begin());
}

std::optional<int> Assistant::plannedMove(const rules::Board& board) const {
    const std::optional<size_t> step = planStep(board);
    if (!step) return std::nullopt;
    return planTiles_[*step];
}

void Assistant::act(Want want) {
    const rules::Board board = board_.board();
    if (board.isSolved()) {
        if (want == Want::Solve) solving_ = false;
        return;
    }
    // A hint waits for a search of this board that may prove a shorter way than the plan's;
    // Solve keeps its pace and takes the shorter way when it comes.
    const bool shorterMayCome = !planProven_ && searching(board);
    const std::optional<int> tile = plannedMove(board);
    if (tile && !(want == Want::Hint && shorterMayCome)) {
        waiting_ = Want::Nothing;
        if (want == Want::Hint) blink(*tile);
        if (want == Want::Solve) solveTimer_.start();
        return;
    }
    waiting_ = want;
    startSearch(board);
}

bool Assistant::searching(const rules::Board& board) const {
    return std::any_of(searches_.begin(), searches_.end(), [&](const auto& search) {
        return search->board == board && !search->cancel;
    });
}

void Assistant::startSearch(const rules::Board& board) {
    if (searching(board)) return;                          // its answer is on its way
    for (auto& search : searches_) search->cancel = true;  // boards of the past
    auto search = std::make_shared<Search>();
    search->board = board;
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

void Assistant::searchFinished(const std::shared_ptr<Search>& search, const Way& way) {
    const auto it = std::find(searches_.begin(), searches_.end(), search);
    if (it == searches_.end()) return;
    searches_.erase(it);
    // An answer for a board that has changed meanwhile is dropped.
    if (search->cancel || search->board != board_.board()) return;
    keepShorterPlan(search->board, way);
    const Want want = std::exchange(waiting_, Want::Nothing);
    if (want != Want::Nothing && (want != Want::Solve || solving_)) act(want);
}

void Assistant::keepShorterPlan(const rules::Board& start, const Way& way) {
    const std::optional<size_t> step = planStep(start);
    const size_t found = way.tiles.size();
    const size_t kept = step ? planTiles_.size() - *step : SIZE_MAX;
    if (found < kept || (found == kept && way.proven)) keepPlan(start, way);
}

void Assistant::keepPlan(const rules::Board& start, const Way& way) {
    planStates_.clear();
    planTiles_ = way.tiles;
    planProven_ = way.proven;
    rules::Board board = start;
    for (int tile : way.tiles) {
        planStates_.push_back(board);
        board.slide(tile);
    }
}

void Assistant::blink(int tile) {
    endBlink();
    blinkIndex_ = tile;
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
    const std::optional<int> tile = plannedMove(board_.board());
    if (!tile) {
        act(Want::Solve);
        return;
    }
    board_.slide(*tile);
    // The slide may have solved the board (and run the whole congratulations chain), or a
    // click in its pending events may have stopped the solve.
    if (!solving_) return;
    if (board_.board().isSolved()) {
        solving_ = false;
        return;
    }
    solveTimer_.start();
}

}  // namespace board
