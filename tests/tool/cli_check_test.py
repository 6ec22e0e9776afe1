"""mazetool check: every fault it reports, one tiny fixture each, with the
exact lines and the exit status."""

import unittest

from mazetool import example, fixture, run

PERFECT = "note: perfect maze: every cell reachable from the start, one path between any two cells"

# fixture, exit status, lines after "FILE" (":LINE:COLUMN: ..." or ": ...")
CASES = [
    ("disagree-drawn-wall.maze", 1, [
        ":2:6: shared side of (1, 1) and (1, 2) disagrees: (1, 2) draws it as a wall and blocks"
        " moves west, but (1, 1) lets moves east through",
        ": note: reaches goal (1, 2) from start (1, 1) in 1 step",
        ": " + PERFECT]),
    ("disagree-drawn-open.maze", 1, [
        ":2:1: shared side of (1, 1) and (2, 1) disagrees: (2, 1) draws it open and lets moves"
        " north through, but (1, 1) blocks moves south",
        ": note: reaches goal (1, 1) from start (2, 1) in 1 step",
        ": " + PERFECT]),
    ("open-border.maze", 1, [
        ":2:6: east side of (1, 2) is open on the outer border",
        ": note: reaches goal (1, 2) from start (1, 1) in 1 step",
        ": " + PERFECT]),
    ("start-outside.maze", 1, [
        ":3:1: start cell (0, 1) is outside the 1 x 2 grid",
        ": note: not a perfect maze: 0 loops, 2 cells unreachable from the start"]),
    ("goal-outside.maze", 1, [
        ":3:5: goal cell (1, 3) is outside the 1 x 2 grid",
        ": " + PERFECT]),
    # The loader names only the first problem; check still places the goal.
    ("malformed-goal.maze", 1, [
        ":3:7: malformed integer for the goal column",
        ":3:5: goal cell (1, 0) is outside the 1 x 2 grid",
        ": " + PERFECT]),
    ("ends-before-goal.maze", 1, [
        ": file ends before the goal row",
        ": goal cell (0, 0) is outside the 1 x 2 grid",
        ": " + PERFECT]),
    ("goal-unreachable.maze", 1, [
        ":3:5: cannot reach goal (1, 2) from start (1, 1)",
        ": note: not a perfect maze: 0 loops, 1 cell unreachable from the start"]),
    # Loops and unreachable cells are information, not warnings.
    ("one-loop.maze", 0, [
        ": note: reaches goal (2, 2) from start (1, 1) in 2 steps",
        ": note: not a perfect maze: 1 loop, 0 cells unreachable from the start"]),
    ("no-cells.maze", 2, [":1:1: grid size 0 x 5 has no cells; the maze is empty"]),
]


class Check(unittest.TestCase):
    def test_reports_each_fault_with_its_place(self):
        for name, status, lines in CASES:
            with self.subTest(name):
                path = fixture(name)
                result = run("check", path)
                self.assertEqual(result.out, "".join(path + line + "\n" for line in lines))
                self.assertEqual(result.status, status)
                self.assertEqual(result.err, "")

    def test_bundled_example_is_clean(self):
        path = example("small.maze")
        result = run("check", path)
        self.assertEqual(result.status, 0)
        self.assertEqual(result.out, path + ": note: reaches goal (2, 3) from start (1, 1) in 3 steps\n"
                         + path + ": " + PERFECT + "\n")


if __name__ == "__main__":
    unittest.main()
