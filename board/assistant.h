// Hint and Solve: the next move of a shortest (4 x 4) or short (5 x 5) solution, searched for
// on a thread of its own, shown by blinking its tile, or played move after move. A plan that
// is not proven shortest (its search ran out of time) gives way: after every move the board
// as it stands is searched again, and the shorter of the two ways is followed.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "solver/solver.h"

namespace board {

// What the assistant tells as it helps, for a screen reader to speak.
enum class AssistantNews { Hint, SolveStarted, SolveStopped };

// What the assistant needs of the board. An arrangement lists the cells in reading order:
// tile numbers 1 to n * n - 1 (tile index + 1), 0 for the blank.
struct AssistantBoard {
    std::function<std::vector<int>()> arrangement;
    // Shows tile `index` inverted or as it is.
    std::function<void(int index, bool inverted)> showInverted;
    // Slides tile `index` exactly as a click on it does.
    std::function<void(int index)> slide;
    // Told of a hint (with the index of the tile to move), or of Solve starting or stopping
    // before the board is solved (index -1). May be empty.
    std::function<void(AssistantNews news, int index)> tell;
};

// A search for the moves that solve an arrangement; it returns soon once `cancel` turns true.
using SearchFunction =
    std::function<solver::Solution(const std::vector<int>& cells, const std::atomic<bool>& cancel)>;

class Assistant : public QObject {
    Q_OBJECT
public:
    explicit Assistant(AssistantBoard board, QObject* parent = nullptr);
    ~Assistant() override;
    Assistant(const Assistant&) = delete;
    Assistant& operator=(const Assistant&) = delete;

    // Blinks the tile to move next, once it is known; play goes on meanwhile.
    void hint();
    // Plays the solution, each move 0.3 s after the previous one's sound has ended, until the
    // board is solved or stop().
    void solve();
    // Stops playing the solution and any blinking; a search still running is dropped.
    void stop();
    // Told after every move of the board, whoever made it: searches of the board as it was
    // are cancelled, and a plan not proven shortest is searched again from the board as it is.
    void boardMoved();
    bool solving() const { return solving_; }
    // The moves the plan has left from the board as it stands; 0 when no plan reaches it.
    int movesToGo() const;

    // Whether Hint or Solve was used since newGame(): such a game does not enter the top five.
    bool usedThisGame() const { return used_; }
    void newGame();

    // Whether no search is running (for tests that wait for one).
    bool idle() const { return searches_.empty(); }
    // Whether a move of Solve is due (for tests that check that none comes).
    bool stepScheduled() const { return solveTimer_.isActive(); }
    // Whether a tile is blinking (for tests that wait for the blink to end).
    bool blinking() const { return blinkIndex_ >= 0; }
    // Searches with `search` from now on instead of the solver (for tests).
    void useSearch(SearchFunction search) { search_ = std::move(search); }

    static constexpr int kBlinkPhases = 6;  // three times dark, three times as it is
    static constexpr int kBlinkPhaseMs = 100;
    static constexpr int kSolveStepMs = 300;

private:
    struct Search;
    struct Worker;
    enum class Want { Nothing, Hint, Solve };

    // Where the plan stands at the arrangement: its index, or none when the plan misses it.
    std::optional<size_t> planStep(const std::vector<int>& cells) const;
    std::optional<int> plannedMove(const std::vector<int>& cells) const;
    void act(Want want);
    bool searching(const std::vector<int>& cells) const;
    void startSearch(const std::vector<int>& cells);
    void cancelSearches();
    void searchFinished(const std::shared_ptr<Search>& search, const solver::Solution& solution);
    void keepShorterPlan(const std::vector<int>& start, const solver::Solution& solution);
    void keepPlan(const std::vector<int>& start, const std::vector<int>& tiles, bool proven);
    void blink(int tileNumber);
    void blinkStep();
    void endBlink();
    void solveStep();

    AssistantBoard board_;
    // The plan: the arrangement before each of its moves, and the tile that move slides.
    std::vector<std::vector<int>> planStates_;
    std::vector<int> planTiles_;
    bool planProven_ = false;  // its search proved it shortest
    SearchFunction search_;
    // The searches asked for and not yet answered, the latest last.
    std::vector<std::shared_ptr<Search>> searches_;
    // One thread for every search, started at the first: a thread of its own for each would
    // leave each one's freed memory in an arena of its own.
    std::unique_ptr<Worker> worker_;
    Want waiting_ = Want::Nothing;
    bool solving_ = false;
    bool used_ = false;
    QTimer blinkTimer_;
    QTimer solveTimer_;
    int blinkIndex_ = -1;
    int blinkPhase_ = 0;
};

}  // namespace board
