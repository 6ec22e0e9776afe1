"""mazetool convert: post-and-wall drawings to maze files and back, and the
messages for drawings that are no maze."""

import unittest

from mazetool import Scratch, example, fixture, run


def read(path):
    with open(path) as f:
        return f.read()


# drawing, line:column and message of the error (all exit with status 2)
BROKEN = [
    # A bad character is found before a later ragged row.
    ("o---o---o\n| S     |\no--+o   o\n| G     |\no---o\n", "3:4",
     "expected '---' or three spaces between two posts, found '+'"),
    ("o---o---o\n| S     |\no---o  o\n| G     |\no---o---o\n", "3:9",
     "ragged row: 8 characters where the first row has 9"),
    ("o---o---o\n| S     |\no---o    \n| G     |\no---o---o\n", "3:9",
     "expected a post 'o', found ' '"),
    ("o---o---o\n| S     |\no-- o   o\n| G     |\no---o---o\n", "3:4",
     "expected '---' or three spaces between two posts, found ' '"),
    ("o---o---o\n| S     |\no---o   o\n| G  #  |\no---o---o\n", "4:6",
     "expected 'S', 'G', '.' or a space inside a cell, found '#'"),
    ("o---o---o\n| S x   |\no---o   o\n| G     |\no---o---o\n", "2:5",
     "expected a wall '|' or a space, found 'x'"),
    ("o---o---o\n| S   * |\no---o   o\n| G     |\no---o---o\n", "2:7",
     "expected 'S', 'G', '.' or a space inside a cell, found '*'"),
    ("o---o---o\n| S   S |\no---o   o\n| G     |\no---o---o\n", "2:7",
     "a second start cell 'S'; the first is at 2:3"),
    ("o---o---o\n| S     |\no---o   o\n| G     |\n", "4:1",
     "the drawing ends with a row of cells: the last row must be posts"),
    ("o---o--\n| S   |\no---o--\n", "1:8",
     "the row ends between two posts: every cell takes 4 characters, 'o---' or 'o   '"),
    ("", "1:1", "empty drawing: expected a row of posts such as 'o---o' or '+---+'"),
]


class FromPosts(unittest.TestCase):
    def test_bundled_drawing_is_winding_maze_both_ways(self):
        drawn = run("convert", example("winding.maze"), "--to", "posts")
        self.assertEqual((drawn.status, drawn.out), (0, read(example("winding.txt"))))
        back = run("convert", example("winding.txt"))
        self.assertEqual((back.status, back.err, back.out), (0, "", read(example("winding.maze"))))

    def test_two_by_two_example(self):
        result = run("convert", fixture("two-by-two.posts"))
        self.assertEqual((result.status, result.err), (0, ""))
        self.assertEqual(result.out, read(fixture("two-by-two.maze")))

    def test_round_trip_gives_the_same_drawing(self):
        with Scratch() as scratch:
            self.assertEqual(run("convert", fixture("rooms.posts"), "-o", scratch.path("rooms.maze")).status, 0)
            back = run("convert", scratch.path("rooms.maze"), "--to", "posts")
            self.assertEqual((back.status, back.err), (0, ""))
            self.assertEqual(back.out, read(fixture("rooms.posts")))

    def test_converted_maze_is_consistent_and_enclosed(self):
        with Scratch() as scratch:
            run("convert", fixture("rooms.posts"), "-o", scratch.path("rooms.maze"))
            result = run("check", scratch.path("rooms.maze"))
            self.assertEqual(result.status, 0, result)

    def test_broken_drawings_are_refused_with_their_place(self):
        for drawing, place, message in BROKEN:
            with self.subTest(message), Scratch() as scratch:
                path = scratch.write("broken.posts", drawing)
                result = run("convert", path, "--from", "posts")
                self.assertEqual(result.status, 2)
                self.assertEqual(result.err, "mazetool: %s:%s: %s\n" % (path, place, message))
                self.assertEqual(result.out, "")

    def test_several_goals_take_the_first_and_say_so(self):
        with Scratch() as scratch:
            path = scratch.write("goals.posts", "o---o---o\n| G   S |\no   o   o\n| G   G |\no---o---o\n")
            result = run("convert", path)
            self.assertEqual(result.status, 0)
            self.assertEqual(result.err, "mazetool: %s:4:3: note: 3 goal cells 'G'; taking the first, (1, 1) at 2:3\n" % path)
            self.assertTrue(result.out.endswith("\n1 2 1 1\n"), result.out)


class ToPosts(unittest.TestCase):
    def test_generated_maze_survives_both_ways(self):
        with Scratch() as scratch:
            maze = run("gen", 9, 13, "--seed", 4, "--braid", 0.3).out
            scratch.write("g.maze", maze)
            drawing = run("convert", scratch.path("g.maze"), "--to", "posts", "-o", scratch.path("g.posts"))
            self.assertEqual(drawing.status, 0)
            self.assertEqual(run("convert", scratch.path("g.posts")).out, maze)

    def test_disagreeing_sides_are_drawn_as_the_viewer_draws_them(self):
        path = fixture("disagree-drawn-wall.maze")
        result = run("convert", path, "--to", "posts")
        self.assertEqual(result.status, 0)
        self.assertEqual(result.out, "o---o---o\n| S | G |\no---o---o\n")
        self.assertEqual(result.err, "mazetool: %s: 1 shared side disagrees; drawn as the viewer draws them"
                         " (mazetool check %s lists it)\n" % (path, path))

    def test_several_disagreeing_sides_are_counted(self):
        with Scratch() as scratch:
            # Each inner side is open in one copy and a wall in the other; the
            # right cell's west copy is the one drawn.
            path = scratch.write("two.maze", "1 3\n0010 0000 1000\n1 1 1 3\n")
            result = run("convert", path, "--to", "posts")
            self.assertEqual(result.status, 0)
            self.assertEqual(result.out, "o---o---o---o\n| S |     G |\no---o---o---o\n")
            self.assertEqual(result.err, "mazetool: %s: 2 shared sides disagree; drawn as the viewer draws them"
                             " (mazetool check %s lists them)\n" % (path, path))


if __name__ == "__main__":
    unittest.main()
