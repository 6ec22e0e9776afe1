"""A contest map in the viewer, as the README shows it: `maze <(mazetool
convert contest.maz)`. The viewer reads the converted maze from a pipe and
shows its walls, the player in the bottom-left cell and the goal in the
centre; an unmarked '+---+' drawing of the same maze shows the same."""

import os
import subprocess
import tempfile
import unittest

from maze_text import read_maze
from startup_test import token_mistakes, wait_until_shown, wall_mistakes
from time_limits import run_within, sanitized, stop, wait_within
from viewer import Viewer, Xvfb

EXAMPLES = os.environ.get("MAZE_EXAMPLES", "")


def converted(path):
    done = run_within(sanitized(60), [os.environ["MAZETOOL_BIN"], "convert", path], capture_output=True,
                      text=True, check=True)
    return done.stdout


class ContestMap(unittest.TestCase):
    def test_a_map_through_a_pipe_shows_the_player_bottom_left_and_the_goal_in_the_centre(self):
        source = os.path.join(EXAMPLES, "contest-16x16.maz")
        maze = read_maze(converted(source))
        self.assertEqual((maze.start, maze.goal), ((16, 1), (8, 8)))
        with tempfile.TemporaryDirectory() as folder:
            pipe = os.path.join(folder, "contest.maze")
            os.mkfifo(pipe)
            writer = subprocess.Popen(["sh", "-c", 'exec "$1" convert "$2" -o "$3"', "sh",
                                       os.environ["MAZETOOL_BIN"], source, pipe],
                                      stderr=subprocess.DEVNULL)
            # A writer whose reader never came would wait on the FIFO for ever.
            self.addCleanup(stop, writer)
            with Xvfb() as x, Viewer(x, pipe) as viewer:
                viewer.wait_window()
                self.assertEqual(wait_until_shown(viewer, lambda im: wall_mistakes(im, maze)
                                                  + token_mistakes(im, maze)), [])
                self.assertEqual(viewer.error_output(), "")
                self.assertEqual(viewer.close(), 0)
            self.assertEqual(wait_within(sanitized(20), writer), 0)

    def test_an_unmarked_drawing_shows_the_same_places(self):
        maze = read_maze(converted(os.path.join(EXAMPLES, "unmarked-plus.txt")))
        self.assertEqual((maze.start, maze.goal), ((8, 1), (4, 5)))
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "drawn.maze")
            with open(path, "w") as f:
                f.write(converted(os.path.join(EXAMPLES, "unmarked-plus.txt")))
            with Xvfb() as x, Viewer(x, path) as viewer:
                viewer.wait_window()
                self.assertEqual(wait_until_shown(viewer, lambda im: wall_mistakes(im, maze)
                                                  + token_mistakes(im, maze)), [])
                self.assertEqual(viewer.close(), 0)


if __name__ == "__main__":
    unittest.main()
