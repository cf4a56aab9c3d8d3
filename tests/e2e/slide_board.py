# The game's fixed start arrangements, reading an arrangement off the screen, and a search for
# a sequence of tile moves that solves it.
import heapq

# Cell corners in pixels from the board's top-left corner, handed out cyclically from a start
# index: entry k goes to tile (s + k) mod N.
START_TABLE_4X4 = [
    (100, 200), (0, 100), (200, 300), (100, 300), (300, 200), (0, 0), (0, 300), (200, 200),
    (200, 0), (100, 100), (300, 0), (300, 100), (100, 0), (200, 100), (0, 200),
]
START_TABLE_5X5 = [
    (80, 160), (0, 80), (160, 240), (80, 240), (240, 160), (0, 0), (160, 160), (0, 240),
    (160, 0), (80, 80), (240, 0), (240, 80), (80, 0), (160, 80), (0, 160), (240, 320),
    (240, 240), (160, 320), (320, 80), (0, 320), (80, 320), (320, 240), (320, 160), (320, 0),
]
BLANK = -1


def start_indices(size):
    # The 5 x 5 draw always lands on an odd start index.
    return range(15) if size == 4 else range(1, 24, 2)


def start_arrangement(size, start):
    """The board after a scramble from `start`: board[cell] = tile index, or BLANK."""
    table, cell_px = (START_TABLE_4X4, 100) if size == 4 else (START_TABLE_5X5, 80)
    count = len(table)
    board = [BLANK] * (size * size)
    for k, (x, y) in enumerate(table):
        tile = (start + k) % count
        board[(y // cell_px) * size + x // cell_px] = tile
    return board


def matching_starts(size, looks_like):
    """The start indices whose arrangement agrees with the screen.

    looks_like(cell, tile) tells whether the cell shows the tile's face (tile BLANK: the blank
    cell). Tiles that look alike (plain corners of a picture) may match more than one start.
    """
    return [start for start in start_indices(size)
            if all(looks_like(cell, tile)
                   for cell, tile in enumerate(start_arrangement(size, start)))]


def solved_board(size):
    return list(range(size * size - 1)) + [BLANK]


def two_moves_short(size):
    """The solved board with the last row's two last tiles one cell to the right, the blank on
    the left of them: clicking the second-last cell, then the last cell, solves it."""
    board = solved_board(size)
    last = size * size - 1
    board[last - 2], board[last - 1], board[last] = BLANK, last - 2, last - 1
    return board


def _distance(board, size, goal):
    home = {tile: cell for cell, tile in enumerate(goal)}
    total = 0
    for cell, tile in enumerate(board):
        if tile != BLANK:
            target = home[tile]
            total += abs(cell % size - target % size) + abs(cell // size - target // size)
    return total


def solve(board, size, weight=2, goal=None):
    """Tiles to click, in order, that bring the board to `goal` (by default home, the blank
    bottom-right).

    Weighted A* on the Manhattan distance: not the shortest solution, but found in well under a
    second for the start arrangements, and short enough to click through.
    """
    goal = tuple(goal or solved_board(size))
    # On the way to another goal the board must not pass through home: the game would
    # announce the solution there.
    home = tuple(solved_board(size))
    start = tuple(board)
    best = {start: 0}
    came_from = {start: None}
    frontier = [(weight * _distance(start, size, goal), 0, start)]
    while frontier:
        _, cost, current = heapq.heappop(frontier)
        if current == goal:
            moves = []
            while came_from[current] is not None:
                current, tile = came_from[current]
                moves.append(tile)
            return moves[::-1]
        if cost > best[current]:
            continue
        blank = current.index(BLANK)
        row, col = divmod(blank, size)
        for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            r, c = row + dr, col + dc
            if not (0 <= r < size and 0 <= c < size):
                continue
            cell = r * size + c
            following = list(current)
            following[blank], following[cell] = following[cell], BLANK
            following = tuple(following)
            if following == home and home != goal:
                continue
            if cost + 1 < best.get(following, cost + 2):
                best[following] = cost + 1
                came_from[following] = (current, current[cell])
                heapq.heappush(frontier,
                               (cost + 1 + weight * _distance(following, size, goal), cost + 1,
                                following))
    raise ValueError("the arrangement cannot be solved")


def apply_move(board, size, tile):
    """The board after sliding `tile` into the blank; the tile must be next to the blank."""
    blank, cell = board.index(BLANK), board.index(tile)
    same_row = blank // size == cell // size
    if not (abs(blank - cell) == size or (abs(blank - cell) == 1 and same_row)):
        raise ValueError(f"tile {tile} is not next to the blank")
    following = list(board)
    following[blank], following[cell] = tile, BLANK
    return following
