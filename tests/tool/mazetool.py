"""Running the real mazetool binary from the tests: its path comes from
MAZETOOL_BIN, fixtures from TOOL_FIXTURES, the bundled mazes from
MAZE_EXAMPLES."""

import os
import subprocess
import tempfile


class Result:
    def __init__(self, status, out, err):
        self.status = status
        self.out = out
        self.err = err

    def __repr__(self):
        return "status %d\n--- stdout\n%s--- stderr\n%s" % (self.status, self.out, self.err)


def run(*args, timeout=60):
    done = subprocess.run([os.environ["MAZETOOL_BIN"], *map(str, args)], capture_output=True,
                          text=True, timeout=timeout)
    return Result(done.returncode, done.stdout, done.stderr)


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

