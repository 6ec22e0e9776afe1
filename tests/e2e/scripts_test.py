"""The two scripts around the viewer: run-viewer where there is no display
(a virtual one, and the window saved as a PNG), and capture-window on a
display, which saves the first frame and ends the viewer."""

import os
import unittest

from startup_test import read_maze_file, token_mistakes, wall_mistakes
from time_limits import run_within, sanitized
from viewer import HELPER_TIMEOUT, Xvfb, picture_from, temp_dir, viewer_binary

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
EXAMPLES = os.environ.get("MAZE_EXAMPLES", "")
SCRIPT_TIMEOUT = 90  # seconds: a virtual display, the viewer and a capture


def read_png(path):
    with open(path, "rb") as f:
        return picture_from(f.read(), "png")


class Scripts(unittest.TestCase):
    def setUp(self):
        self.directory, cleanup = temp_dir()
        self.addCleanup(cleanup)

    def assert_shows(self, png, maze_path):
        image = read_png(png)
        self.assertEqual((image.width, image.height), (600, 600))
        maze = read_maze_file(maze_path)
        self.assertEqual(wall_mistakes(image, maze) + token_mistakes(image, maze), [])

    def test_run_viewer_without_a_display_saves_the_window(self):
        maze = os.path.join(EXAMPLES, "small.maze")
        png = os.path.join(self.directory, "shown", "small.png")
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        env["MAZE_PNG"] = png
        done = run_within(sanitized(SCRIPT_TIMEOUT), [os.path.join(SCRIPTS, "run-viewer"), viewer_binary(), maze],
                          env=env, capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        self.assertEqual(done.stdout, "No display here: showing %s under a virtual display instead.\n"
                         "Saved the window to %s\n" % (maze, png))
        self.assert_shows(png, maze)

    def test_capture_window_saves_the_first_frame_and_ends_the_viewer(self):
        maze = os.path.join(EXAMPLES, "corridors.maze")
        png = os.path.join(self.directory, "corridors.png")
        with Xvfb() as x:
            done = run_within(sanitized(SCRIPT_TIMEOUT), [os.path.join(SCRIPTS, "capture-window"), viewer_binary(),
                                                          maze, png], env=x.env(), capture_output=True, text=True)
            self.assertEqual((done.returncode, done.stderr), (0, ""))
            left = run_within(HELPER_TIMEOUT, ["xdotool", "search", "--name", "^maze$"], env=x.env(),
                              capture_output=True, text=True)
            self.assertEqual(left.stdout, "")
        self.assertEqual(sorted(os.listdir(self.directory)), ["corridors.png"])
        self.assert_shows(png, maze)


if __name__ == "__main__":
    unittest.main()
