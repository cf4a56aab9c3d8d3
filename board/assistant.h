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

#include "rules/board.h"
#include "solver/solver.h"

namespace board {

// What the assistant tells as it helps, for a screen reader to speak.
enum class AssistantNews { Hint, SolveStarted, SolveStopped };

// What the assistant needs of the board.
struct AssistantBoard {
    // The board as it stands.
    std::function<rules::Board()> board;
    // Shows tile `index` inverted or as it is.
    std::function<void(int index, bool inverted)> showInverted;
    // Slides tile `index` exactly as a click on it does.
    std::function<void(int index)> slide;
    // Told of a hint (with the index of the tile to move), or of Solve starting or stopping
    // before the board is solved (index -1). May be empty.
    std::function<void(AssistantNews news, int index)> tell;
};

// A search for the moves that solve an arrangement (as the solver reads it: the board's
// arrangement(), answered with tile numbers); it returns soon once `cancel` turns true.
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

    // A way home found by a search: the tiles to slide in turn (indices), whether it is
    // proven shortest.
    struct Way {
        std::vector<int> tiles;
        bool proven = false;
    };

    // Where the plan stands at the board: its index, or none when the plan misses it.
    std::optional<size_t> planStep(const rules::Board& board) const;
    std::optional<int> plannedMove(const rules::Board& board) const;
    void act(Want want);
    bool searching(const rules::Board& board) const;
    void startSearch(const rules::Board& board);
    void cancelSearches();
    void searchFinished(const std::shared_ptr<Search>& search, const Way& way);
    void keepShorterPlan(const rules::Board& start, const Way& way);
    void keepPlan(const rules::Board& start, const Way& way);
    void blink(int tile);
    void blinkStep();
    void endBlink();
    void solveStep();

    AssistantBoard board_;
    // The plan: the board before each of its moves, and the tile that move slides.
    std::vector<rules::Board> planStates_;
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
