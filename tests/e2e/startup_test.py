"""Start-up of the real viewer: the command line, and the window it opens."""

import os
import unittest

from viewer import Viewer, Xvfb, is_cyan, is_red, run_without_window


class CommandLine(unittest.TestCase):
    def test_wrong_argument_count_prints_usage_and_exits_255(self):
        for args in ([], ["a.maze", "b.maze"]):
            with self.subTest(args=args):
                status, err = run_without_window(*args)
                self.assertEqual(status, 255)
                self.assertEqual(err, "Usage: %s <mazeFile>\n" % os.environ["MAZE_BIN"])


class Window(unittest.TestCase):
    def test_opens_titled_window_with_both_tokens_and_closes_on_delete(self):
        maze = os.path.join(os.environ["MAZE_EXAMPLES"], "corridors.maze")
        with Xvfb() as x, Viewer(x, maze) as viewer:
            viewer.wait_window()
            self.assertEqual(viewer.geometry(), (200, 100, 600, 600))
            # 5 x 6 maze: 600 / 8 = 75 px a unit across, 600 / 7 down.
            image = viewer.wait_for(lambda im: any(map(is_cyan, im.pixels(75, 85, 150, 170)))
                                    and any(map(is_red, im.pixels(450, 428, 525, 514))))
            self.assertFalse(any(map(is_cyan, image.pixels(450, 428, 525, 514))))
            self.assertEqual(viewer.close(), 0)


if __name__ == "__main__":
    unittest.main()
