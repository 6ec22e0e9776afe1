"""Telling an input's form and reading it: from what the first read gives
(so a pipe held open is not waited on), a map by its size whatever its
bytes, a drawing within its bound and no more memory than the bound, and
messages that count and name characters, not bytes."""

import os
import subprocess
import unittest

from mazetool import SANITIZED, Scratch, run

MAZETOOL = os.environ["MAZETOOL_BIN"]
SMALL = "1 2\n0010 1000\n1 1 1 2\n"
LIMIT = 60 * (5 if SANITIZED else 1)


def held_open(args, text):
    """Runs mazetool with `text` on a pipe that stays open until it ends:
    one that waits for the end of its input never ends, and the wait gives
    up. (Its output is small enough for the pipes to hold.)"""
    tool = subprocess.Popen([MAZETOOL, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)
    try:
        tool.stdin.write(text)
        tool.stdin.flush()
        status = tool.wait(timeout=LIMIT)
        return status, tool.stdout.read(), tool.stderr.read()
    finally:
        tool.kill()
        tool.stdin.close()
        tool.wait(timeout=LIMIT)


def map_bytes(first, fill):
    return bytes([first]) + bytes([fill]) * 255


class Telling(unittest.TestCase):
    def test_a_maze_file_on_a_pipe_held_open_is_read_at_once(self):
        for text in (SMALL, "\n\n" + SMALL, "+1 +2\n0010 1000\n+1 1 1 +2\n"):
            for args in (["check", "-"], ["solve", "-"], ["convert", "-", "--to", "posts"]):
                with self.subTest(args=args, text=text):
                    status, out, err = held_open(args, text)
                    self.assertEqual((status, err), (0, ""), out)
                    self.assertNotEqual(out, "")

    def test_a_sign_starts_a_maze_file(self):
        with Scratch() as scratch:
            path = scratch.write("signed.maze", "+1 +2\n0010 1000\n+1 +1 +1 +2\n")
            result = run("solve", path)
            self.assertEqual((result.status, result.out, result.err), (0, "1\n(1, 1)\n(1, 2)\n", ""))

    def test_a_map_is_told_by_its_size_whatever_its_bytes(self):
        printable = map_bytes(ord("O"), ord("O"))  # 0x4F: every wall and a flag bit
        post_first = map_bytes(ord("+"), 0x0F)  # a post, then walls
        with Scratch() as scratch:
            for name, data in (("printable", printable), ("post first", post_first)):
                path = scratch.write_bytes(name + ".maz", data)
                for source in (path, "-"):
                    with self.subTest(name=name, source=source):
                        if source == "-":
                            with open(path, "rb") as f:
                                result = run("check", "-", stdin=f)
                        else:
                            result = run("check", path)
                        self.assertIn("a binary map marks no start", result.err + result.out)

    def test_a_maze_file_of_a_maps_size_is_a_maze_file(self):
        text = SMALL.rstrip("\n") + " " * (256 - len(SMALL)) + "\n"
        self.assertEqual(len(text), 256)
        with Scratch() as scratch:
            result = run("solve", scratch.write("m.maze", text))
            self.assertEqual((result.status, result.out), (0, "1\n(1, 1)\n(1, 2)\n"), result)

    def test_from_reads_as_it_says(self):
        with Scratch() as scratch:
            drawing = scratch.write("d.txt", "o---o---o\n| S   G |\no---o---o\n")
            self.assertEqual(run("solve", drawing).status, 0)
            for command in ("check", "solve"):
                with self.subTest(command):
                    result = run(command, drawing, "--from", "maze")
                    self.assertIn(drawing + ":1:1: malformed integer for the row count", result.out + result.err)


class Drawings(unittest.TestCase):
    @unittest.skipIf(SANITIZED, "a sanitized mazetool cannot run under a memory limit")
    def test_an_endless_drawing_costs_its_bound_not_twice_it(self):
        # Four cells 16 characters wide: the longest drawing that starts so
        # (2 x 4194304 + 1 lines of 71 bytes, and 4096 for blank lines at the
        # end) is 595,595,335 bytes; the tool may hold that, and no more.
        line = "o" + ("-" * 16 + "o") * 4
        bound = 595595335
        yes = subprocess.Popen(["yes", line], stdout=subprocess.PIPE)
        try:
            result = run("check", "-", stdin=yes.stdout, memory=bound + (160 << 20), timeout=120)
        finally:
            yes.kill()
            yes.wait(timeout=LIMIT)
        self.assertEqual(result.status, 2, result)
        self.assertRegex(result.out + result.err, r"the drawing goes on past %d bytes" % bound)

    def test_characters_are_counted_and_named_whole(self):
        cases = [
            ("o---o\n| é |\no---o\n", ":2:3: expected 'S', 'G', '.' or a space inside a cell, found 'é'"),
            ("o---o\n|ééé |\no---o\n", ":2:6: ragged row: 6 characters where the first row has 5"),
            ("o───o\n|   |\no---o\n", ":1:2: expected a post 'o', a wall '-' or a space, found '─'"),
            ("o---o\n|   |\no-─-o\n", ":3:3: expected '---' or three spaces between two posts, found '─'"),
        ]
        with Scratch() as scratch:
            for text, line in cases:
                with self.subTest(text):
                    path = scratch.write("d.txt", text)
                    result = run("check", path)
                    self.assertEqual((result.status, result.out), (2, path + line + "\n"), result)


if __name__ == "__main__":
    unittest.main()
