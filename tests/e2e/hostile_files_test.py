"""Hostile maze files, end to end: for each, the real viewer under a private
Xvfb prints one clear line per problem on stderr (nothing for a file that is
fine), opens its window within 2 s of processor time (in the sanitizer
build, 6 times that), holds at its peak no more than the viewer without a
maze plus what the loader may hold for the file's grid (viewer_bounds.py
works both bounds out), and exits with status 0 on WM_DELETE_WINDOW. The
large inputs are written at test time into a temporary directory; endless
ones come from a pipe whose writer never stops."""

import os
import re
import sys
import time
import unittest

from time_limits import SANITIZED, sanitized
from viewer import Viewer, Xvfb, is_cyan, is_red, is_white, temp_dir, viewer_binary, write_maze
from viewer_bounds import (ASAN_OPTIONS_FOR_BASELINE, ASAN_OPTIONS_FOR_CASES, MIB, WINDOW_CPU_SECONDS,
                           child_of, main_thread_cpu_seconds, peak_bound, peak_bytes)

# The README's promise for the plain build, which the bound of each case
# keeps well inside (the largest grid comes to about 160 MB here).
PEAK_MEMORY_MB = 300
# A wait for the window that lasts this long is a hang, not a slow start.
WINDOW_HANG_SECONDS = 60
WINDOW_SIZE = 600  # pixels, both ways
BIG_WORD_BYTES = 100 * 1000 * 1000
TIME = "/usr/bin/time"  # GNU time, not the shell's keyword


def noise(size, seed):
    """Deterministic bytes from xorshift32, the same on every machine."""
    out = bytearray()
    x = seed
    for _ in range(size):
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        out.append(x & 0xFF)
    return bytes(out)


