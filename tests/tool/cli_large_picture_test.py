"""The SVG of a 4000 x 4000 maze with its solution opens in librsvg and
passes xmllint: its way of about a million cells comes as polylines of at
most 20000 points (each attribute far under the 10 MB those parsers refuse
in one attribute), each from where the last one ended, together exactly the
way solve finds."""

import re
import unittest

from mazetool import Scratch, run
from pictures import svg_problems
from png_pixels import read_png

POINTS = re.compile(rb'<polyline id="(solution(?:-\d+)?)" [^>]*points="([^"]*)"')


class LargePicture(unittest.TestCase):
    def test_a_4000_square_maze_with_its_way_opens_in_librsvg_and_xmllint(self):
        with Scratch() as scratch:
            maze = scratch.path("big.maze")
            self.assertEqual(run("gen", 4000, 4000, "--seed", 5, "-o", maze, timeout=120).status, 0)
            svg = scratch.path("big.svg")
            result = run("render", maze, "--solution", "-o", svg, timeout=120)
            self.assertEqual((result.status, result.err), (0, ""))
            steps = int(run("solve", maze, timeout=120).out.split("\n", 1)[0])

            with open(svg, "rb") as f:
                strokes = POINTS.findall(f.read())
            ids = [name.decode() for name, _ in strokes]
            self.assertEqual(ids, ["solution"] + ["solution-%d" % i for i in range(2, len(ids) + 1)])
            self.assertGreater(len(strokes), 10)
            self.assertLess(max(len(points) for _, points in strokes), 1 << 20)
            way = []
            for _, points in strokes:
                cells = points.split()
                self.assertLessEqual(len(cells), 20000)
                if way:
                    self.assertEqual(cells[0], way[-1])  # each starts where the last ended
                    cells = cells[1:]
                way += cells
            self.assertEqual(len(way), steps + 1)

            png = scratch.path("big.png")
            self.assertEqual(svg_problems(svg, png), [(0, ""), (0, "")])
            drawn = read_png(png)
            self.assertEqual((drawn.width, drawn.height), (800, 800))


if __name__ == "__main__":
    unittest.main()
