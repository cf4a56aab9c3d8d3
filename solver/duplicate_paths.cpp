// Builds the duplicate-path automaton: every blank walk up to kLongest moves, then Aho-Corasick.
#include "solver/duplicate_paths.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <utility>

namespace solver::detail {

namespace {

constexpr std::array<int, 4> kOffset{-4, -1, 1, 4};

int target(int cell, int d) {
    const int row = cell / 4;
    const int col = cell % 4;
    if ((d == 0 && row == 0) || (d == 1 && col == 0) || (d == 2 && col == 3) ||
        (d == 3 && row == 3))
        return -1;
    return cell + kOffset[static_cast<std::size_t>(d)];
}

// A set of 64-bit keys by open addressing: the build inserts some 400,000, and a node-based
// set spends most of its time allocating. No key is all ones (boards are permutations).
class KeySet {
public:
    explicit KeySet(int bits) : bits_(bits), slots_(std::size_t{1} << bits, kEmpty) {}

    // True when the key was not in the set yet.
    bool insert(std::uint64_t key) {
        std::size_t i = slotOf(key);
        for (; slots_[i] != kEmpty; i = (i + 1) & (slots_.size() - 1))
            if (slots_[i] == key) return false;
        // Kept at most half full, so probes stay short and always meet an empty slot.
        if (++size_ * 2 > slots_.size()) std::abort();
        slots_[i] = key;
        return true;
    }

