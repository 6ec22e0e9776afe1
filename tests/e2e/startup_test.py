"""Start-up of the real viewer: the command line, the window it opens, what
the window shows before and after a resize, and a file that cannot be
opened."""

import os
import time
import unittest

from maze_text import drawn_sides, read_maze
from viewer import (GIVE_UP, Viewer, Xvfb, is_black, is_cyan, is_red, is_white, run_with_no_arguments,
                    run_without_window)

EXAMPLES = os.environ.get("MAZE_EXAMPLES", "")


def read_maze_file(path):
    with open(path) as f:
        return read_maze(f.read())


def wall_mistakes(image, maze):
    """Every side of every cell where the picture shows a wall the file does
    not draw, or misses one it does. The view spans cols + 2 units across
    the window and rows + 2 down; each side is probed around its middle."""
    ux = image.width / (maze.cols + 2)
    uy = image.height / (maze.rows + 2)

    sides = []  # (description, drawn, probe box)
    for ((x1, y1), (x2, y2)), drawn in drawn_sides(maze):
        if y1 == y2:
            x, y = round((x1 + 1.5) * ux), round((y1 + 1) * uy)
            sides.append(("horizontal wall at y=%d, x=%d..%d" % (y1, x1, x2), drawn,
                          (x - 3, y - 2, x + 3, y + 2)))
        else:
            x, y = round((x1 + 1) * ux), round((y1 + 1.5) * uy)
            sides.append(("vertical wall at x=%d, y=%d..%d" % (x1, y1, y2), drawn,
                          (x - 2, y - 3, x + 2, y + 3)))
    mistakes = []
    for description, drawn, box in sides:
        if any(map(is_white, image.pixels(*box))) != drawn:
            mistakes.append(("missing " if drawn else "unexpected ") + description)
    # The one-unit margin around the maze stays black.
    margin = [(0, 0, image.width - 1, int(uy) - 3),
              (0, image.height - int(uy) + 3, image.width - 1, image.height - 1),
              (0, 0, int(ux) - 3, image.height - 1),
              (image.width - int(ux) + 3, 0, image.width - 1, image.height - 1)]
    for box in margin:
        if not all(map(is_black, image.pixels(*box))):
            mistakes.append("something drawn in the margin %s" % (box,))
    return mistakes


def cell_box(image, maze, row, col):
    """The inside of cell (row, col), counted from 1, in window pixels."""
    rows, cols = maze.rows, maze.cols
    ux = image.width / (cols + 2)
    uy = image.height / (rows + 2)
    return (round(col * ux) + 3, round(row * uy) + 3, round((col + 1) * ux) - 3, round((row + 1) * uy) - 3)


def token_mistakes(image, maze):
    start, goal = maze.start, maze.goal
    in_start = list(image.pixels(*cell_box(image, maze, *start)))
    in_goal = list(image.pixels(*cell_box(image, maze, *goal)))
    mistakes = []
    if not any(map(is_cyan, in_start)):
        mistakes.append("no cyan sphere in the start cell %s" % (start,))
    if not any(map(is_red, in_goal)):
        mistakes.append("no red cube in the goal cell %s" % (goal,))
    if any(map(is_red, in_start)) or any(map(is_cyan, in_goal)):
        mistakes.append("a token in the other token's cell")
    return mistakes


def wait_until_shown(viewer, mistakes, timeout=GIVE_UP):
    """Captures until mistakes(image) is empty; returns the last mistakes."""
    deadline = time.monotonic() + timeout
    while True:
        found = mistakes(viewer.capture())
        if not found or time.monotonic() > deadline:
            return found
        time.sleep(0.03)


class CommandLine(unittest.TestCase):
    """A wrong argument count prints the usage line and ends with 255 before
    any window exists: with no display at all, trying to open one would end
    with freeglut's own message and status 1 instead."""

    def test_wrong_argument_count_prints_usage_and_exits_255(self):
        for args in ([], ["a.maze", "b.maze"], ["a.maze", "b.maze", "c.maze"]):
            with self.subTest(args=args):
                status, err = run_without_window(*args)
                self.assertEqual(status, 255)
                self.assertEqual(err, "Usage: %s <mazeFile>\n" % os.environ["MAZE_BIN"])

    def test_no_arguments_at_all_names_the_program_maze(self):
        status, err = run_with_no_arguments()
        self.assertEqual(status, 255)
        self.assertEqual(err, "Usage: maze <mazeFile>\n")


class Window(unittest.TestCase):
    def test_opens_titled_window_showing_the_file(self):
        path = os.path.join(EXAMPLES, "small.maze")
        maze = read_maze_file(path)
        with Xvfb() as x, Viewer(x, path) as viewer:
            viewer.wait_window()
            self.assertEqual(x.run("xdotool", "getwindowname", viewer.window).strip(), "maze")
            self.assertEqual(viewer.geometry(), (200, 100, 600, 600))
            self.assertEqual(wait_until_shown(viewer, lambda im: wall_mistakes(im, maze)
                                              + token_mistakes(im, maze)), [])
            self.assertEqual(viewer.error_output(), "")
            self.assertEqual(viewer.close(), 0)

    def test_resized_window_still_shows_the_whole_maze_with_its_margin(self):
        path = os.path.join(EXAMPLES, "corridors.maze")
        maze = read_maze_file(path)
        with Xvfb() as x, Viewer(x, path) as viewer:
            viewer.wait_window()
            viewer.xdotool("windowsize", viewer.window, "300", "900")

            def mistakes(image):
                if (image.width, image.height) != (300, 900):
                    return ["window is %d x %d" % (image.width, image.height)]
                return wall_mistakes(image, maze) + token_mistakes(image, maze)
            self.assertEqual(wait_until_shown(viewer, mistakes), [])

    def test_unopenable_file_still_opens_a_window_and_says_why(self):
        with Xvfb() as x, Viewer(x, "/nonexistent/x.maze") as viewer:
            viewer.wait_window()
            # No cells: the view spans -1 to 1 both ways (300 px a unit) and
            # both tokens stand at (-0.5, -0.5), the middle of the top-left
            # quarter; nothing else is drawn.
            def mistakes(image):
                found = []
                quarter = list(image.pixels(0, 0, 299, 299))
                if not any(map(is_cyan, quarter)) or not any(map(is_red, quarter)):
                    found.append("tokens missing from the top-left quarter")
                for box in [(300, 0, 599, 599), (0, 300, 299, 599)]:
                    if not all(map(is_black, image.pixels(*box))):
                        found.append("something drawn in %s" % (box,))
                return found
            self.assertEqual(wait_until_shown(viewer, mistakes), [])
            self.assertEqual(viewer.error_output(),
                             "maze: cannot open '/nonexistent/x.maze': No such file or directory\n")


if __name__ == "__main__":
    unittest.main()
