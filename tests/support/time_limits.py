"""A time limit on every process a test starts. A run or a wait that
outlasts its limit is killed and fails the test with a message naming the
command, instead of holding the whole CTest case until its TIMEOUT ends it
without a word on what hung.

The limits are limits on a hang, not times anything must take: each is far
above what its command takes on a busy machine. The sanitizer build
(MAZE_SANITIZED=1 for the viewer's tests, MAZETOOL_SANITIZED=1 for the
tool's, both set by CMake) runs the project's programs several times slower,
so a limit on one of them goes through sanitized(), which makes it
SANITIZER_FACTOR times as long there."""

import os
import shlex
import subprocess

SANITIZER_FACTOR = 5
SANITIZED = os.environ.get("MAZE_SANITIZED") == "1" or os.environ.get("MAZETOOL_SANITIZED") == "1"
# After SIGKILL a process is gone at once; this only bounds the wait for it.
REAPED_WITHIN = 10.0  # seconds


def sanitized(seconds):
    """`seconds` as the limit on a run of one of the project's programs."""
    return seconds * (SANITIZER_FACTOR if SANITIZED else 1)


def shown(command):
    """A command as a shell would show it, cut short when it is long."""
    if isinstance(command, (str, bytes)):
        command = [command]
    text = " ".join(shlex.quote(os.fsdecode(word) if isinstance(word, bytes) else str(word)) for word in command)
    return text if len(text) <= 300 else text[:300] + "..."


def run_within(seconds, command, **options):
    """subprocess.run(command, **options) killed after `seconds`, which then
    fails the test."""
    try:
        return subprocess.run(command, timeout=seconds, **options)
    except subprocess.TimeoutExpired:
        raise AssertionError("%s did not finish within %g s" % (shown(command), seconds)) from None


def wait_within(seconds, process):
    """The exit status of `process` (a Popen), which is killed when it has
    not ended within `seconds`; that fails the test."""
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        stop(process)
        raise AssertionError("%s did not end within %g s" % (shown(process.args), seconds)) from None


def stop(process):
    """Kills `process` (a Popen) if it is still running and reaps it."""
    if process.poll() is None:
        process.kill()
        try:
            process.wait(timeout=REAPED_WITHIN)
        except subprocess.TimeoutExpired:
            raise AssertionError("%s was still there %g s after SIGKILL"
                                 % (shown(process.args), REAPED_WITHIN)) from None