    bool contains(std::uint64_t key) const {
        for (std::size_t i = slotOf(key); slots_[i] != kEmpty; i = (i + 1) & (slots_.size() - 1))
            if (slots_[i] == key) return true;
        return false;
    }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    std::size_t slotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    }
    int bits_;
    std::size_t size_ = 0;
    std::vector<std::uint64_t> slots_;
};

// A walk's moves, two bits each, the first lowest.
struct Walk {
    std::uint64_t board;  // a nibble a cell: which starting cell's tile is there now
    std::uint32_t moves;
    int blank;
};

struct Forbidden {
    int start;
    int length;
    std::uint32_t moves;
};

int moveAt(std::uint32_t moves, int i) { return static_cast<int>((moves >> (2 * i)) & 3u); }

// Swaps the blank's nibble with the tile's: the nibbles stay a permutation of the labels.
std::uint64_t slide(std::uint64_t board, int blank, int to) {
    const std::uint64_t tile = (board >> (4 * to)) & 15u;
    const std::uint64_t space = (board >> (4 * blank)) & 15u;
    board &= ~(std::uint64_t{15} << (4 * to));
    board &= ~(std::uint64_t{15} << (4 * blank));
    return board | (tile << (4 * blank)) | (space << (4 * to));
}

// The walks from `start` that some shorter or earlier walk matches, breadth first and in
// direction order so the first walk to reach a board is its kept one. Only kept walks are
// extended: any longer walk through a forbidden one is cut by it.
void addForbiddenWalks(int start, std::vector<Forbidden>& forbidden) {
    std::uint64_t board = 0;
    for (int c = 0; c < 16; ++c) board |= std::uint64_t{static_cast<unsigned>(c)} << (4 * c);
    KeySet seen(17);  // room for the 2 ** 15 or so boards of up to 12 moves
    seen.insert(board);
    std::vector<Walk> level{{board, 0, start}};
    for (int length = 1; length <= DuplicatePaths::kLongest; ++length) {
        std::vector<Walk> nextLevel;
        for (const Walk& w : level)
            for (int d = 0; d < 4; ++d) {
                const int to = target(w.blank, d);
                if (to < 0) continue;
                const std::uint64_t after = slide(w.board, w.blank, to);
                const std::uint32_t moves = w.moves | static_cast<std::uint32_t>(d)
                                                          << (2 * (length - 1));
                if (seen.insert(after))
                    nextLevel.push_back({after, moves, to});
                else
                    forbidden.push_back({start, length, moves});
            }
        level = std::move(nextLevel);
    }
}

std::uint64_t keyOf(int start, int length, std::uint32_t moves) {
    return static_cast<std::uint64_t>(start) | static_cast<std::uint64_t>(length) << 4 |
           static_cast<std::uint64_t>(moves) << 8;
}

// Only the walks none of whose later parts is forbidden by itself: a longer walk that ends
// in a forbidden one is cut when that one ends anyway, and keeping it would swell the trie.
std::vector<Forbidden> shortestForbiddenWalks() {
    std::vector<Forbidden> all;
    for (int c = 0; c < 16; ++c) addForbiddenWalks(c, all);
    std::stable_sort(all.begin(), all.end(),
                     [](const Forbidden& a, const Forbidden& b) { return a.length < b.length; });
    KeySet kept(17);  // the shortest forbidden walks are some tens of thousands at most
    std::vector<Forbidden> result;
    for (const Forbidden& f : all) {
        // Most end by undoing their last move (directions d and 3 - d are opposite).
        bool endsInForbidden =
            f.length > 2 && moveAt(f.moves, f.length - 1) + moveAt(f.moves, f.length - 2) == 3;
        int cell = f.start;
        for (int i = 1; i + 1 < f.length && !endsInForbidden; ++i) {
            cell = target(cell, moveAt(f.moves, i - 1));
            endsInForbidden = kept.contains(keyOf(cell, f.length - i, f.moves >> (2 * i)));
        }
        if (endsInForbidden) continue;
        kept.insert(keyOf(f.start, f.length, f.moves));
        result.push_back(f);
    }
    return result;
}

// The trie of forbidden walks; node 0 is the root, whose children are the first cells.
struct TrieNode {
    std::array<std::int32_t, 4> child{-1, -1, -1, -1};
    int cell = -1;
    bool forbidden = false;
};

struct Trie {
    std::vector<TrieNode> nodes;
    std::array<std::int32_t, 16> rootChild{};
};

// Each node's move in each direction, -1 where the blank would leave the board.
using Transitions = std::vector<std::array<std::int32_t, 4>>;

Trie trieOf(const std::vector<Forbidden>& walks) {
    Trie trie;
    std::vector<TrieNode>& nodes = trie.nodes;
    nodes.resize(1);
    for (int c = 0; c < 16; ++c) {
        trie.rootChild[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(nodes.size());
        nodes.push_back(TrieNode{{-1, -1, -1, -1}, c, false});
    }
    for (const Forbidden& f : walks) {
        std::int32_t node = trie.rootChild[static_cast<std::size_t>(f.start)];
        for (int i = 0; i < f.length; ++i) {
            const int d = moveAt(f.moves, i);
            auto& slot = nodes[static_cast<std::size_t>(node)].child[static_cast<std::size_t>(d)];
            if (slot < 0) {
                const int cell = target(nodes[static_cast<std::size_t>(node)].cell, d);
                slot = static_cast<std::int32_t>(nodes.size());
                nodes.push_back(TrieNode{{-1, -1, -1, -1}, cell, false});
            }
            node = nodes[static_cast<std::size_t>(node)].child[static_cast<std::size_t>(d)];
        }
        nodes[static_cast<std::size_t>(node)].forbidden = true;
    }
    return trie;
}

// Aho-Corasick: a node's failure is the longest proper suffix of its walk in the trie;
// a suffix walk starts at a later cell, reached from the root by that cell. A node whose
// failure is forbidden becomes forbidden too.
Transitions followSuffixes(Trie& trie) {
    std::vector<TrieNode>& nodes = trie.nodes;
    std::vector<std::int32_t> failure(nodes.size(), 0);
    Transitions go(nodes.size(), {-1, -1, -1, -1});
    std::deque<std::int32_t> queue;
    for (int c = 0; c < 16; ++c) queue.push_back(trie.rootChild[static_cast<std::size_t>(c)]);
    // The failure of a first-cell node is the root; the root's move into a cell is that
    // cell's node, so its go() by direction is looked up through the cell.
    auto rootGo = [&](int cell) { return trie.rootChild[static_cast<std::size_t>(cell)]; };
    while (!queue.empty()) {
        const std::int32_t u = queue.front();
        queue.pop_front();
        const auto us = static_cast<std::size_t>(u);
        const std::int32_t f = failure[us];
        if (f != 0 && nodes[static_cast<std::size_t>(f)].forbidden) nodes[us].forbidden = true;
        for (int d = 0; d < 4; ++d) {
            const int to = target(nodes[us].cell, d);
            if (to < 0) continue;
            const std::int32_t fallback =
                f == 0 ? rootGo(to) : go[static_cast<std::size_t>(f)][static_cast<std::size_t>(d)];
            const std::int32_t v = nodes[us].child[static_cast<std::size_t>(d)];
            if (v < 0) {
                go[us][static_cast<std::size_t>(d)] = fallback;
            } else {
                go[us][static_cast<std::size_t>(d)] = v;
                failure[static_cast<std::size_t>(v)] = fallback;
                queue.push_back(v);
            }
        }
    }
    return go;
}

struct Automaton {
    std::array<std::int32_t, 16> first{};
    Transitions step;
};

// The nodes that are not forbidden, numbered from 0, so that forbidden states read as
// kForbidden.
Automaton allowedStates(const Trie& trie, const Transitions& go) {
    constexpr std::int32_t kForbidden = DuplicatePaths::kForbidden;
    const std::vector<TrieNode>& nodes = trie.nodes;
    std::vector<std::int32_t> number(nodes.size(), kForbidden);
    std::int32_t count = 0;
    for (std::size_t i = 1; i < nodes.size(); ++i)
        if (!nodes[i].forbidden) number[i] = count++;
    Automaton automaton;
    automaton.step.assign(static_cast<std::size_t>(count),
                          {kForbidden, kForbidden, kForbidden, kForbidden});
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        if (number[i] < 0) continue;
        for (std::size_t d = 0; d < 4; ++d)
            if (go[i][d] >= 0)
                automaton.step[static_cast<std::size_t>(number[i])][d] =
                    number[static_cast<std::size_t>(go[i][d])];
    }
    for (std::size_t c = 0; c < 16; ++c)
        automaton.first[c] = number[static_cast<std::size_t>(trie.rootChild[c])];
    return automaton;
}

}  // namespace

const DuplicatePaths& DuplicatePaths::instance() {
    static const DuplicatePaths automaton;
    return automaton;
}

DuplicatePaths::DuplicatePaths() {
    Trie trie = trieOf(shortestForbiddenWalks());
    const Transitions go = followSuffixes(trie);
    Automaton automaton = allowedStates(trie, go);
    first_ = automaton.first;
    step_ = std::move(automaton.step);
}

}  // namespace solver::detail
