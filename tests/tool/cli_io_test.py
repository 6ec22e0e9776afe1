"""mazetool's inputs and outputs under hostile conditions: files written
whole or not at all, "-" for the standard streams, inputs that are pipes,
FIFOs, directories or endless, too little memory, and a check report that
stays short whatever the input. Each case gives the status, the message and
the files left behind."""

import os
import subprocess
import tempfile
import threading
import unittest

from mazetool import Scratch, fixture, run
from time_limits import stop, wait_within

SANITIZED = os.environ.get("MAZETOOL_SANITIZED") == "1"
SMALL = "1 2\n0010 1000\n1 1 1 2\n"
SMALL_POSTS = "o---o---o\n| S   G |\no---o---o\n"
PERFECT = "note: perfect maze: every cell reachable from the start, one path between any two cells"


def endless(start, chunk, stop):
    """A pipe's read end that gets `start`, then `chunk` again and again until
    the reader closes it or `stop` is set."""
    read_end, write_end = os.pipe()

    def feed():
        try:
            with os.fdopen(write_end, "wb") as out:
                out.write(start)
                while not stop.is_set():
                    out.write(chunk)
        except BrokenPipeError:
            pass

    threading.Thread(target=feed, daemon=True).start()
    return os.fdopen(read_end, "rb")


# What a write leaves behind. Each case: name, the files made first, the
# arguments ({} is the scratch folder), status, stderr, and the files after
# (None: the file must not exist). No temporary file may be left over.
WRITES = [
    ("a failed convert leaves the old file", {"keep.maze": SMALL, "bad.txt": "x"},
     ["convert", "{}/bad.txt", "-o", "{}/keep.maze"], 2,
     "mazetool: {}/bad.txt:1:1: malformed integer for the row count\n", {"keep.maze": SMALL}),
    ("convert onto its own input", {"d.txt": SMALL_POSTS},
     ["convert", "{}/d.txt", "-o", "{}/d.txt"], 0, "", {"d.txt": SMALL}),
    ("a folder that does not exist", {},
     ["gen", 2, 2, "--seed", 1, "-o", "{}/no/such/x.maze"], 2,
     "mazetool: cannot write '{}/no/such/x.maze': No such file or directory\n", {"no": None}),
    ("-o - is standard output", {},
     ["convert", fixture("two-by-two.posts"), "-o", "-"], 0, "", {"-": None}),
    ("a solve with no path writes nothing", {"out.txt": "old\n"},
     ["solve", fixture("goal-unreachable.maze"), "-o", "{}/out.txt"], 1,
     "mazetool: " + fixture("goal-unreachable.maze") + ": no path: the goal (1, 2) cannot be reached from the"
     " start (1, 1)\n", {"out.txt": "old\n"}),
]


class WholeOrNothing(unittest.TestCase):
    def test_writes_leave_whole_files_or_the_old_ones(self):
        for name, files, args, status, err, after in WRITES:
            with self.subTest(name), Scratch() as scratch:
                for file, text in files.items():
                    scratch.write(file, text)
                folder = os.path.dirname(scratch.path("x"))
                result = run(*[str(a).replace("{}", folder) for a in args])
                self.assertEqual((result.status, result.err), (status, err.replace("{}", folder)))
                for file, text in after.items():
                    if text is None:
                        self.assertFalse(os.path.exists(scratch.path(file)), file)
                    else:
                        self.assertEqual(scratch.read(file), text)
                self.assertFalse([n for n in scratch.names() if n.startswith(".")])

    def test_a_replaced_file_keeps_its_permissions_and_its_link(self):
        with Scratch() as scratch:
            target = scratch.write("target.maze", "old\n")
            os.chmod(target, 0o640)
            os.symlink("target.maze", scratch.path("link.maze"))
            result = run("gen", 2, 3, "--seed", 5, "-o", scratch.path("link.maze"))
            self.assertEqual((result.status, result.err), (0, ""))
            self.assertTrue(os.path.islink(scratch.path("link.maze")))
            self.assertEqual(scratch.read("target.maze"), run("gen", 2, 3, "--seed", 5).out)
            self.assertEqual(os.stat(target).st_mode & 0o777, 0o640)

    @unittest.skipIf(SANITIZED, "AddressSanitizer needs more address space than the limit allows")
    def test_running_out_of_memory_while_writing_leaves_the_old_file(self):
        with Scratch() as scratch:
            scratch.write("keep.maze", SMALL)
            result = run("gen", 4096, 4096, "--algorithm", "kruskal", "--seed", 1, "-o",
                         scratch.path("keep.maze"), memory=100 << 20)
            self.assertEqual(result.status, 2)
            self.assertEqual(result.err, "mazetool: not enough memory for a 4096 x 4096 maze\n")
            self.assertEqual(scratch.names(), ["keep.maze"])
            self.assertEqual(scratch.read("keep.maze"), SMALL)


