"""mazetool check: every fault it reports, one tiny fixture each, with the
exact lines and the exit status."""

import unittest

from mazetool import SANITIZED, Scratch, example, fixture, run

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

    def test_the_count_after_the_listed_lines_names_one_as_one(self):
        # 201 shared sides that disagree, then 201 single open sides on the
        # north border: 200 lines of each, then one line for the one left.
        disagreeing = "1 202\n" + " ".join("00" + ("0" if c == 201 else "1") + "0" for c in range(202)) + "\n1 1 1 202\n"
        open_north = "1 402\n" + " ".join(("0" if c == 0 else "1") + ("1" if c % 2 == 0 else "0")
                                            + ("0" if c == 401 else "1") + "0" for c in range(402)) + "\n1 1 1 402\n"
        with Scratch() as scratch:
            for text, last in ((disagreeing, ": and 1 more shared side disagrees"),
                               (open_north, ": and 1 more run of open sides on the outer border")):
                with self.subTest(last):
                    path = scratch.write("m.maze", text)
                    result = run("check", path)
                    warnings = [line for line in result.out.splitlines() if ": note: " not in line]
                    self.assertEqual(len(warnings), 201, result)
                    self.assertEqual(warnings[-1], path + last)
                    self.assertEqual(result.status, 1)

    @unittest.skipIf(SANITIZED, "a sanitized mazetool cannot run under a memory limit")
    def test_a_grid_memory_cannot_hold_is_an_error_not_a_fault(self):
        with Scratch() as scratch:
            path = scratch.path("big.maze")
            self.assertEqual(run("gen", 4096, 4096, "--seed", 1, "-o", path).status, 0)
            # Room for the tool, not for the 64 MiB grid.
            result = run("check", path, memory=48 << 20)
            self.assertEqual((result.status, result.out), (2, ""), result)
            self.assertEqual(result.err, "mazetool: " + path + ":1:1: not enough memory for 4096 x 4096 cells;"
                             " the maze is empty\n")


if __name__ == "__main__":
    unittest.main()
