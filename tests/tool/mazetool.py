"""Running the real mazetool binary from the tests: its path comes from
MAZETOOL_BIN, fixtures from TOOL_FIXTURES, the bundled mazes from
MAZE_EXAMPLES."""

import os
import resource
import subprocess
import tempfile

import time_limits


class Result:
    def __init__(self, status, out, err):
        self.status = status
        self.out = out
        self.err = err

    def __repr__(self):
        out = self.out if isinstance(self.out, str) or self.out is None else repr(self.out[:200])
        return "status %d\n--- stdout\n%s--- stderr\n%s" % (self.status, out, self.err)


# The sanitizer build (Debug with AddressSanitizer, MAZETOOL_SANITIZED=1)
# runs the large grids some 25 times slower than the plain one; the limit on
# one run is a limit on a hang, time_limits.SANITIZER_FACTOR times as long
# there.
SANITIZED = time_limits.SANITIZED


def run(*args, timeout=60, input=None, stdin=None, stdout=subprocess.PIPE, binary=False,
        memory=None, cwd=None):
    """Runs mazetool with `args`. `input` is sent on its standard input (or
    `stdin` is a file it reads), `stdout` may be a file to write to; with
    `binary` the output is bytes; `memory` limits its address space (bytes);
    it runs in `cwd` when given; a run longer than `timeout` seconds
    (time_limits.sanitized) fails the test."""
    limit = None
    if memory is not None:
        def limit():
            resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
    done = time_limits.run_within(time_limits.sanitized(timeout), [os.environ["MAZETOOL_BIN"], *map(str, args)],
                                  input=input, stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                                  text=not binary, preexec_fn=limit, cwd=cwd)
    err = done.stderr.decode(errors="replace") if binary else done.stderr
    return Result(done.returncode, done.stdout, err)


def table(name):
    """A table of the tool's (algorithms, forms, checks) as the tool lists
    it: (name, set of properties) a row, in its order. Tests walk these
    rather than naming the rows, so a new row is tested once it exists."""
    listed = run("--list-" + name)
    if listed.status != 0:
        raise RuntimeError("mazetool --list-%s: %r" % (name, listed))
    rows = []
    for line in listed.out.splitlines():
        row, _, properties = line.partition("\t")
        rows.append((row, set(properties.split())))
    return rows


def names(rows, having=None):
    """The names of the rows, of those with the property `having` if given."""
    return [row for row, properties in rows if having is None or having in properties]


def choice_text(words):
    """"a, b or c", as the tool lists the words an option takes."""
    return ", ".join(words[:-1]) + " or " + words[-1] if len(words) > 1 else words[0]


def fixture(name):
    return os.path.join(os.environ["TOOL_FIXTURES"], name)


def example(name):
    return os.path.join(os.environ["MAZE_EXAMPLES"], name)


class Scratch:
    """A temporary folder for files a test writes."""

    def __enter__(self):
        self._dir = tempfile.TemporaryDirectory()
        return self

    def __exit__(self, *exc):
        self._dir.cleanup()

    def path(self, name):
        return os.path.join(self._dir.name, name)

    def write(self, name, text):
        path = self.path(name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def read(self, name):
        with open(self.path(name)) as f:
            return f.read()

    def write_bytes(self, name, data):
        path = self.path(name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def read_bytes(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def names(self):
        """The files in the folder, hidden ones included."""
        return sorted(os.listdir(self._dir.name))

