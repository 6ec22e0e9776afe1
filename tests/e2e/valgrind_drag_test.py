"""The real viewer under valgrind's memcheck, in a private Xvfb: a drag
session through a small corridor maze (into the next cell, on into a wall,
then down through an open side), then WM_DELETE_WINDOW. Passing means the
drag was seen on screen, the exit status is 0, and memcheck reports no
error at all once tests/support/valgrind-mesa-x-freeglut.supp has removed
the reviewed ones that lie wholly in the system's libraries. Errors whose
first frame past valgrind, libc and the dynamic loader is the viewer's own
are counted and printed as the project's own."""

import os
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

from viewer import Viewer, Xvfb, is_cyan, viewer_binary

SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                            "valgrind-mesa-x-freeglut.supp")
# Frames an error passes through on its way up to whoever made the call:
# valgrind's own replacements, the C library and the dynamic loader.
PASS_THROUGH = ("vgpreload_", "/libc.so", "/ld-linux")
# Each wait gives up after this long: everything runs some 20 to 50 times
# slower under memcheck, and a busy machine slows it as much again (the first
# frame alone has come 45 s after the start there).
SLOW = 180.0  # seconds

# A corridor along the top row, closed at its east end, then open south:
# 3 x 3 cells in a 600 x 600 window, 120 px a unit, and a drag moves
# 5 / 599 units a pixel both ways.
CORRIDOR = "3 3\n0010 1010 1001\n0011 1000 1100\n0000 0000 0000\n1 1 3 3\n"
ROWS, COLS = 3, 3


def box(x, y, radius=0.2):
    ux, uy = 600 / (COLS + 2), 600 / (ROWS + 2)
    return (int((x + 1 - radius) * ux), int((y + 1 - radius) * uy),
            int((x + 1 + radius) * ux), int((y + 1 + radius) * uy))


def cyan_near(x, y):
    return lambda image: any(map(is_cyan, image.pixels(*box(x, y))))


def errors_in_project_code(errors, binary):
    """The errors whose first frame past valgrind, libc and ld.so lies in the viewer."""
    own = []
    for error in errors:
        for frame in error.iter("frame"):
            obj = frame.findtext("obj", "")
            if any(part in obj for part in PASS_THROUGH):
                continue
            if os.path.realpath(obj) == os.path.realpath(binary):
                own.append(error)
            break
    return own


def describe(error):
    frames = ["%s (%s:%s)" % (f.findtext("fn", "?"), f.findtext("file", f.findtext("obj", "?")),
                              f.findtext("line", "?")) for f in error.iter("frame")]
    return error.findtext("kind") + ": " + error.findtext("what", error.findtext("xwhat/text", "")) + \
        "\n    " + "\n    ".join(frames[:12])


class ValgrindDrag(unittest.TestCase):
    def test_drag_session_has_no_memcheck_error_in_project_code(self):
        with tempfile.TemporaryDirectory(prefix="maze-valgrind-") as directory:
            maze = os.path.join(directory, "corridor.maze")
            with open(maze, "w") as f:
                f.write(CORRIDOR)
            report = os.path.join(directory, "memcheck.xml")
            command = ["--tool=memcheck", "--num-callers=40",
                       "--suppressions=" + SUPPRESSIONS, "--xml=yes", "--xml-file=" + report,
                       viewer_binary(), maze]
            started = time.monotonic()
            with Xvfb() as x, Viewer(x, *command, binary="valgrind") as viewer:
                viewer.wait_window(timeout=SLOW)
                viewer.wait_for(cyan_near(0.5, 0.5), timeout=SLOW)
                # Right through the open east side of the start cell...
                viewer.drag([(100 + i, 300) for i in range(0, 121, 3)])
                viewer.wait_for(cyan_near(1.5, 0.5), timeout=SLOW)
                # ...on into (0, 2) and against its east wall, where it stops...
                viewer.drag([(100 + i, 300) for i in range(0, 181, 3)])
                viewer.wait_for(cyan_near(2.75, 0.5), timeout=SLOW)
                # ...and down through that cell's open south side.
                viewer.drag([(300, 100 + i) for i in range(0, 121, 3)])
                viewer.wait_for(cyan_near(2.75, 1.5), timeout=SLOW)
                status = viewer.close(timeout=SLOW)
            elapsed = time.monotonic() - started
            root = ElementTree.parse(report).getroot()

        # Leaks are not what this run looks for: memcheck lists them in XML
        # mode whatever --leak-check says, and the maze keeps its rows to the end.
        errors = [e for e in root.findall("error") if not e.findtext("kind").startswith("Leak_")]
        suppressed = sum(int(pair.findtext("count")) for pair in root.iterfind("suppcounts/pair"))
        own = errors_in_project_code(errors, viewer_binary())
        print("memcheck: %d error(s) in project code, %d other, %d suppressed; session %.1f s"
              % (len(own), len(errors) - len(own), suppressed, elapsed), file=sys.stderr)
        self.assertEqual([describe(e) for e in own], [])
        self.assertEqual([describe(e) for e in errors], [])
        self.assertEqual(status, 0)


if __name__ == "__main__":
    unittest.main()
