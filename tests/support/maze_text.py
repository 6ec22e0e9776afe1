"""The items of a maze file, for tests that work out what a file should
show. Only for files whose items are plain: whole integers and one
four-character word per cell."""

import collections

MazeText = collections.namedtuple("MazeText", "rows cols words start goal")


def read_maze(text):
    """rows, cols, words[r][c] (west, north, east, south; '0' is a wall) and
    the start and goal as (row, col), counted from 1."""
    items = text.split()
    rows, cols = int(items[0]), int(items[1])
    words = [items[2 + r * cols: 2 + (r + 1) * cols] for r in range(rows)]
    start_row, start_col, goal_row, goal_col = map(int, items[2 + rows * cols: 6 + rows * cols])
    return MazeText(rows, cols, words, (start_row, start_col), (goal_row, goal_col))


def wall(word, side):
    """Whether a cell word closes a side: "w", "n", "e" or "s"."""
    return word["wnes".index(side)] == "0"
