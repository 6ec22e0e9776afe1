"""The viewer's one argument: --help and --version answer without a window
unless a file has that name; a maze file whose name is a GLUT option is
still just a maze file; closed standard streams cannot hang or corrupt
anything."""

import os
import subprocess
import unittest

from startup_test import read_maze_file, token_mistakes, wait_until_shown, wall_mistakes
from time_limits import run_within, sanitized
from viewer import Viewer, Xvfb, run_without_window, temp_dir, viewer_binary, write_maze

EXAMPLES = os.environ.get("MAZE_EXAMPLES", "")


def run_in(directory, *args):
    """Runs the viewer with no display in `directory`; returns the finished process."""
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    return run_within(sanitized(10), [viewer_binary(), *args], env=env, cwd=directory, capture_output=True,
                      text=True)


class InformationRequests(unittest.TestCase):
    """With no display at all, opening a window would end with freeglut's
    message and status 1: status 0 shows that none was tried."""

    def test_help_and_version_print_on_stdout_and_exit_0(self):
        usage = "Usage: %s <mazeFile>\n" % viewer_binary()
        cases = [("--help", lambda out: out.startswith(usage) and "See maze(1)" in out),
                 ("--version", lambda out: out == "maze %s\n" % os.environ["MAZE_VERSION"])]
        directory, cleanup = temp_dir()
        self.addCleanup(cleanup)
        for word, expected in cases:
            with self.subTest(word=word):
                done = run_in(directory, word)
                self.assertEqual((done.returncode, done.stderr), (0, ""))
                self.assertTrue(expected(done.stdout), done.stdout)

    def test_other_words_are_still_maze_paths(self):
        # Only the two exact words are requests: these all try to open a
        # window, which fails here with freeglut's status 1.
        for word in ["-h", "--HELP", "--help=", "-version", "help"]:
            with self.subTest(word=word):
                status, err = run_without_window(word)
                self.assertEqual(status, 1)
                self.assertIn("cannot open '%s'" % word, err)

    def test_a_write_failure_on_stdout_is_status_1(self):
        with open("/dev/full", "w") as full:
            done = run_within(sanitized(10), [viewer_binary(), "--version"], stdout=full,
                              stderr=subprocess.PIPE, text=True)
        self.assertEqual((done.returncode, done.stderr),
                         (1, "maze: cannot write to standard output\n"))


class NamesThatLookLikeOptions(unittest.TestCase):
    """Files named like the viewer's own words or like GLUT's options open
    as mazes and show what they hold."""

    def test_each_opens_a_window_showing_the_maze(self):
        source = os.path.join(EXAMPLES, "small.maze")
        maze = read_maze_file(source)
        with open(source) as f:
            text = f.read()
        directory, cleanup = temp_dir()
        self.addCleanup(cleanup)
        for name in ["--help", "--version", "-display", "-geometry", "-indirect", "-iconic",
                     "-sync", "-gldebug", "-direct"]:
            with self.subTest(name=name):
                write_maze(directory, name, text)
                with Xvfb() as x, Viewer(x, name, cwd=directory) as viewer:
                    viewer.wait_window()
                    self.assertEqual(viewer.geometry(), (200, 100, 600, 600))
                    self.assertEqual(wait_until_shown(viewer, lambda im: wall_mistakes(im, maze)
                                                      + token_mistakes(im, maze)), [])
                    self.assertEqual(viewer.error_output(), "")
                    self.assertEqual(viewer.close(), 0)


class ClosedStandardStreams(unittest.TestCase):
    """A closed descriptor is filled with /dev/null before anything opens:
    otherwise the X connection becomes descriptor 2, and Mesa's chatter
    under LIBGL_DEBUG=verbose goes into the X stream and hangs the viewer."""

    def test_window_opens_and_closes_with_a_stream_closed(self):
        path = os.path.join(EXAMPLES, "small.maze")
        for descriptor in ["0", "1", "2"]:
            with self.subTest(closed=descriptor):
                script = 'LIBGL_DEBUG=verbose exec "$0" "$1" %s>&-' % descriptor
                with Xvfb() as x, Viewer(x, "-c", script, viewer_binary(), path,
                                         binary="/bin/sh") as viewer:
                    viewer.wait_window()
                    self.assertEqual(viewer.close(), 0)


if __name__ == "__main__":
    unittest.main()
