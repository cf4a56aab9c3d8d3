// A finite automaton over the blank's path that forbids paths with a shorter or earlier twin.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace solver::detail {

// Two move sequences from one blank cell may leave the board the same. Of each such group,
// the shortest (then the first in direction order) is kept; a path that contains any other
// member of a group up to kLongest moves is never the first shortest solution, so an IDA*
// that skips it still finds a shortest one. Replacing "don't undo the last move", this also
// cuts the blank's walks around a 2 x 2 square and the like. The automaton reads the cells
// the blank enters; a forbidden path ends in kForbidden.
class DuplicatePaths {
public:
    static constexpr int kLongest = 12;
    static constexpr std::int32_t kForbidden = -1;

    static const DuplicatePaths& instance();

    // The state after the blank's first cell.
    std::int32_t start(int blankCell) const { return first_[static_cast<std::size_t>(blankCell)]; }
    // The state after the blank moves in direction d (0 up, 1 left, 2 right, 3 down).
    std::int32_t next(std::int32_t state, int d) const {
        return step_[static_cast<std::size_t>(state)][static_cast<std::size_t>(d)];
    }
    std::size_t states() const { return step_.size(); }

private:
    DuplicatePaths();

    std::array<std::int32_t, 16> first_{};
    std::vector<std::array<std::int32_t, 4>> step_;
};

}  // namespace solver::detail
