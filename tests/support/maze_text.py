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


def drawn_sides(maze):
    """Every side of the grid once, as ((x1, y1), (x2, y2)) in maze units and
    whether the viewer draws it: from a cell's north and west copies, the
    bottom row's south and the right column's east. The horizontal sides
    come first, line by line, then the vertical ones."""
    rows, cols, words = maze.rows, maze.cols, maze.words
    for y in range(rows + 1):
        for x in range(cols):
            drawn = wall(words[y][x], "n") if y < rows else wall(words[rows - 1][x], "s")
            yield ((x, y), (x + 1, y)), drawn
    for y in range(rows):
        for x in range(cols + 1):
            drawn = wall(words[y][x], "w") if x < cols else wall(words[y][cols - 1], "e")
            yield ((x, y), (x, y + 1)), drawn