class StandardStreams(unittest.TestCase):
    def test_dash_reads_standard_input_in_every_command(self):
        maze = run("gen", 9, 9, "--seed", 3).out
        with Scratch() as scratch:
            path = scratch.write("g.maze", maze)
            for args in (["check"], ["convert", "--to", "posts"], ["solve"], ["render"],
                         ["solve", "--format", "posts"]):
                with self.subTest(args=args):
                    from_file = run(*args[:1], path, *args[1:])
                    from_pipe = run(*args[:1], "-", *args[1:], input=maze)
                    self.assertEqual(from_pipe.status, from_file.status)
                    self.assertEqual(from_pipe.out, from_file.out.replace(path, "standard input"))

    def test_check_places_faults_in_standard_input_as_in_the_file(self):
        # A pipe's places come from the bytes read, kept in blocks of 1 MiB
        # (the padding puts the faults of the last case past the first
        # block); a regular file's from reading it again, from where the
        # reading began when something had read part of it before.
        for name, padding in (("disagree-drawn-wall.maze", 0), ("start-outside.maze", 0),
                              ("goal-unreachable.maze", 0), ("open-border.maze", 3 << 20)):
            with open(fixture(name)) as f:
                text = " " * padding + f.read()
            with self.subTest(name), Scratch() as scratch:
                path = scratch.write(name, text)
                before = "read before\n"
                skipped = scratch.write("skipped.maze", before + text)
                from_file = run("check", path)
                self.assertRegex(from_file.out, "^" + path + r":\d+:\d+: ")
                with open(path) as as_file, open(skipped, "rb", buffering=0) as partly_read:
                    partly_read.seek(len(before))
                    for how, stdin, input in (("a pipe", None, text), ("a file", as_file, None),
                                              ("a file read in part", partly_read, None)):
                        with self.subTest(how):
                            from_stdin = run("check", "-", input=input, stdin=stdin)
                            self.assertEqual(from_stdin.status, from_file.status)
                            self.assertEqual(from_stdin.out, from_file.out.replace(path, "standard input"))

    def test_convert_from_and_to_the_standard_streams(self):
        result = run("convert", "-", "-o", "-", input=SMALL_POSTS)
        self.assertEqual((result.status, result.out, result.err), (0, SMALL, ""))

    def test_check_reads_a_fifo_once(self):
        with tempfile.TemporaryDirectory() as folder:
            fifo = os.path.join(folder, "maze.fifo")
            os.mkfifo(fifo)
            writer = subprocess.Popen(["sh", "-c", 'printf "%s" "$1" > "$2"', "sh", SMALL, fifo])
            # A writer whose reader never came would wait on the FIFO for ever.
            self.addCleanup(stop, writer)
            result = run("check", fifo, timeout=20)
            wait_within(20, writer)
            self.assertEqual((result.status, result.err), (0, ""))
            self.assertEqual(result.out, "%s: note: reaches goal (1, 2) from start (1, 1) in 1 step\n"
                             "%s: %s\n" % (fifo, fifo, PERFECT))

    def test_a_full_standard_output_fails_check_with_status_2(self):
        with open("/dev/full", "w") as full:
            result = run("check", fixture("two-by-two.maze"), stdout=full)
        self.assertEqual(result.status, 2)
        self.assertEqual(result.err, "mazetool: cannot write standard output: No space left on device\n")


STOPPED = ("standard input: reading stopped at the limit of 268435456 bytes; the rest of the file"
           " is taken as its end")

# Inputs that are no file, or never end: command and arguments ({} is a
# scratch folder), what standard input gets first and then again and again
# (None: nothing), the status, and lines of the output and the messages.
ODD_INPUTS = [
    (["convert", "{}"], None, None, 2, ["mazetool: cannot open '{}': Is a directory"]),
    (["check", "{}"], None, None, 2, ["mazetool: cannot open '{}': Is a directory"]),
    (["solve", "{}"], None, None, 2, ["mazetool: cannot open '{}': Is a directory"]),
    (["convert", "/dev/zero"], None, None, 2,
     ["mazetool: /dev/zero:1:1: malformed integer for the row count"]),
    (["convert", "/dev/zero", "--from", "posts"], None, None, 2,
     ["mazetool: /dev/zero:1:1: expected a post such as 'o', '+', '#' or '┌', found '\\x00'"]),
    (["convert", "/dev/zero", "--from", "maz"], None, None, 2,
     ["mazetool: /dev/zero: byte 1024: the map goes on past 1024 bytes; a binary map has 256 bytes"
      " (16 x 16) or 1024 (32 x 32)"]),
    (["convert", "-"], b"", b"\n", 2,
     ["mazetool: " + STOPPED, "mazetool: standard input: file ends before the row count"]),
    (["convert", "-", "--from", "posts"], b"o---o\n", b"\n", 2,
     ["mazetool: standard input:58724356:1: the drawing goes on past 58724359 bytes, more than"
      " any drawing whose first row is 1 cell needs"]),
    (["solve", "-"], b"1 1 ", b"0", 1,
     ["mazetool: " + STOPPED, "mazetool: standard input: file ends before the start row"]),
    # check's report is on stdout
    (["check", "-"], b"1 1 ", b"0", 1,
     [STOPPED, "standard input: start cell (0, 0) is outside the 1 x 1 grid"]),
]


