"""mazetool render: exactly the walls the viewer draws, as valid SVG, the
tokens, and the solution as one polyline through the cell centres."""

import os
import re
import subprocess
import unittest
import xml.etree.ElementTree as ET

from maze_text import drawn_sides, read_maze
from mazetool import Scratch, fixture, run

SVG = "{http://www.w3.org/2000/svg}"

# fixture, the unit wall segments ((x1, y1), (x2, y2)) in maze units
WALLS = [
    ("two-by-two.maze", {((0, 0), (1, 0)), ((1, 0), (2, 0)), ((0, 1), (1, 1)), ((0, 2), (1, 2)),
                         ((1, 2), (2, 2)), ((0, 0), (0, 1)), ((0, 1), (0, 2)), ((2, 0), (2, 1)),
                         ((2, 1), (2, 2))}),
    # The shared side is drawn from the right cell's west copy (a wall)...
    ("disagree-drawn-wall.maze", {((0, 0), (1, 0)), ((1, 0), (2, 0)), ((0, 1), (1, 1)), ((1, 1), (2, 1)),
                                  ((0, 0), (0, 1)), ((1, 0), (1, 1)), ((2, 0), (2, 1))}),
    # ...and from the lower cell's north copy (open), whatever the other says.
    ("disagree-drawn-open.maze", {((0, 0), (1, 0)), ((0, 2), (1, 2)), ((0, 0), (0, 1)), ((0, 1), (0, 2)),
                                  ((1, 0), (1, 1)), ((1, 1), (1, 2))}),
    # An open border side is not drawn.
    ("open-border.maze", {((0, 0), (1, 0)), ((1, 0), (2, 0)), ((0, 1), (1, 1)), ((1, 1), (2, 1)),
                          ((0, 0), (0, 1))}),
]


def unit_segments(svg_root):
    """The walls group's paths (absolute M, H and V only), split into unit
    segments; a segment drawn twice would show as a count above 1."""
    segments = []
    for path in svg_root.find(SVG + "g[@id='walls']").iter(SVG + "path"):
        for x, y, kind, end in re.findall(r"M(-?\d+) (-?\d+)([HV])(-?\d+)", path.get("d")):
            x, y, end = int(x), int(y), int(end)
            if kind == "H":
                segments += [((i, y), (i + 1, y)) for i in range(x, end)]
            else:
                segments += [((x, i), (x, i + 1)) for i in range(y, end)]
        leftover = re.sub(r"M-?\d+ -?\d+[HV]-?\d+", "", path.get("d"))
        assert leftover == "", "unexpected path data: " + leftover[:40]
    return segments


def drawn_walls(text):
    """What the viewer draws for a maze file, worked out from its words."""
    return {side for side, drawn in drawn_sides(read_maze(text)) if drawn}


class Render(unittest.TestCase):
    def render(self, *args):
        with Scratch() as scratch:
            out = scratch.path("m.svg")
            result = run("render", *args, "-o", out)
            xmllint = subprocess.run([os.environ["XMLLINT"], "--noout", out], capture_output=True, text=True)
            self.assertEqual((xmllint.returncode, xmllint.stderr), (0, ""))
            return result, ET.parse(out).getroot()

    def test_walls_are_exactly_those_the_viewer_draws(self):
        for name, walls in WALLS:
            with self.subTest(name):
                result, svg = self.render(fixture(name))
                self.assertEqual((result.status, result.err), (0, ""))
                segments = unit_segments(svg)
                self.assertEqual(len(segments), len(set(segments)))
                self.assertEqual(set(segments), walls)
                self.assertIsNone(svg.find(SVG + "polyline"))

    def test_large_braided_maze_matches_its_file(self):
        # Enough runs to be split over several path elements.
        with Scratch() as scratch:
            text = run("gen", 70, 90, "--seed", 8, "--braid", 0.5).out
            result, svg = self.render(scratch.write("m.maze", text))
            self.assertEqual(result.status, 0)
            self.assertGreater(len(svg.find(SVG + "g[@id='walls']").findall(SVG + "path")), 1)
            segments = unit_segments(svg)
            self.assertEqual(len(segments), len(set(segments)))
            self.assertEqual(set(segments), drawn_walls(text))

    def test_solution_is_one_polyline_through_the_cell_centres(self):
        result, svg = self.render(fixture("two-by-two.maze"), "--solution")
        self.assertEqual((result.status, result.err), (0, ""))
        lines = svg.findall(SVG + "polyline")
        self.assertEqual(len(lines), 1)
        points = [tuple(map(float, p.split(","))) for p in lines[0].get("points").split()]
        self.assertEqual(points, [(0.5, 0.5), (1.5, 0.5), (1.5, 1.5), (0.5, 1.5)])

    def test_tokens_and_size(self):
        result, svg = self.render(fixture("solve-dead-end.maze"), "--cell", 10)
        self.assertEqual(result.status, 0)
        self.assertEqual((svg.get("width"), svg.get("height"), svg.get("viewBox")), ("50", "40", "-1 -1 5 4"))
        start = svg.find(SVG + "circle[@id='start']")
        self.assertEqual((start.get("cx"), start.get("cy"), start.get("fill")), ("0.5", "0.5", "cyan"))
        goal = svg.find(SVG + "rect[@id='goal']")
        x, y, w, h = (float(goal.get(k)) for k in ("x", "y", "width", "height"))
        self.assertEqual(((x + w / 2, y + h / 2), w == h, goal.get("fill")), ((2.5, 1.5), True, "red"))

    def test_default_picture_is_800_pixels_on_its_longer_side(self):
        _, svg = self.render(fixture("solve-dead-end.maze"))
        self.assertEqual((svg.get("width"), svg.get("height")), ("800", "640"))

    def test_unreachable_goal_draws_without_a_solution_and_exits_1(self):
        result, svg = self.render(fixture("goal-unreachable.maze"), "--solution")
        self.assertEqual(result.status, 1)
        self.assertIn("cannot be reached", result.err)
        self.assertIsNone(svg.find(SVG + "polyline"))


if __name__ == "__main__":
    unittest.main()
