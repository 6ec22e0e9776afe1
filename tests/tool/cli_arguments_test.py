"""mazetool's command line as a whole: no command, help, an unknown command,
wrong arguments to each command, files it cannot load, and output it cannot
write. Every one of these is a table row."""

import os
import subprocess
import unittest

from mazetool import fixture, run

COMMANDS = ["gen", "check", "convert", "solve", "render"]

# command and arguments, the start of the usage line on stderr (status 2)
WRONG_ARGUMENTS = [
    (["check"], "usage: mazetool check FILE\n"),
    (["check", "a.maze", "b.maze"], "usage: mazetool check FILE\n"),
    (["check", "--strict", "a.maze"], "usage: mazetool check FILE\n"),
    (["convert", "x", "--from", "svg"], "usage: mazetool convert"),
    (["convert", "x", "--to", "svg"], "usage: mazetool convert"),
    (["convert", "x", "--from", "posts", "--to", "posts"], "usage: mazetool convert"),
    (["convert", "x", "-o"], "usage: mazetool convert"),
    (["solve"], "usage: mazetool solve FILE"),
    (["solve", "a.maze", "--format", "svg"], "usage: mazetool solve FILE"),
    (["solve", "a.maze", "--format"], "usage: mazetool solve FILE"),
    (["solve", "a.maze", "b.maze"], "usage: mazetool solve FILE"),
    (["render", "a.maze", "--cell", "0"], "usage: mazetool render FILE"),
    (["render", "a.maze", "--cell", "big"], "usage: mazetool render FILE"),
    (["render", "a.maze", "--svg"], "usage: mazetool render FILE"),
]

NO_CELLS = fixture("no-cells.maze")
NO_SUCH = fixture("no-such.maze")
EMPTY = NO_CELLS + ":1:1: grid size 0 x 5 has no cells; the maze is empty\n"
MISSING = "cannot open '%s': No such file or directory\n" % NO_SUCH

# command and arguments, stdout, stderr (status 2): check reports on stdout,
# the others on stderr, each in the viewer's words.
UNLOADABLE = [
    (["check", NO_CELLS], EMPTY, ""),
    (["check", NO_SUCH], MISSING, ""),
    (["convert", NO_CELLS, "--to", "posts"], "", EMPTY),
    (["convert", NO_SUCH, "--to", "posts"], "", MISSING),
    (["solve", NO_CELLS], "", EMPTY),
    (["solve", NO_SUCH], "", MISSING),
    (["render", NO_CELLS], "", EMPTY),
    (["render", NO_SUCH], "", MISSING),
]

# Every command that writes a file, with what it reads.
WRITERS = [
    ["gen", 3, 3, "--seed", 1],
    ["convert", fixture("rooms.posts")],
    ["convert", fixture("solve-corridor.maze"), "--to", "posts"],
    ["solve", fixture("solve-corridor.maze")],
    ["render", fixture("solve-corridor.maze")],
]


class ProgramUsage(unittest.TestCase):
    def assert_usage(self, text):
        lines = text.splitlines()
        self.assertEqual(lines[0], "usage: mazetool COMMAND ARGUMENTS")
        self.assertEqual([line.split()[1] for line in lines[1:-1]], COMMANDS)
        self.assertEqual(lines[-1], "See mazetool(1).")

    def test_no_command_prints_the_usage_on_stderr_and_exits_2(self):
        result = run()
        self.assertEqual((result.status, result.out), (2, ""))
        self.assert_usage(result.err)

    def test_help_prints_the_usage_on_stdout(self):
        for word in ("help", "--help", "-h"):
            with self.subTest(word):
                result = run(word)
                self.assertEqual((result.status, result.err), (0, ""))
                self.assert_usage(result.out)

    def test_unknown_command_is_named_before_the_usage(self):
        result = run("frob", "a.maze")
        self.assertEqual((result.status, result.out), (2, ""))
        first, rest = result.err.split("\n", 1)
        self.assertEqual(first, "mazetool: unknown command 'frob'")
        self.assert_usage(rest)


class CommandArguments(unittest.TestCase):
    def test_wrong_arguments_give_usage_and_status_2(self):
        for args, usage in WRONG_ARGUMENTS:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.status, result.out), (2, ""))
                self.assertIn(usage, result.err)

    def test_unloadable_file_exits_2_with_the_viewer_message(self):
        for args, out, err in UNLOADABLE:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.status, result.out, result.err), (2, out, err))


class WriteFailure(unittest.TestCase):
    """A full disk: the command says so and fails, to a named file or to
    standard output."""

    def test_a_full_output_file_fails_with_status_2(self):
        for args in WRITERS:
            with self.subTest(args=args):
                result = run(*args, "-o", "/dev/full")
                self.assertEqual((result.status, result.out), (2, ""))
                self.assertEqual(result.err, "mazetool: cannot write '/dev/full': No space left on device\n")

    def test_a_full_standard_output_fails_with_status_2(self):
        for args in WRITERS:
            with self.subTest(args=args), open("/dev/full", "w") as full:
                done = subprocess.run([os.environ["MAZETOOL_BIN"], *map(str, args)], stdout=full,
                                      stderr=subprocess.PIPE, text=True, timeout=60)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stderr, "mazetool: cannot write standard output: No space left on device\n")


if __name__ == "__main__":
    unittest.main()
