"""mazetool's outputs pinned byte for byte: gen with every algorithm (and
every pick of those that take one) over a table of seeds and sizes, and
check, solve, render and convert --to posts on generated and on faulty
mazes. The hashes in fixtures/same-bytes.sha256 were
recorded from the tool before its inner loops were made faster (those of
each algorithm added since, when it was added); a change to any of these
outputs is a change a user sees (the same seed must keep making the same
maze).

An intended change of output is recorded again with
  MAZETOOL_RECORD=fixtures/same-bytes.sha256 MAZETOOL_BIN=... python3 -m unittest cli_same_bytes_test
and the differing lines of the diff say which cases changed."""

import hashlib
import os
import unittest

from mazetool import Scratch, names, run, table

ALGORITHMS = names(table("algorithms"))
# The picks other than the default, for the algorithms that take one.
PICKS = names(table("picks"))[1:]
SEEDS = (0, 1, 42, 2**64 - 1)
SIZES = ((1, 1), (1, 40), (40, 1), (2, 50), (7, 9), (33, 64), (200, 300))

# Long thin grids on which Wilson's walk is long but today's run still ends
# within a second, for every seed listed.
THIN_WILSON = (((1, 2000), (1, 2, 3)), ((2000, 1), (1, 2, 3)), ((2, 1000), (1, 2, 3)),
               ((4, 1500), (1, 2, 3)), ((1000, 3), (4, 5)), ((16, 2000), (5, 6)), ((8, 1000), (1, 2, 3)))


def gen_cases():
    cases = []
    for algorithm in ALGORITHMS:
        for seed in SEEDS:
            for rows, cols in SIZES:
                for braid in (None, 0.5):
                    args = ["gen", rows, cols, "--algorithm", algorithm, "--seed", seed]
                    cases.append(args + (["--braid", braid] if braid is not None else []))
        cases.append(["gen", 1000, 1000, "--algorithm", algorithm, "--seed", 5])
        cases.append(["gen", 999, 1001, "--algorithm", algorithm, "--seed", 6, "--braid", 1])
    for (rows, cols), seeds in THIN_WILSON:
        for seed in seeds:
            cases.append(["gen", rows, cols, "--algorithm", "wilson", "--seed", seed])
    for algorithm in names(table("algorithms"), "pick"):
        for pick in PICKS:
            for seed in SEEDS[:2]:
                for rows, cols in SIZES:
                    cases.append(["gen", rows, cols, "--algorithm", algorithm, "--pick", pick, "--seed", seed])
            cases.append(["gen", 1000, 1000, "--algorithm", algorithm, "--pick", pick, "--seed", 5])
    return cases


class Bits:
    """xorshift64: the same bits on every Python."""

    def __init__(self, seed):
        self.state = seed or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & (2**64 - 1)
        x ^= x >> 7
        x ^= (x << 17) & (2**64 - 1)
        self.state = x
        return x


def random_walls(rows, cols, seed, agree, open_border):
    """A maze file with each side a wall half the time; with `agree` both
    copies of a shared side are the same, else each copy is drawn alone."""
    bits = Bits(seed)
    wall = [[[bits.next() & 1 for _ in range(4)] for _ in range(cols)] for _ in range(rows)]  # w n e s
    for r in range(rows):
        for c in range(cols):
            if agree and c > 0:
                wall[r][c][0] = wall[r][c - 1][2]
            if agree and r > 0:
                wall[r][c][1] = wall[r - 1][c][3]
            if not open_border:
                wall[r][c][0] |= c == 0
                wall[r][c][1] |= r == 0
                wall[r][c][2] |= c == cols - 1
                wall[r][c][3] |= r == rows - 1
    lines = ["%d %d" % (rows, cols)]
    for r in range(rows):
        lines.append(" ".join("".join("0" if w else "1" for w in wall[r][c]) for c in range(cols)))
    lines.append("1 1 %d %d" % (rows, cols))
    return "\n".join(lines) + "\n"


def few_faults(text, flips):
    """`text` with the given (row, col, side index) copies flipped."""
    lines = text.split("\n")
    for r, c, side in flips:
        words = lines[1 + r].split(" ")
        word = words[c]
        words[c] = word[:side] + ("1" if word[side] == "0" else "0") + word[side + 1:]
        lines[1 + r] = " ".join(words)
    return "\n".join(lines)


# What each maze file is given to, after it is written.
ON_FILES = (["solve"], ["solve", "--format", "posts"], ["render"], ["render", "--solution"],
            ["render", "--cell", 7], ["convert", "--to", "posts"])


def file_cases(scratch):
    """(name, path, commands) for every maze file the commands are run on."""
    files = []
    for algorithm in ALGORITHMS:
        for rows, cols, braid in ((33, 64, 0.5), (200, 300, 0), (1, 40, 0)):
            made = run("gen", rows, cols, "--algorithm", algorithm, "--seed", 42, "--braid", braid)
            name = "%s-%dx%d" % (algorithm, rows, cols)
            files.append((name, scratch.write(name + ".maze", made.out), ON_FILES + (["check"],)))
    consistent = random_walls(30, 40, 3, agree=True, open_border=False)
    files.append(("walls-30x40", scratch.write("walls.maze", consistent), ON_FILES + (["check"],)))
    faulty = few_faults(consistent, ((0, 0, 0), (3, 4, 2), (7, 9, 3), (29, 39, 2), (12, 0, 1), (5, 5, 1)))
    files.append(("faults-30x40", scratch.write("faults.maze", faulty), ON_FILES + (["check"],)))
    # Copies drawn alone: thousands of disagreements, open border sides;
    # check's listing of them is not pinned, only what the others make.
    for seed, (rows, cols) in ((7, (60, 80)), (8, (1, 200)), (9, (150, 2))):
        text = random_walls(rows, cols, seed, agree=False, open_border=True)
        name = "alone-%dx%d" % (rows, cols)
        files.append((name, scratch.write(name + ".maze", text), ON_FILES))
    return files


def digest(result, path=None):
    text = "%d\n%s\n%s" % (result.status, result.out, result.err)
    if path is not None:
        text = text.replace(path, "FILE")
    return hashlib.sha256(text.encode()).hexdigest()


def recorded_path():
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "same-bytes.sha256")


def all_digests():
    found = {}
    for args in gen_cases():
        found[" ".join(map(str, args))] = digest(run(*args))
    with Scratch() as scratch:
        for name, path, commands in file_cases(scratch):
            for command in commands:
                args = [command[0], path] + command[1:]
                found["%s %s" % (" ".join(map(str, command)), name)] = digest(run(*args), path)
    return found


class SameBytes(unittest.TestCase):
    def test_every_case_gives_its_recorded_bytes(self):
        found = all_digests()
        record = os.environ.get("MAZETOOL_RECORD")
        if record:
            with open(record, "w") as f:
                for case, value in found.items():
                    f.write("%s %s\n" % (value, case))
        expected = {}
        with open(recorded_path()) as f:
            for line in f:
                value, case = line.rstrip("\n").split(" ", 1)
                expected[case] = value
        self.assertEqual(sorted(found), sorted(expected), "the table of cases and the record differ")
        changed = [case for case in found if found[case] != expected[case]]
        self.assertEqual(changed, [])


if __name__ == "__main__":
    unittest.main()
