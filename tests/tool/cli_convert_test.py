"""mazetool convert: the bundled drawing and the fixtures convert to the
files they stand for, a converted drawing passes check, and a maze whose
shared sides disagree is drawn as the viewer draws it, with a note. The
forms themselves (every pair of them, drawings of every post and width, the
start and goal, inputs that are no maze) are tested in cli_forms_test.py."""

import unittest

from mazetool import Scratch, example, fixture, run


def read(path):
    with open(path) as f:
        return f.read()


# What convert makes of a file: the input, the options, and the file its
# output must equal (no message on stderr).
KNOWN = [
    (example("winding.maze"), ["--to", "posts"], example("winding.txt")),
    (example("winding.txt"), [], example("winding.maze")),
    (fixture("two-by-two.posts"), [], fixture("two-by-two.maze")),
]


class FromPosts(unittest.TestCase):
    def test_each_file_converts_to_its_pair(self):
        for source, options, expected in KNOWN:
            with self.subTest(source=source, options=options):
                result = run("convert", source, *options)
                self.assertEqual((result.status, result.err, result.out), (0, "", read(expected)))

    def test_converted_maze_is_consistent_and_enclosed(self):
        with Scratch() as scratch:
            run("convert", fixture("rooms.posts"), "-o", scratch.path("rooms.maze"))
            result = run("check", scratch.path("rooms.maze"))
            self.assertEqual(result.status, 0, result)


class ToPosts(unittest.TestCase):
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