def write_bytes(directory, name, data):
    path = os.path.join(directory, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


def write_big_word(directory, name, before, after):
    """`before`, then one word of BIG_WORD_BYTES (closed cell walls: '0'),
    then `after`, without holding 100 MB in memory."""
    path = os.path.join(directory, name)
    block = b"0" * (1 << 20)
    with open(path, "wb") as f:
        f.write(before)
        left = BIG_WORD_BYTES
        while left > 0:
            f.write(block[:min(left, len(block))])
            left -= len(block)
        f.write(after)
    return path


# Each case makes its input in a directory and returns the command that
# starts the viewer on it, and the path as the viewer will print it (a
# regular expression).
def file_case(name, content):
    def make(d):
        path = write_bytes(d, name, content)
        return [viewer_binary(), path], re.escape(path)
    return make


def big_word_case(name, before, after):
    def make(d):
        path = write_big_word(d, name, before, after)
        return [viewer_binary(), path], re.escape(path)
    return make


def path_case(relative):
    def make(d):
        path = os.path.join(d, relative)
        return [viewer_binary(), path], re.escape(path)
    return make


def pipe_case(content):
    """The maze comes through a pipe: bash's <(...) hands the viewer a
    /dev/fd path, as a user typing `maze <(generate)` would."""
    def make(d):
        source = write_maze(d, "piped.maze", content)
        return ["/bin/bash", "-c", 'exec "$0" <(cat "$1")', viewer_binary(), source], "/dev/fd/[0-9]+"
    return make


def writer_case(writer, content=None):
    """The maze comes through a pipe from the shell command `writer`, which
    gets the path of a file holding `content` (if any) as $1: a writer that
    keeps the pipe open after a whole maze, or one that never ends."""
    def make(d):
        source = [write_maze(d, "written.maze", content)] if content is not None else []
        return ["/bin/bash", "-c", 'exec "$0" <(%s)' % writer, viewer_binary(), *source], "/dev/fd/[0-9]+"
    return make


LIMIT_LINE = "{path}: reading stopped at the limit of 268435456 bytes; the rest of the file is taken as its end"

# The window is 600 x 600 and shows x from -1 to cols + 1, y from -1 to rows + 1.
def cell_box(rows, cols, x, y, radius=0.25):
    """The pixel box around maze point (x, y)."""
    ux = WINDOW_SIZE / (cols + 2)
    uy = WINDOW_SIZE / (rows + 2)
    return (int((x + 1 - radius) * ux), int((y + 1 - radius) * uy),
            int((x + 1 + radius) * ux), int((y + 1 + radius) * uy))


def shows_tokens(rows, cols, player, goal):
    """The player (cyan) and goal (red) stand at these maze points."""
    def check(test, viewer):
        player_box = cell_box(rows, cols, *player)
        goal_box = cell_box(rows, cols, *goal)
        viewer.wait_for(lambda im: any(map(is_cyan, im.pixels(*player_box)))
                        and any(map(is_red, im.pixels(*goal_box))))
    return check


def shows_wall(rows, cols, x, y):
    """A white wall pixel near maze point (x, y)."""
    def check(test, viewer):
        box = cell_box(rows, cols, x, y, radius=0.1)
        viewer.wait_for(lambda im: any(map(is_white, im.pixels(*box))))
    return check


def drags_out_through_the_gap_and_back(test, viewer):
    """1 x 2 maze whose right cell has no east wall: the player walks out of
    the grid through that gap into the margin and comes back in."""
    rows, cols = 1, 2
    start = cell_box(rows, cols, 0.5, 0.5)
    outside = cell_box(rows, cols, 2.5, 0.5)
    back = cell_box(rows, cols, 1.5, 0.5)
    viewer.wait_for(lambda im: any(map(is_cyan, im.pixels(*start))))
    # 5-pixel steps, one motion event each: 300 px is 2.0 units at 4 units / 599 px.
    y = 300
    viewer.drag([(x, y) for x in range(200, 501, 5)])
    image = viewer.wait_for(lambda im: any(map(is_cyan, im.pixels(*outside))))
    test.assertFalse(any(map(is_cyan, image.pixels(*start))))
    viewer.drag([(x, y) for x in range(500, 349, -5)])
    image = viewer.wait_for(lambda im: any(map(is_cyan, im.pixels(*back))))
    test.assertFalse(any(map(is_cyan, image.pixels(*outside))))


class Case:
    def __init__(self, name, make, lines, check=None, grid=(0, 0)):
        self.name = name
        self.make = make
        self.lines = lines  # regular expressions after "maze: ", {path} for the path
        self.check = check  # (test, viewer) -> None, once the window is up
        self.grid = grid  # (rows, cols) the file gives the maze, for its memory bound


# With no grid the view spans -1 to 1 and both tokens stand at (-0.5, -0.5).
empty_maze = shows_tokens(0, 0, (-0.5, -0.5), (-0.5, -0.5))

CASES = [
    Case("empty file", file_case("empty.maze", b""),
         ["{path}: file ends before the row count"], empty_maze),
    Case("whitespace only", file_case("blank.maze", b" \t\r\n\v\f  \n\n"),
         ["{path}: file ends before the row count"], empty_maze),
    Case("binary noise after a 3 x 3 size", file_case("noise.maze", b"3 3\n" + noise(4096, 2463534242)),
         ["{path}:3:1: malformed integer for the start row"], shows_tokens(3, 3, (-0.5, -0.5), (-0.5, -0.5)), grid=(3, 3)),
    Case("binary noise from the first byte", file_case("noise2.maze", bytes([0x80]) + noise(4096, 88172645)),
         ["{path}:1:1: malformed integer for the row count"], empty_maze),
    Case("NUL byte inside an integer", file_case("nul-int.maze", b"2\x002\n1111 1111\n1111 1111\n1 1 2 2\n"),
         ["{path}:1:2: malformed integer for the column count"], empty_maze),
    Case("NUL bytes inside cell words", file_case("nul-word.maze", b"1 2\n00\x0010 1\x00\x0000\n1 1 1 2\n"),
         [], shows_tokens(1, 2, (0.5, 0.5), (1.5, 0.5)), grid=(1, 2)),
    Case("a directory as the path", path_case("."),
         ["cannot open '{path}': Is a directory"], empty_maze),
    Case("a missing file", path_case("no-such.maze"),
         ["cannot open '{path}': No such file or directory"], empty_maze),
    Case("a pipe holding a valid maze", pipe_case("2 3\n0011 1001 0001\n0100 0110 1100\n2 3 1 1\n"),
         [], shows_tokens(2, 3, (2.5, 1.5), (0.5, 0.5)), grid=(2, 3)),
    # The writer holds the pipe open for 6 s after the maze: the window must
    # not wait for it.
    Case("a pipe held open after a whole maze",
         writer_case('cat "$1"; exec sleep 6', "2 3\n0011 1001 0001\n0100 0110 1100\n2 3 1 1\n"),
         [], shows_tokens(2, 3, (2.5, 1.5), (0.5, 0.5)), grid=(2, 3)),
    Case("endless whitespace", writer_case("yes ''"),
         [LIMIT_LINE, "{path}: file ends before the row count"], empty_maze),
    Case("an endless cell word", writer_case("echo 1 1; cat /dev/zero"),
         [LIMIT_LINE, "{path}: file ends before the start row"], shows_tokens(1, 1, (-0.5, -0.5), (-0.5, -0.5)), grid=(1, 1)),
    Case("2147483647 2147483647", file_case("int-max.maze", b"2147483647 2147483647\n"),
         ["{path}:1:1: 2147483647 x 2147483647 cells exceeds the limit of 16777216 cells; the maze is empty",
          "{path}: file ends before the start row"], empty_maze),
    Case("-5 7", file_case("negative.maze", b"-5 7\n"),
         ["{path}:1:1: grid size -5 x 7 has no cells; the maze is empty",
          "{path}: file ends before the start row"], empty_maze),
    Case("0 9", file_case("zero.maze", b"0 9\n"),
         ["{path}:1:1: grid size 0 x 9 has no cells; the maze is empty",
          "{path}: file ends before the start row"], empty_maze),
    Case("46341 46341 (overflows a 32-bit product)", file_case("46341.maze", b"46341 46341\n1 1 1 1\n"),
         ["{path}:1:1: 46341 x 46341 cells exceeds the limit of 16777216 cells; the maze is empty"],
         shows_tokens(0, 0, (0.5, 0.5), (0.5, 0.5))),
    # The grid is refused, so the word is read as the start row.
    Case("100000 100000 and one word", file_case("huge-one-word.maze", b"100000 100000\n0000\n"),
         ["{path}:1:1: 100000 x 100000 cells exceeds the limit of 16777216 cells; the maze is empty",
          "{path}: file ends before the start column"], empty_maze),
    # 64 MiB of cells. Nothing in it can be seen: a cell is 0.15 px wide.
    Case("4096 4096 and one word (the largest grid, filled by repeating it)",
         file_case("largest-one-word.maze", b"4096 4096\n1111\n"),
         [r"{path}: file ends before the grid is complete \(1 of 16777216 cells\)"], grid=(4096, 4096)),
    # Only the first 90 characters are read: six integers of 15 zeros each.
    Case("a single 100 MB word", big_word_case("big-word.maze", b"", b""),
         ["{path}:1:1: grid size 0 x 0 has no cells; the maze is empty"], empty_maze),
    Case("a 100 MB cell word", big_word_case("big-cell.maze", b"1 1\n", b"\n1 1 1 1\n"),
         [], shows_tokens(1, 1, (0.5, 0.5), (0.5, 0.5)), grid=(1, 1)),
    Case("integers longer than 15 characters", file_case("long-int.maze", b"1234567890123456789 1 1 1 1\n"),
         ["{path}:1:1: 2147483647 x 6789 cells exceeds the limit of 16777216 cells; the maze is empty"],
         shows_tokens(0, 0, (0.5, 0.5), (0.5, 0.5))),
    Case("a 16-character integer cut after 15", file_case("cut-int.maze", b"0000000000000012 1111 2222 1 1 1 2\n"),
         [], shows_tokens(1, 2, (0.5, 0.5), (1.5, 0.5)), grid=(1, 2)),
    Case("0x without a digit", file_case("0x.maze", b"0x 3\n"),
         ["{path}:1:1: malformed integer for the row count"], empty_maze),
    Case("0X without a digit", file_case("0X.maze", b"2 0X\n"),
         ["{path}:1:3: malformed integer for the column count"], empty_maze),
    Case("-0x without a digit", file_case("minus-0x.maze", b"1 1\n1111\n-0x 1 1 1\n"),
         ["{path}:3:1: malformed integer for the start row"],
         shows_tokens(1, 1, (-0.5, -0.5), (-0.5, -0.5)), grid=(1, 1)),
    Case("09 reads as 0, then 9", file_case("09.maze", b"09\n1 1 1 1\n"),
         ["{path}:1:1: grid size 0 x 9 has no cells; the maze is empty"],
         shows_tokens(0, 0, (0.5, 0.5), (0.5, 0.5))),
    Case("CRLF line ends", file_case("crlf.maze", b"2 3\r\n0011 1001 0001\r\n0100 0110 1100\r\n1 1 2 3\r\n"),
         [], shows_tokens(2, 3, (0.5, 0.5), (2.5, 1.5)), grid=(2, 3)),
    Case("start and goal outside the grid", file_case("outside.maze", b"1 2\n0010 1000\n0 0 2 3\n"),
         [r"{path}:3:1: start cell \(0, 0\) is outside the 1 x 2 grid",
          r"{path}:3:5: goal cell \(2, 3\) is outside the 1 x 2 grid"],
         shows_tokens(1, 2, (-0.5, -0.5), (2.5, 1.5)), grid=(1, 2)),
    # The tokens stand some 2e9 units away, out of view; the walls are drawn.
    Case("start and goal at the ends of the integer range",
         file_case("int-range.maze", b"1 2\n0010 1000\n-2147483648 -2147483648 2147483647 2147483647\n"),
         [r"{path}:3:1: start cell \(-2147483648, -2147483648\) is outside the 1 x 2 grid",
          r"{path}:3:25: goal cell \(2147483647, 2147483647\) is outside the 1 x 2 grid"],
         shows_wall(1, 2, 0.5, 0.0), grid=(1, 2)),
    Case("a border with a gap, dragged through", file_case("gap.maze", b"1 2\n0010 1010\n1 1 1 2\n"),
         [], drags_out_through_the_gap_and_back, grid=(1, 2)),
]


def with_asan_options(options, command):
    """The command run with `options` added to ASAN_OPTIONS (which the plain
    build ignores)."""
    given = os.environ.get("ASAN_OPTIONS", "")
    return ["ASAN_OPTIONS=" + (given + ":" if given else "") + options, *command]


class HostileFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The viewer with no maze at all, under this build and this load: the
        # floor each case's memory bound stands on.
        directory, cleanup = temp_dir()
        try:
            command, _ = path_case("no-such.maze")(directory)
            cls.baseline, _, _, _ = cls.run_viewer(directory, command, ASAN_OPTIONS_FOR_BASELINE)
        finally:
            cleanup()
        print("no maze: peak %5.1f MB" % (cls.baseline / MIB), file=sys.stderr)

    @staticmethod
    def run_viewer(directory, command, asan_options, check=None, test=None):
        """Runs the viewer `command`; returns its peak (bytes), the main
        thread's processor seconds and the wall seconds when the window was
        up, and its stderr. Fails unless it exits with status 0."""
        report = os.path.join(directory, "peak-memory")
        with Xvfb() as x:
            launched = time.monotonic()
            # env adds the options, then GNU time records the viewer's peak
            # over its whole run and passes its exit status on.
            with Viewer(x, *with_asan_options(asan_options, [TIME, "-f", "%M", "-o", report, *command]),
                        binary="/usr/bin/env") as viewer:
                viewer.wait_window(timeout=sanitized(WINDOW_HANG_SECONDS))
                started = time.monotonic() - launched
                cpu = main_thread_cpu_seconds(child_of(viewer.process.pid))
                if check:
                    check(test, viewer)
                status = viewer.close()
                errors = viewer.error_output()
        if status != 0:
            raise AssertionError("the viewer exited with %d: %s" % (status, errors))
        return peak_bytes(report), cpu, started, errors

    def setUp(self):
        self.directory, cleanup = temp_dir()
        self.addCleanup(cleanup)

    def test_each_file_gets_its_messages_a_window_and_a_clean_exit(self):
        for case in CASES:
            with self.subTest(case.name):
                self.run_case(case)

    def run_case(self, case):
        command, path = case.make(self.directory)
        peak, cpu, started, errors = self.run_viewer(self.directory, command, ASAN_OPTIONS_FOR_CASES,
                                                     case.check, self)
        bound = peak_bound(*case.grid, self.baseline)
        print("%-66s window %.2f s (%.2f s of processor), peak %5.1f MB of %5.1f" % (
            case.name, started, cpu, peak / MIB, bound / MIB), file=sys.stderr)

        lines = errors.splitlines()
        expected = ["maze: " + line.format(path=path) for line in case.lines]
        self.assertEqual(len(lines), len(expected), errors)
        for line, pattern in zip(lines, expected):
            self.assertRegex(line, "^%s$" % pattern)
        self.assertLess(cpu, WINDOW_CPU_SECONDS, "processor seconds to the window")
        self.assertLessEqual(peak, bound, "a peak of %.1f MB, over the %.1f MB a %d x %d grid allows"
                             % (peak / MIB, bound / MIB, *case.grid))
        if not SANITIZED:
            self.assertLess(peak, PEAK_MEMORY_MB * MIB)


if __name__ == "__main__":
    unittest.main()