class OddInputs(unittest.TestCase):
    @unittest.skipIf(SANITIZED, "AddressSanitizer needs more address space than the limit allows")
    def test_odd_and_endless_inputs_end_with_a_message(self):
        for args, start, chunk, status, lines in ODD_INPUTS:
            with self.subTest(args=args, chunk=chunk), Scratch() as scratch:
                folder = os.path.dirname(scratch.path("x"))
                stop = threading.Event()
                stdin = endless(start, chunk * 65536, stop) if chunk else None
                try:
                    # Address space, which no load changes. check keeps what it
                    # reads from a pipe to place its faults, so endless input
                    # takes it to 264 MiB here (the 256 MiB it reads, kept in
                    # 1 MiB blocks); the drawing reader holds the drawing, 102
                    # MiB; the rest need 7 MiB. 600 MiB is that copy, the
                    # largest grid (64 MiB), and room for the allocator.
                    result = run(*[a.replace("{}", folder) for a in args], stdin=stdin,
                                 memory=600 << 20, timeout=60)
                finally:
                    stop.set()
                    if stdin:
                        stdin.close()
                self.assertEqual(result.status, status, result)
                told = (result.out or "").splitlines() + result.err.splitlines()
                for line in lines:
                    self.assertIn(line.replace("{}", folder), told)


class BoundedReport(unittest.TestCase):
    def test_check_of_a_huge_open_grid_prints_8_lines(self):
        with Scratch() as scratch:
            path = scratch.write("thin.maze", "4 4194304\n")
            result = run("check", path)
            self.assertEqual(result.status, 1)
            self.assertEqual(result.out.splitlines(), [path + line for line in [
                ": file ends before the grid is complete (0 of 16777216 cells)",
                ": north border open from column 1 to 4194304",
                ": west border open from row 1 to 4",
                ": east border open from row 1 to 4",
                ": south border open from column 1 to 4194304",
                ": start cell (0, 0) is outside the 4 x 4194304 grid",
                ": goal cell (0, 0) is outside the 4 x 4194304 grid",
                ": note: not a perfect maze: 12582909 loops, 16777216 cells unreachable from the start",
            ]])

    def test_check_lists_at_most_200_disagreements_then_counts_the_rest(self):
        with Scratch() as scratch:
            path = scratch.write("all.maze", "4096 4096\n0011\n")
            result = run("check", path)
            self.assertEqual(result.status, 1)
            lines = result.out.splitlines()
            disagreeing = [line for line in lines if "disagrees:" in line]
            self.assertEqual(len(disagreeing), 200)
            self.assertEqual(lines[1 + 200], path + ": and 33546040 more shared sides disagree")
            self.assertEqual(len(lines), 207)

    def test_check_lists_at_most_200_runs_of_open_border_then_counts_the_rest(self):
        with Scratch() as scratch:
            # Every other cell of the top row is open to the north.
            row = " ".join("0100" if c % 2 == 0 else "0000" for c in range(1000))
            path = scratch.write("comb.maze", "1 1000\n%s\n1 1 1 1000\n" % row)
            lines = run("check", path).out.splitlines()
            runs = [line for line in lines if "north side of" in line]
            self.assertEqual(len(runs), 200)
            self.assertIn(path + ": and 300 more runs of open sides on the outer border", lines)


@unittest.skipIf(SANITIZED, "AddressSanitizer needs more address space than the limit allows")
class TooLittleMemory(unittest.TestCase):
    """Under a memory limit every command fails with a message and status 2,
    never an abort."""

    def test_each_command_says_there_is_not_enough_memory(self):
        with Scratch() as scratch:
            path = scratch.write("big.maze", "4096 4096\n" + "1111 " * (4096 * 4096) + "\n1 1 4096 4096\n")
            # Where memory runs out depends on how lean each step is: in the
            # grid (told by the loader or gen) or later (told for the command).
            for args in (["gen", 4096, 4096, "--algorithm", "kruskal", "--seed", 1],
                         ["solve", path], ["check", path], ["render", path, "--solution"]):
                with self.subTest(args=args[:2]):
                    result = run(*args, memory=76 << 20)
                    self.assertEqual(result.status, 2, result)
                    last = result.err.splitlines()[-1]
                    self.assertTrue(last.startswith("mazetool: "), last)
                    self.assertIn("not enough memory for ", last)


if __name__ == "__main__":
    unittest.main()
