"""mazetool's command line as a whole: no command, help, an unknown command,
wrong arguments to each command, files it cannot load, and output it cannot
write. Every one of these is a table row."""

import os
import subprocess
import unittest

from mazetool import choice_text, fixture, names, run, table

COMMANDS = ["gen", "check", "convert", "solve", "render", "view", "help", "version"]

# command and arguments, the message after "mazetool: " on stderr (status 2,
# followed by the command's usage line)
WRONG_ARGUMENTS = [
    (["check"], "check: needs FILE"),
    (["check", "a.maze", "b.maze"], "check: takes FILE only, not also 'b.maze'"),
    (["check", "--strict", "a.maze"], "check: unknown option '--strict'"),
    (["check", "-x", "a.maze"], "check: unknown option '-x'"),
    (["convert", "x", "--from", "svg"],
     "convert: --from needs %s, not 'svg'" % choice_text(names(table("forms"), "read"))),
    (["convert", "x", "--to", "svg"], "convert: --to needs %s, not 'svg'" % choice_text(names(table("forms"), "write"))),
    (["convert", "x", "--start", "0", "1"],
     "convert: --start needs a row and a column, each a whole number from 1 to 4194304, not '0'"),
    (["convert", "x", "-o"], "convert: option -o needs a value (FILE)"),
    (["convert", "x", "--output"], "convert: option --output needs a value (FILE)"),
    (["solve"], "solve: needs FILE"),
    (["solve", "a.maze", "--format", "svg"], "solve: --format needs cells or posts, not 'svg'"),
    (["solve", "a.maze", "--format"], "solve: option --format needs a value (NAME)"),
    (["solve", "a.maze", "b.maze"], "solve: takes FILE only, not also 'b.maze'"),
    (["render", "a.maze", "--cell", "0"], "render: --cell needs a size in pixels above 0 and up to 10000, not '0'"),
    (["render", "a.maze", "--cell", "big"], "render: --cell needs a size in pixels above 0 and up to 10000, not 'big'"),
    (["render", "a.maze", "--cell=-h"], "render: --cell needs a size in pixels above 0 and up to 10000, not '-h'"),
    (["render", "a.maze", "--svg"], "render: unknown option '--svg'"),
    (["render", "a.maze", "--solution=yes"], "render: option --solution takes no value, not 'yes'"),
    (["help", "frob"], "help: unknown command 'frob'"),
    (["help", "gen", "check"], "help: takes COMMAND only, not also 'check'"),
    (["version", "2"], "version: takes no operand, not '2'"),
    (["version", "--short"], "version: unknown option '--short'"),
    # --help asks for help only where an option can stand.
    (["check", "--", "--help", "b"], "check: takes FILE only, not also 'b'"),
    (["check", "--bogus", "--help"], "check: unknown option '--bogus'"),
    (["gen", "3", "3", "-o"], "gen: option -o needs a value (FILE)"),
]

# mazetool's own words that are wrong (status 2, then its usage)
WRONG_PROGRAM_ARGUMENTS = [
    ([], "needs a COMMAND"),
    (["--"], "needs a COMMAND"),
    (["--", "--help"], "unknown command '--help'"),
    (["frob", "a.maze"], "unknown command 'frob'"),
    (["-x"], "unknown option '-x'"),
    (["--seed=3"], "unknown option '--seed=3'"),
    (["--help", "gen"], "--help takes nothing after it, not 'gen'"),
    (["--version", "gen"], "--version takes nothing after it, not 'gen'"),
    (["--version=2"], "unknown option '--version=2'"),
]

NO_CELLS = fixture("no-cells.maze")
NO_SUCH = fixture("no-such.maze")
EMPTY = NO_CELLS + ":1:1: grid size 0 x 5 has no cells; the maze is empty\n"
MISSING = "cannot open '%s': No such file or directory\n" % NO_SUCH

# command and arguments, stdout, stderr (status 2): what check finds in a
# file is its report, on stdout; every error is on stderr.
UNLOADABLE = [
    (["check", NO_CELLS], EMPTY, ""),
    (["check", NO_SUCH], "", "mazetool: " + MISSING),
    (["convert", NO_CELLS, "--to", "posts"], "", "mazetool: " + EMPTY),
    (["convert", NO_SUCH, "--to", "posts"], "", "mazetool: " + MISSING),
    (["solve", NO_CELLS], "", "mazetool: " + EMPTY),
    (["solve", NO_SUCH], "", "mazetool: " + MISSING),
    (["render", NO_CELLS], "", "mazetool: " + EMPTY),
    (["render", NO_SUCH], "", "mazetool: " + MISSING),
]

# What prints only on standard output: help, and check's report (status 1
# when it arrives, for the open border side).
PRINTERS = [
    ["--help"],
    ["--version"],
    ["version"],
    ["help", "gen"],
    ["solve", "--help"],
    ["check", fixture("open-border.maze")],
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
    def test_help_prints_every_command_on_stdout(self):
        for words in (["help"], ["--help"], ["-h"]):
            with self.subTest(words):
                result = run(*words)
                self.assertEqual((result.status, result.err), (0, ""))
                lines = result.out.splitlines()
                self.assertEqual(lines[0], "usage: mazetool COMMAND [ARGUMENT]...")
                synopses = [line.split()[1] for line in lines if line.startswith("  mazetool ")]
                self.assertEqual(synopses, COMMANDS)

    def test_wrong_program_arguments_give_its_usage_and_status_2(self):
        for args, message in WRONG_PROGRAM_ARGUMENTS:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.status, result.out), (2, ""))
                self.assertEqual(result.err, "mazetool: %s\nusage: mazetool COMMAND [ARGUMENT]...\n"
                                 "Try 'mazetool --help'.\n" % message)


class Version(unittest.TestCase):
    def test_the_version_of_the_build_on_stdout(self):
        for words in (["--version"], ["version"], ["version", "--"]):
            with self.subTest(words):
                result = run(*words)
                self.assertEqual((result.status, result.out, result.err),
                                 (0, "mazetool %s\n" % os.environ["MAZE_VERSION"], ""))


class CommandArguments(unittest.TestCase):
    def test_wrong_arguments_give_the_message_usage_and_status_2(self):
        for args, message in WRONG_ARGUMENTS:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.status, result.out), (2, ""))
                lines = result.err.splitlines()
                self.assertEqual(len(lines), 3, result.err)
                self.assertEqual(lines[0], "mazetool: " + message)
                self.assertRegex(lines[1], r"\Ausage: mazetool %s( |\Z)" % args[0])
                self.assertEqual(lines[2], "Try 'mazetool help %s'." % args[0])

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
        for args in WRITERS + PRINTERS:
            with self.subTest(args=args), open("/dev/full", "w") as full:
                done = subprocess.run([os.environ["MAZETOOL_BIN"], *map(str, args)], stdout=full,
                                      stderr=subprocess.PIPE, text=True, timeout=60)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stderr, "mazetool: cannot write standard output: No space left on device\n")


if __name__ == "__main__":
    unittest.main()
