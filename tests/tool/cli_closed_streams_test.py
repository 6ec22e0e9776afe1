"""mazetool started with a standard stream closed: the file it writes holds
the maze and nothing else. Without /dev/null put in its place, the output
file would become descriptor 2 and convert's note would land in it. A
command whose product goes to a closed standard output fails with one line
on stderr instead of answering into /dev/null."""

import os
import subprocess
import unittest

from mazetool import Scratch
from time_limits import run_within, sanitized

# Two G cells: convert takes the first and says so on stderr.
TWO_GOALS = "o---o---o\n| S   G |\no---o   o\n| G     |\no---o---o\n"


# Each writes its product to standard output; "MAZE" is a maze file.
TO_STANDARD_OUTPUT = [["gen", "3", "4", "--seed", "1"], ["gen", "3", "4", "--seed", "1", "-o", "-"],
                      ["gen", "3", "4", "--seed", "1", "-o", "/dev/stdout"],
                      ["gen", "3", "4", "--seed", "1", "-o", "/dev/fd/1"], ["convert", "MAZE", "--to", "box"],
                      ["solve", "MAZE"],
                      ["render", "MAZE", "--format", "png"], ["stats", "MAZE"], ["check", "MAZE"], ["--version"],
                      ["help"], ["gen", "--help"]]


def closed_stdout(*args):
    return run_within(sanitized(60), ["/bin/sh", "-c", 'exec "$0" "$@" >&-', os.environ["MAZETOOL_BIN"], *args],
                      capture_output=True, text=True)


class ClosedStreams(unittest.TestCase):
    def test_a_product_for_a_closed_standard_output_is_an_error(self):
        with Scratch() as scratch:
            maze = scratch.write("m.maze", run_within(sanitized(60), [os.environ["MAZETOOL_BIN"], "gen", "3", "4"],
                                                      capture_output=True, text=True, check=True).stdout)
            for args in TO_STANDARD_OUTPUT:
                with self.subTest(args=args):
                    done = closed_stdout(*[maze if a == "MAZE" else a for a in args])
                    self.assertEqual(done.returncode, 2, done)
                    self.assertRegex(done.stderr, r"\Amazetool: (\w+: )?cannot write (standard output|'/dev/\w+/?1?'): "
                                                  r"Bad file descriptor\n\Z")

    def test_a_command_that_writes_elsewhere_still_succeeds(self):
        with Scratch() as scratch:
            out = scratch.path("out.maze")
            done = closed_stdout("gen", "3", "4", "--seed", "1", "-o", out)
            self.assertEqual((done.returncode, done.stderr), (0, ""))
            self.assertTrue(scratch.read("out.maze").startswith("3 4"))

    def test_output_file_holds_only_the_maze(self):
        with Scratch() as scratch:
            drawing = scratch.write("two-goals.txt", TWO_GOALS)
            plain = run_within(sanitized(60), [os.environ["MAZETOOL_BIN"], "convert", drawing],
                               capture_output=True, text=True)
            self.assertIn("2 goal cells", plain.stderr)
            for closed in ("0", "1", "2"):
                with self.subTest(closed=closed):
                    out = scratch.path("out%s.maze" % closed)
                    done = run_within(sanitized(60), ["/bin/sh", "-c", 'exec "$0" convert "$1" -o "$2" %s>&-'
                                                      % closed, os.environ["MAZETOOL_BIN"], drawing, out])
                    self.assertEqual(done.returncode, 0)
                    self.assertEqual(scratch.read("out%s.maze" % closed), plain.stdout)


if __name__ == "__main__":
    unittest.main()
