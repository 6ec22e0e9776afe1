"""The viewer when memory is short: a large maze in a large window, with a
limit on the memory the process may write set just above what drawing the
walls every frame needs at that size. The wall cache's copy would need more
than that; the viewer must go on showing the maze, drawn every frame, not
end."""

import os
import resource
import time
import unittest

from time_limits import run_within
from viewer import GIVE_UP, Viewer, Xvfb, temp_dir

MAZE_SIZE = 2000  # cells a side: four million lines
WINDOW = 3000  # pixels a side, 9 million pixels
SCREEN = "3300x3200x24"  # room for the window at (200, 100)
# Drawing the walls every frame needs about 8 bytes a pixel more than in the
# 600 x 600 window (the renderer's colour and depth buffers); the copy needs 8
# more for its two textures and 4 for the pixel buffer it fills them through.
# The limit allows 12 bytes a pixel above what the process holds at 600 x 600:
# 36 MB more than drawing needs here, 36 MB less than the copy.
HEADROOM_BYTES_A_PIXEL = 12
MARGIN = 1  # maze units of black around the maze


def data_bytes(pid):
    """VmData of a process: the private memory it may write, which
    RLIMIT_DATA bounds."""
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmData:"):
                return int(line.split()[1]) * 1024
    raise AssertionError("no VmData for process %d" % pid)


def token_boxes(size, maze_size, cells):
    """Boxes of window pixels around the centres of `cells` (row, col, counted
    from 1): the spinning tokens, which differ from frame to frame."""
    unit = size / (maze_size + 2 * MARGIN)
    boxes = []
    for row, col in cells:
        x, y = (col - 0.5 + MARGIN) * unit, (row - 0.5 + MARGIN) * unit
        boxes.append((int(x) - 4, int(y) - 4, int(x) + 4, int(y) + 4))
    return boxes


def same_outside(image, reference, masked):
    """Whether two captures are the same size and the same pixel for pixel
    outside the masked boxes."""
    if (image.width, image.height) != (reference.width, reference.height):
        return False
    stride = 3 * image.width
    for y in range(image.height):
        row = slice(y * stride, (y + 1) * stride)
        if image.data[row] == reference.data[row]:
            continue
        for x in range(image.width):
            if image.pixel(x, y) != reference.pixel(x, y) and not any(
                    x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in masked):
                return False
    return True


@unittest.skipIf(os.environ.get("MAZE_SANITIZED") == "1",
                 "AddressSanitizer maps its heap up front, so a data limit cannot shorten its memory")
class ShortMemory(unittest.TestCase):
    def setUp(self):
        directory, cleanup = temp_dir()
        self.addCleanup(cleanup)
        self.path = os.path.join(directory, "large.maze")
        run_within(120, [os.environ["MAZETOOL_BIN"], "gen", str(MAZE_SIZE), str(MAZE_SIZE), "--seed", "5",
                         "-o", self.path], check=True)
        with open(self.path, "rb") as f:
            f.seek(-64, os.SEEK_END)
            start_row, start_col, goal_row, goal_col = map(int, f.read().split()[-4:])
        self.tokens = token_boxes(WINDOW, MAZE_SIZE, [(start_row, start_col), (goal_row, goal_col)])

    def enlarged(self, viewer):
        viewer.xdotool("windowsize", viewer.window, str(WINDOW), str(WINDOW))
        return viewer.wait_for(lambda im: (im.width, im.height) == (WINDOW, WINDOW),
                               what="the window at %d x %d" % (WINDOW, WINDOW))

    def wait_for_reference(self, viewer, reference):
        """Captures until the window shows what the unlimited viewer showed,
        tokens aside; fails at once if the viewer ends."""
        deadline = time.monotonic() + GIVE_UP
        while True:
            status = viewer.process.poll()
            if status is not None:
                self.fail("the viewer ended with status %d under the limit: %s" % (status, viewer.error_output()))
            if same_outside(viewer.capture(), reference, self.tokens):
                return
            if time.monotonic() > deadline:
                self.fail("the window never showed the walls as without a limit")
            time.sleep(0.05)

    def test_a_large_window_under_a_memory_limit_still_shows_the_walls(self):
        with Xvfb(SCREEN) as x:
            with Viewer(x, self.path) as viewer:
                viewer.wait_window()
                self.enlarged(viewer)
                reference = viewer.capture_after_input()
                self.assertEqual(viewer.close(), 0)
            self.assertGreater(sum(1 for i in range(0, len(reference.data), 3)
                                   if reference.data[i:i + 3] == b"\xff\xff\xff"), WINDOW * WINDOW // 10,
                               "the maze should light many pixels")

            with Viewer(x, self.path) as viewer:
                viewer.wait_window()
                viewer.capture_after_input()  # its first frames are drawn at 600 x 600
                pid = viewer.process.pid
                limit = data_bytes(pid) + HEADROOM_BYTES_A_PIXEL * WINDOW * WINDOW
                resource.prlimit(pid, resource.RLIMIT_DATA, (limit, limit))
                self.enlarged(viewer)
                self.wait_for_reference(viewer, reference)
                self.assertIsNone(viewer.process.poll())
                self.assertEqual(viewer.close(), 0)
                self.assertEqual(viewer.error_output(), "")


if __name__ == "__main__":
    unittest.main()
