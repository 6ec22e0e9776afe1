"""The viewer with standard streams that cannot carry what it writes: a
standard error whose reader has gone costs the messages, not the window;
--help and --version with standard output closed write nothing anywhere,
so they say so and fail instead of exiting 0."""

import os
import subprocess
import tempfile
import unittest

from startup_test import read_maze_file, wait_until_shown, wall_mistakes
from time_limits import run_within
from viewer import Viewer, Xvfb, temp_dir, viewer_binary, write_maze

# The goal lies outside the grid: the viewer says so on stderr first thing,
# and shows the maze all the same.
MAZE_WITH_A_MESSAGE = "2 3\n0011 1001 0001\n0100 0110 1100\n1 1 2 9\n"
TIMEOUT = 10.0  # seconds for a run that opens no window; it takes milliseconds


class ViewerWithBrokenStderr(Viewer):
    """The viewer with standard error the write end of a pipe whose read end
    is already closed: its first message meets a broken pipe."""

    def __init__(self, xvfb, *args):
        self.xvfb = xvfb
        self.window = None
        self.stderr = tempfile.TemporaryFile()  # stays empty; Viewer closes it
        read_end, write_end = os.pipe()
        os.close(read_end)
        env = xvfb.env()
        env["LIBGL_DEBUG"] = "verbose"  # Mesa's own lines meet the broken pipe too
        self.process = subprocess.Popen([viewer_binary(), *args], env=env, stdout=subprocess.DEVNULL,
                                        stderr=write_end)
        os.close(write_end)


class BrokenStandardError(unittest.TestCase):
    def test_the_window_opens_and_closes_with_status_0(self):
        directory, cleanup = temp_dir()
        self.addCleanup(cleanup)
        path = write_maze(directory, "goal-outside.maze", MAZE_WITH_A_MESSAGE)
        maze = read_maze_file(path)
        with Xvfb() as x, ViewerWithBrokenStderr(x, path) as viewer:
            viewer.wait_window()
            self.assertEqual(wait_until_shown(viewer, lambda im: wall_mistakes(im, maze)), [])
            self.assertEqual(viewer.close(), 0)


def answer(word, stdout, directory):
    """Runs `maze WORD` with no display in `directory`, with standard output
    "closed", "a pipe nobody reads" or "/dev/full"; returns (status, stderr)."""
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    command = [viewer_binary(), word]
    if stdout == "closed":
        command = ["/bin/sh", "-c", 'exec "$0" "$1" >&-'] + command
        return run(command, env, directory, subprocess.DEVNULL)
    if stdout == "/dev/full":
        with open("/dev/full", "w") as full:
            return run(command, env, directory, full)
    read_end, write_end = os.pipe()
    os.close(read_end)
    try:
        return run(command, env, directory, write_end)
    finally:
        os.close(write_end)


def run(command, env, directory, stdout):
    done = run_within(TIMEOUT, command, env=env, cwd=directory, stdout=stdout, stderr=subprocess.PIPE, text=True)
    return done.returncode, done.stderr


class InformationWithNowhereToGo(unittest.TestCase):
    """With no display, status 1 with freeglut's message would mean a window
    was tried; these never get that far."""

    def test_help_and_version_fail_when_standard_output_cannot_take_them(self):
        directory, cleanup = temp_dir()  # holds no file named --help or --version
        self.addCleanup(cleanup)
        closed = (2, "maze: standard output is closed; nothing written\n")
        unwritable = (1, "maze: cannot write to standard output\n")
        cases = [
            ("--help", "closed", closed),
            ("--version", "closed", closed),
            # The write fails (EPIPE) instead of the signal ending the viewer.
            ("--help", "a pipe nobody reads", unwritable),
            ("--version", "a pipe nobody reads", unwritable),
            ("--version", "/dev/full", unwritable),
        ]
        for word, stdout, expected in cases:
            with self.subTest(word=word, stdout=stdout):
                self.assertEqual(answer(word, stdout, directory), expected)


if __name__ == "__main__":
    unittest.main()
