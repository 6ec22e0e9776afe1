"""mazetool started with a standard stream closed: the file it writes holds
the maze and nothing else. Without /dev/null put in its place, the output
file would become descriptor 2 and convert's note would land in it."""

import os
import subprocess
import unittest

from mazetool import Scratch
from time_limits import run_within, sanitized

# Two G cells: convert takes the first and says so on stderr.
TWO_GOALS = "o---o---o\n| S   G |\no---o   o\n| G     |\no---o---o\n"


class ClosedStreams(unittest.TestCase):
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
