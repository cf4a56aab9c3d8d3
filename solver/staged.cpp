// The fallback that cannot fail: tiles placed group by group, each by a small exact search.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "solver/search.h"

namespace solver::detail {

namespace {

using Group = std::vector<int>;  // tile numbers, placed together

// Row then column of the top-left square still open, until a 3 x 3 square is left: its top
// row, then the last 2 x 3 in one go. The last two tiles of a row or column always go together
// (one at a time, the last cannot come in without lifting the one before).
std::vector<Group> stagePlan(int n) {
    std::vector<Group> plan;
    auto tileAt = [n](int r, int c) { return r * n + c + 1; };
    for (int off = 0; n - off > 3; ++off) {
        const int k = n - off;
        Group row;
        for (int c = off; c < n; ++c) row.push_back(tileAt(off, c));
        Group column;
        for (int r = off + 1; r < n; ++r) column.push_back(tileAt(r, off));
        const auto split = [&plan](const Group& g, std::size_t head) {
            plan.emplace_back(g.begin(), g.begin() + static_cast<long>(head));
            plan.emplace_back(g.begin() + static_cast<long>(head), g.end());
        };
        split(row, k == 5 ? 3 : 2);
        split(column, column.size() == 4 ? 2 : 1);
    }
    Group row;
    for (int c = n - 3; c < n; ++c) row.push_back(tileAt(n - 3, c));
    plan.push_back(row);
    Group rest;
    for (int r = n - 2; r < n; ++r)
        for (int c = n - 3; c < n; ++c)
            if (r * n + c < n * n - 1) rest.push_back(tileAt(r, c));
    plan.push_back(rest);
    return plan;
}

class GroupSearch {
    using Digits = std::array<int, 6>;  // the blank and up to five tiles

public:
    GroupSearch(int n, std::vector<int>& board, const std::vector<bool>& locked, const Group& group)
        : n_(n), board_(board), group_(group), digits_(static_cast<int>(group.size()) + 1) {
        local_.assign(static_cast<std::size_t>(n * n), -1);
        for (int c = 0; c < n * n; ++c)
            if (!locked[c]) {
                local_[c] = static_cast<int>(cell_.size());
                cell_.push_back(c);
            }
        states_ = 1;
        for (int i = 0; i < digits_; ++i) states_ *= static_cast<int>(cell_.size());
    }

    // Appends the tiles slid to `moves` and applies them to the board.
    void solve(std::vector<int>& moves) {
        std::vector<std::int32_t> parent(static_cast<std::size_t>(states_), -2);
        std::vector<std::int32_t> queue;
        const int start = encodeBoard();
        parent[start] = -1;
        queue.push_back(start);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int code = queue[head];
            if (isGoal(code)) {
                replay(code, parent, moves);
                return;
            }
            const Next next = neighbours(code);
            for (int k = 0; k < next.count; ++k)
                if (parent[next.code[k]] == -2) {
                    parent[next.code[k]] = code;
                    queue.push_back(next.code[k]);
                }
        }
    }

private:
    // Digit 0 the blank's local cell, digit i + 1 that of group tile i.
    int encodeBoard() const {
        Digits digit{};
        for (int c = 0; c < n_ * n_; ++c) {
            if (board_[c] == 0) digit[0] = local_[c];
            const auto it = std::find(group_.begin(), group_.end(), board_[c]);
            if (it != group_.end()) digit[1 + (it - group_.begin())] = local_[c];
        }
        return encode(digit);
    }

    int encode(const Digits& digit) const {
        int code = 0;
        for (int i = digits_ - 1; i >= 0; --i)
            code = code * static_cast<int>(cell_.size()) + digit[i];
        return code;
    }

    Digits decode(int code) const {
        Digits digit{};
        for (int i = 0; i < digits_; ++i) {
            digit[i] = code % static_cast<int>(cell_.size());
            code /= static_cast<int>(cell_.size());
        }
        return digit;
    }

    bool isGoal(int code) const {
        const Digits digit = decode(code);
        for (std::size_t i = 0; i < group_.size(); ++i)
            if (cell_[digit[i + 1]] != group_[i] - 1) return false;
        return true;
    }

    struct Next {
        std::array<int, 4> code{};
        int count = 0;
    };

    Next neighbours(int code) const {
        Next out;
        const Digits digit = decode(code);
        const int blank = cell_[digit[0]];
        const int r = blank / n_;
        const int c = blank % n_;
        const int steps[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
        for (const auto& s : steps) {
            const int rr = r + s[0];
            const int cc = c + s[1];
            if (rr < 0 || rr >= n_ || cc < 0 || cc >= n_ || local_[rr * n_ + cc] < 0) continue;
            Digits moved = digit;
            const int to = local_[rr * n_ + cc];
            for (int i = 1; i < digits_; ++i)
                if (moved[i] == to) moved[i] = digit[0];
            moved[0] = to;
            out.code[out.count++] = encode(moved);
        }
        return out;
    }

    void replay(int goal, const std::vector<std::int32_t>& parent, std::vector<int>& moves) {
        std::vector<int> blanks;
        for (int code = goal; code >= 0; code = parent[code])
            blanks.push_back(cell_[decode(code)[0]]);
        std::reverse(blanks.begin(), blanks.end());
        for (std::size_t i = 1; i < blanks.size(); ++i) {
            const int tile = board_[blanks[i]];
            board_[blanks[i - 1]] = tile;
            board_[blanks[i]] = 0;
            moves.push_back(tile);
        }
    }

    int n_;
    std::vector<int>& board_;
    const Group& group_;
    int digits_;
    int states_ = 0;
    std::vector<int> local_;  // board cell to open-cell number, -1 when locked
    std::vector<int> cell_;   // open-cell number to board cell
};

}  // namespace

std::vector<int> stagedSolve(const std::vector<int>& cells) {
    const int n = cells.size() == 16 ? 4 : 5;
    std::vector<int> board = cells;
    std::vector<bool> locked(cells.size(), false);
    std::vector<int> moves;
    for (const Group& group : stagePlan(n)) {
        GroupSearch(n, board, locked, group).solve(moves);
        for (int tile : group) locked[tile - 1] = true;
    }
    return moves;
}

}  // namespace solver::detail
