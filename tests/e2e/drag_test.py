"""Dragging the player through a real window: the walls stop it, the anchor
follows the pointer, the tokens spin while the walls stay put, and closing
the window ends the program with status 0.

The maze is one row of three cells, a corridor closed all round: start on
the left, goal on the right. In the 600 x 600 window the view spans 5 units
across (120 px a unit) and 3 down (200 px a unit)."""

import os
import unittest

from viewer import Viewer, Xvfb, is_cyan, is_red, is_white

CORRIDOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures",
                        "drag-corridor.maze")
PX_X = 120  # window pixels per maze unit, across
PX_Y = 200  # and down
STEP = 5  # pixels per motion event: 0.042 units across, 0.025 down

# The walls as lines in maze units: (x1, y1, x2, y2).
WALLS = [(0, 0, 3, 0), (0, 1, 3, 1), (0, 0, 0, 1), (3, 0, 3, 1)]


def to_window(x, y):
    return round((x + 1) * PX_X), round((y + 1) * PX_Y)


def centre(image, colour):
    """The middle of the box around every pixel of `colour`, in maze units,
    or None when there is none."""
    xs, ys = [], []
    for y in range(image.height):
        for x in range(image.width):
            if colour(image.pixel(x, y)):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return ((min(xs) + max(xs) + 1) / 2 / PX_X - 1, (min(ys) + max(ys) + 1) / 2 / PX_Y - 1)


def token_box(x, y):
    """Window pixels around a token at (x, y): a quarter cell and a margin."""
    x0, y0 = to_window(x - 0.3, y - 0.3)
    x1, y1 = to_window(x + 0.3, y + 0.3)
    return x0, y0, x1, y1


def inside(box, x, y):
    return box[0] <= x <= box[2] and box[1] <= y <= box[3]


def steps(start, end):
    """Pointer positions from `start` (excluded) to `end`, STEP pixels apart."""
    (x0, y0), (x1, y1) = start, end
    count = max(abs(x1 - x0), abs(y1 - y0)) // STEP
    return [(x0 + (x1 - x0) * i // count, y0 + (y1 - y0) * i // count) for i in range(1, count + 1)]


class Drag(unittest.TestCase):
    def centre_after_input(self, viewer, colour=is_cyan):
        """The token's centre once the viewer has handled all the input sent
        so far."""
        found = centre(viewer.capture_after_input(), colour)
        self.assertIsNotNone(found, "the token is not in the window")
        return found

    def press(self, viewer, point):
        viewer.xdotool("mousemove", "--window", viewer.window, *map(str, point), "mousedown", "1")

    def move(self, viewer, points):
        command = []
        for x, y in points:
            command += ["mousemove", "--window", viewer.window, str(x), str(y)]
        viewer.xdotool(*command)

    def release(self, viewer):
        viewer.xdotool("mouseup", "1")

    def test_drag_through_the_corridor_into_a_wall_and_back(self):
        with Xvfb() as x, Viewer(x, CORRIDOR) as viewer:
            viewer.wait_window()
            viewer.wait_for(lambda im: centre(im, is_cyan) is not None and centre(im, is_red) is not None)
            px, py = self.centre_after_input(viewer)
            self.assertAlmostEqual(px, 0.5, delta=0.05)
            self.assertAlmostEqual(py, 0.5, delta=0.05)

            # Right by 120 pixels in small steps, from a press below the maze:
            # about one unit, into the middle cell through the open side.
            pointer = (300, 550)
            path = steps(pointer, (420, 550))
            viewer.drag([pointer] + path)
            px, py = self.centre_after_input(viewer)
            self.assertTrue(1.25 < px < 1.75, "the player is not in the middle cell: %.3f" % px)
            self.assertAlmostEqual(py, 0.5, delta=0.05)

            # Down by 200 pixels, a unit, into the corridor's south wall: it
            # stays on the near side, within a step of a quarter cell off it.
            # A last jump of 60 pixels (0.3 units) tries to cross the wall.
            pointer = (420, 300)
            self.press(viewer, pointer)
            downward = steps(pointer, (420, 500)) + [(420, 560)]
            self.move(viewer, downward)
            px, before = self.centre_after_input(viewer)
            self.assertTrue(0.7 < before < 0.8, "the player went %.3f down, not to the wall" % before)

            # Back up by 20 pixels with the button still held: the anchor
            # followed the pointer past the wall, so the player leaves at once.
            self.move(viewer, steps(downward[-1], (420, 540)))
            px, after = self.centre_after_input(viewer)
            self.release(viewer)
            self.assertLess(after, before - 0.05)
            self.assertGreater(after, 0.5)

            # Two frames: both tokens turn; nothing else changes, and the
            # walls are all there.
            first = viewer.capture()
            boxes = [token_box(px, after), token_box(2.5, 0.5)]

            def turned(box, image):
                return any(a != b for a, b in zip(first.pixels(*box), image.pixels(*box)))
            second = viewer.wait_for(lambda image: all(turned(box, image) for box in boxes),
                                     what="both tokens turning")
            changed = [(x, y) for y in range(first.height) for x in range(first.width)
                       if not any(inside(box, x, y) for box in boxes)
                       and first.pixel(x, y) != second.pixel(x, y)]
            self.assertEqual(changed[:5], [], "%d pixels outside the tokens changed" % len(changed))
            for x1, y1, x2, y2 in WALLS:
                for i in range(1, 20):
                    wx, wy = to_window(x1 + (x2 - x1) * i / 20, y1 + (y2 - y1) * i / 20)
                    self.assertTrue(any(map(is_white, first.pixels(wx - 1, wy - 1, wx, wy))),
                                    "no wall pixel near (%d, %d)" % (wx, wy))

            self.assertEqual(viewer.close(), 0)


if __name__ == "__main__":
    unittest.main()
