"""Inputs the viewer can only fail on as paths: "-" reads the maze from
standard input unless a file has that name, and a file in another form that
mazetool reads (a drawing, a binary map, a num file) gets one hint line after
the loader's messages, naming the form and `mazetool view`. Maze files keep
their messages unchanged, with no hint."""

import os
import unittest

from startup_test import read_maze_file, token_mistakes, wait_until_shown, wall_mistakes
from time_limits import run_within, sanitized
from viewer import Viewer, Xvfb, run_without_window, temp_dir, viewer_binary, write_maze

EXAMPLES = os.environ.get("MAZE_EXAMPLES", "")
SMALL = os.path.join(EXAMPLES, "small.maze")

POSTS = "o---o---o\n| S     |\no---o   o\n|     G |\no---o---o\n"
BLOCKS = "#####\n#S  #\n### #\n#G  #\n#####\n"
BOX = "┌───────┐\n│ S     │\n└───┐   │\n│ G     │\n└───────┘\n"
NUM = "0 0 0 1 1 1\n0 1 1 0 0 1\n"

# (file name, content, the form the hint names or None, what mazetool reads it as)
HINTS = [
    ("posts.txt", POSTS, "a post-and-wall drawing", "posts"),
    ("blocks.txt", BLOCKS, "a blocks drawing", "blocks"),
    ("box.txt", BOX, "a box drawing", "box"),
    ("map.maz", "\x0e" * 256, "a binary contest map", "maz"),
    ("cells.num", NUM, "a num file", "num"),
    ("-looks-like-an-option.txt", POSTS, "a post-and-wall drawing", "posts"),
    ("with space.txt", POSTS, "a post-and-wall drawing", "posts"),
    # A faulty maze file, text in no form, and a drawing's text in a file
    # that is neither: the loader's messages alone.
    ("short.maze", "2 2\n1111 1111\n", None, None),
    ("words.txt", "hello maze\n", None, None),
    ("empty.txt", "", None, None),
]


def shell_word(word):
    return word if all(c.isalnum() or c in "._/+-,:@%" for c in word) else "'" + word.replace("'", "'\\''") + "'"


class StandardInput(unittest.TestCase):
    def test_a_dash_reads_the_maze_from_standard_input(self):
        maze = read_maze_file(SMALL)
        for way in ['exec "$0" - < "$1"', 'cat "$1" | exec "$0" -']:
            with self.subTest(way=way), Xvfb() as x, \
                    Viewer(x, "-c", way, viewer_binary(), SMALL, binary="/bin/sh") as viewer:
                viewer.wait_window()
                self.assertEqual(wait_until_shown(viewer, lambda im: wall_mistakes(im, maze)
                                                  + token_mistakes(im, maze)), [])
                self.assertEqual(viewer.error_output(), "")
                self.assertEqual(viewer.close(), 0)

    def test_a_file_named_dash_is_the_maze_not_standard_input(self):
        directory, cleanup = temp_dir()
        self.addCleanup(cleanup)
        with open(SMALL) as f:
            write_maze(directory, "-", f.read())
        maze = read_maze_file(SMALL)
        # Standard input holds another maze: the window must show the file's.
        with Xvfb() as x, Viewer(x, "-c", 'echo "1 1 1111 1 1 1 1" | exec "$0" -', viewer_binary(),
                                 binary="/bin/sh", cwd=directory) as viewer:
            viewer.wait_window()
            self.assertEqual(wait_until_shown(viewer, lambda im: wall_mistakes(im, maze)
                                              + token_mistakes(im, maze)), [])
            self.assertEqual(viewer.close(), 0)

    def test_problems_name_standard_input(self):
        done = run_within(sanitized(10), ["/bin/sh", "-c", 'exec "$0" - < /dev/null', viewer_binary()],
                          env={k: v for k, v in os.environ.items() if k != "DISPLAY"}, capture_output=True,
                          text=True)
        self.assertEqual(done.returncode, 1)
        self.assertTrue(done.stderr.startswith("maze: standard input: "), done.stderr)


class FormHints(unittest.TestCase):
    def test_a_file_in_another_form_gets_one_hint_that_mazetool_bears_out(self):
        directory, cleanup = temp_dir()
        self.addCleanup(cleanup)
        for name, content, noun, form in HINTS:
            with self.subTest(name=name):
                path = os.path.join(directory, name)
                with open(path, "w", encoding="utf-8", newline="") as f:
                    f.write(content)
                status, err = run_without_window(path)
                self.assertEqual(status, 1)  # no display, so no window
                lines = [line for line in err.splitlines() if line.startswith("maze: ")]
                hints = [line for line in lines if line.startswith("maze: hint: ")]
                self.assertGreater(len(lines), len(hints), err)  # the loader's own lines come first
                if noun is None:
                    self.assertEqual(hints, [], err)
                    continue
                self.assertEqual(hints, ["maze: hint: %s looks like %s, which mazetool reads: try mazetool view %s"
                                         % (path, noun, shell_word(path))], err)
                self.assertEqual(lines[-1], hints[0])
                # The hint is true: mazetool reads the file, as that form.
                told = run_within(sanitized(30), [os.environ["MAZETOOL_BIN"], "convert", path, "-o", "/dev/null"],
                                  capture_output=True, text=True)
                self.assertEqual(told.returncode, 0, told.stderr)
                forced = run_within(sanitized(30), [os.environ["MAZETOOL_BIN"], "convert", path, "--from", form],
                                    capture_output=True, text=True)
                plain = run_within(sanitized(30), [os.environ["MAZETOOL_BIN"], "convert", path],
                                   capture_output=True, text=True)
                self.assertEqual(forced.stdout, plain.stdout)

    def test_standard_input_in_another_form_gets_the_hint_when_it_is_a_file(self):
        directory, cleanup = temp_dir()
        self.addCleanup(cleanup)
        path = write_maze(directory, "posts.txt", POSTS)
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        for way, hinted in [('exec "$0" - < "$1"', True), ('cat "$1" | exec "$0" -', False)]:
            with self.subTest(way=way):
                done = run_within(sanitized(10), ["/bin/sh", "-c", way, viewer_binary(), path], env=env,
                                  capture_output=True, text=True)
                hint = ("maze: hint: standard input looks like a post-and-wall drawing, which mazetool reads: "
                        "try mazetool view - with the same input")
                self.assertEqual(hint in done.stderr.splitlines(), hinted, done.stderr)


if __name__ == "__main__":
    unittest.main()
