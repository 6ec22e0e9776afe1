"""mazetool solve: exact shortest paths under the viewer's movement rules,
the statuses for no path and no maze, and a 2000 x 2000 maze in one go."""

import unittest

from mazetool import Scratch, fixture, run

# fixture, the expected path from start to goal (row, col), counted from 1
PATHS = [
    ("solve-corridor.maze", [(1, 1), (1, 2), (1, 3), (1, 4)]),
    # Two ways round a loop: the shorter, along the top, not the first south.
    ("solve-fork.maze", [(1, 1), (1, 2), (1, 3), (2, 3), (3, 3)]),
    ("solve-dead-end.maze", [(1, 1), (2, 1), (2, 2), (2, 3)]),
    # The side is open in the left cell's copy only: passable going east.
    ("disagree-drawn-wall.maze", [(1, 1), (1, 2)]),
    ("solve-start-is-goal.maze", [(1, 1)]),
]

# fixture, the message after "FILE: " (status 1)
NO_PATH = [
    ("goal-unreachable.maze", "no path: the goal (1, 2) cannot be reached from the start (1, 1)"),
    # The same one-way side, going west: blocked.
    ("one-way-back.maze", "no path: the goal (1, 1) cannot be reached from the start (1, 2)"),
    ("goal-outside.maze", "no path: goal cell (1, 3) is outside the 1 x 2 grid"),
    ("start-outside.maze", "no path: start cell (0, 1) is outside the 1 x 2 grid"),
]

FORK_DRAWN = """\
o---o---o---o
| S   .   . |
o   o---o   o
|   |     . |
o   o   o   o
|       | G |
o---o---o---o
"""


def cells_text(path):
    return "%d\n" % (len(path) - 1) + "".join("(%d, %d)\n" % cell for cell in path)


class Solve(unittest.TestCase):
    def test_shortest_paths(self):
        for name, path in PATHS:
            with self.subTest(name):
                result = run("solve", fixture(name))
                self.assertEqual((result.status, result.err), (0, ""))
                self.assertEqual(result.out, cells_text(path))

    def test_no_path_exits_1_and_says_why(self):
        for name, message in NO_PATH:
            with self.subTest(name):
                result = run("solve", fixture(name))
                self.assertEqual(result.status, 1)
                self.assertTrue(result.err.endswith("mazetool: %s: %s\n" % (fixture(name), message)), result.err)
                self.assertEqual(result.out, "")

    def test_posts_format_marks_the_path(self):
        result = run("solve", fixture("solve-fork.maze"), "--format", "posts")
        self.assertEqual((result.status, result.err), (0, ""))
        self.assertEqual(result.out, FORK_DRAWN)

    def test_two_thousand_square_maze_has_a_connected_path_as_long_as_check_says(self):
        # The backtracker's long corridors: a recursive search would need
        # a stack frame per cell of the path.
        with Scratch() as scratch:
            path = scratch.path("big.maze")
            self.assertEqual(run("gen", 2000, 2000, "--seed", 3, "-o", path, timeout=100).status, 0)
            result = run("solve", path, timeout=100)
            self.assertEqual((result.status, result.err), (0, ""))
            lines = result.out.splitlines()
            steps = int(lines[0])
            cells = [tuple(map(int, line.strip("()").split(", "))) for line in lines[1:]]
            self.assertEqual(len(cells), steps + 1)
            self.assertEqual((cells[0], cells[-1]), ((1, 1), (2000, 2000)))
            for (r1, c1), (r2, c2) in zip(cells, cells[1:]):
                self.assertEqual(abs(r1 - r2) + abs(c1 - c2), 1)
            self.assertEqual(len(set(cells)), len(cells))
            self.assertIn("in %d steps" % steps, run("check", path, timeout=100).out)


if __name__ == "__main__":
    unittest.main()
