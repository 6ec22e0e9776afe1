"""Driving the real viewer under a private Xvfb: start it, find its window,
read its pixels, drag the mouse, close it as a window manager would.

Tests get the binaries from the environment: MAZE_BIN (the viewer) and
MAZE_CLOSE_WINDOW (tests/support/close_window)."""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

from time_limits import run_within, sanitized, stop, wait_within

XWD_TO_PPM = "/usr/bin/convert"  # ImageMagick's; another `convert` may come first on PATH
START_XVFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "start-xvfb")
XVFB_START_TIMEOUT = 60.0  # seconds; start-xvfb tries up to five times
# The most any one call of an X helper (xdotool, xwininfo, xwd, convert,
# close_window) may take; each answers in milliseconds when the server is up.
HELPER_TIMEOUT = 20.0
# How long a wait for something the viewer does at once (its window, a frame,
# the effect of a drag) goes on before the test fails. It bounds nothing the
# viewer promises: on a loaded machine a capture and its check alone can take
# a second, and a test passes as soon as what it waits for is seen.
GIVE_UP = 30.0
# Frames to see change after sending input before a capture is known to show
# its effect (see Viewer.capture_after_input).
FRAMES_AFTER_INPUT = 3


def viewer_binary():
    return os.environ["MAZE_BIN"]


class Xvfb:
    """A private X server, started by tests/support/start-xvfb (which with-xvfb
    uses too); it picks a free display itself, so parallel tests never race
    for one."""

    def __init__(self, screen="1280x1024x24"):
        self.screen = screen
        self.process = None
        self.display = None

    def __enter__(self):
        self.process = subprocess.Popen([START_XVFB, self.screen], stdout=subprocess.PIPE)
        ready, _, _ = select.select([self.process.stdout], [], [], XVFB_START_TIMEOUT)
        line = self.process.stdout.readline().decode().strip() if ready else ""
        if not line:
            self._stop()
            raise RuntimeError("Xvfb did not start within %.0f s" % XVFB_START_TIMEOUT)
        self.display = line
        return self

    def __exit__(self, *exc):
        self._stop()

    def _stop(self):
        if self.process is not None:
            self.process.terminate()
            try:
                self.process.wait(timeout=HELPER_TIMEOUT)
            except subprocess.TimeoutExpired:
                stop(self.process)
            self.process.stdout.close()
            self.process = None

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        return env

    def run(self, *command):
        """Runs an X client on this display and returns its standard output."""
        return run_within(HELPER_TIMEOUT, list(command), env=self.env(), check=True, capture_output=True,
                          text=True).stdout


class Image:
    """An RGB picture; pixel (x, y) counts from the top-left corner."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def pixels(self, x0, y0, x1, y1):
        """Every pixel of the box from (x0, y0) to (x1, y1), bounds included,
        clipped to the picture."""
        for y in range(max(0, y0), min(self.height - 1, y1) + 1):
            for x in range(max(0, x0), min(self.width - 1, x1) + 1):
                yield self.pixel(x, y)


def parse_ppm(blob):
    fields = []
    i = 0
    while len(fields) < 4:
        while blob[i:i + 1].isspace():
            i += 1
        if blob[i:i + 1] == b"#":
            i = blob.index(b"\n", i)
            continue
        j = i
        while not blob[j:j + 1].isspace():
            j += 1
        fields.append(blob[i:j])
        i = j
    magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or maxval != 255:
        raise ValueError("not an 8-bit binary PPM")
    start = i + 1
    return Image(width, height, blob[start:start + 3 * width * height])


def picture_from(blob, kind="xwd"):
    """A picture in one of ImageMagick's formats (an xwd dump, a PNG) as an
    Image."""
    ppm = run_within(HELPER_TIMEOUT, [XWD_TO_PPM, kind + ":-", "ppm:-"], input=blob, check=True,
                     capture_output=True).stdout
    return parse_ppm(ppm)


# Colour classes of the lit scene: walls come out pure white; the cyan
# sphere has no red and equal green and blue. The red cube is lit with its
# normals unturned by the spin: the edges of the face toward the light are red
# under an even white highlight (255, 178, 178), all others pure red
# (128, 0, 0). Face-on, as in the first frame before any spin, the lit face
# hides the rest, so both shades count as the cube.
def is_white(p):
    return p == (255, 255, 255)


def is_cyan(p):
    return p[0] == 0 and p[1] >= 100 and abs(p[1] - p[2]) <= 2


def is_red(p):
    return p[0] >= 100 and p[1] == p[2] <= p[0] - 50


def is_black(p):
    return p == (0, 0, 0)


class Viewer:
    """One run of the viewer on an Xvfb display."""

    def __init__(self, xvfb, *args, binary=None, cwd=None):
        self.xvfb = xvfb
        self.stderr = tempfile.TemporaryFile()
        self.process = subprocess.Popen([binary or viewer_binary(), *args], env=xvfb.env(),
                                        stdout=subprocess.DEVNULL, stderr=self.stderr, cwd=cwd)
        self.window = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        stop(self.process)
        self.stderr.close()

    def wait_window(self, timeout=GIVE_UP):
        """Polls for the window titled "maze"; returns its X id."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = run_within(HELPER_TIMEOUT, ["xdotool", "search", "--name", "^maze$"], env=self.xvfb.env(),
                               capture_output=True, text=True).stdout.split()
            # The window is named before it is mapped, and xwd cannot read an
            # unmapped window: wait for both.
            if found and self._viewable(found[0]):
                self.window = found[0]
                return self.window
            if self.process.poll() is not None:
                raise AssertionError("viewer exited with %d before its window appeared: %s"
                                     % (self.process.returncode, self.error_output()))
            time.sleep(0.02)
        raise AssertionError("no window titled 'maze' within %.1f s" % timeout)

    def _viewable(self, window):
        info = run_within(HELPER_TIMEOUT, ["xwininfo", "-id", window], env=self.xvfb.env(),
                          capture_output=True, text=True).stdout
        return "Map State: IsViewable" in info

    def geometry(self):
        """(x, y, width, height) of the window on the screen."""
        out = self.xvfb.run("xdotool", "getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def capture(self):
        return picture_from(self._dump())

    def _dump(self):
        """The window as xwd writes it: the same bytes for the same picture."""
        return run_within(HELPER_TIMEOUT, ["xwd", "-id", self.window, "-silent"], env=self.xvfb.env(),
                          check=True, capture_output=True).stdout

    def capture_after_input(self, timeout=GIVE_UP):
        """A capture that shows the effect of all the input sent so far.

        Once an xdotool command has returned, its events are on their way to
        the viewer. The viewer takes every event that has reached it before it
        draws a frame, and waits for the server to show each frame before it
        begins the next; so of the frames that appear after this call, the
        second was begun after the input arrived. The spin changes every
        frame, so the pictures tell the frames apart; one more frame than
        that is waited for as a margin."""
        deadline = time.monotonic() + timeout
        last = self._dump()
        changes = 0
        while changes < FRAMES_AFTER_INPUT:
            if time.monotonic() > deadline:
                raise AssertionError("the window showed only %d new frame(s) in %.0f s"
                                     % (changes, timeout))
            time.sleep(0.01)
            now = self._dump()
            if now != last:
                changes += 1
                last = now
        return picture_from(last)

    def wait_for(self, condition, timeout=GIVE_UP, what="what was expected"):
        """Captures until condition(image) holds and returns that image; fails
        once `timeout` has passed without it."""
        deadline = time.monotonic() + timeout
        while True:
            image = self.capture()
            if condition(image):
                return image
            if time.monotonic() > deadline:
                raise AssertionError("the window never showed %s" % what)
            time.sleep(0.03)

    def xdotool(self, *args):
        self.xvfb.run("xdotool", *args)

    def drag(self, points, button=1):
        """Presses `button` at the first point (window pixels), moves through
        the others one motion event each, and releases at the last."""
        x, y = points[0]
        command = ["mousemove", "--window", self.window, str(x), str(y), "mousedown", str(button)]
        for x, y in points[1:]:
            command += ["mousemove", "--window", self.window, str(x), str(y)]
        command += ["mouseup", str(button)]
        self.xdotool(*command)

    def close(self, timeout=GIVE_UP):
        """Sends WM_DELETE_WINDOW and returns the exit status."""
        run_within(HELPER_TIMEOUT, [os.environ["MAZE_CLOSE_WINDOW"], self.window], env=self.xvfb.env(), check=True)
        return wait_within(timeout, self.process)

    def error_output(self):
        self.stderr.seek(0)
        return self.stderr.read().decode(errors="replace")


def run_without_window(*args, timeout=10.0):
    """Runs the viewer with no display at all; returns (status, stderr). A
    run longer than `timeout` seconds (sanitized) fails the test."""
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    done = run_within(sanitized(timeout), [viewer_binary(), *args], env=env, capture_output=True, text=True)
    return done.returncode, done.stderr


def write_maze(directory, name, text):
    path = os.path.join(directory, name)
    with open(path, "w") as f:
        f.write(text)
    return path


def temp_dir():
    path = tempfile.mkdtemp(prefix="maze-e2e-")
    return path, lambda: shutil.rmtree(path, ignore_errors=True)


def run_with_no_arguments(timeout=10.0):
    """Starts the viewer with an empty argument list (argc 0; Linux 5.18 and
    later hand the program one empty argument instead), with no display;
    returns (status, stderr). Python's own exec functions refuse an empty
    argv, so execve is called directly. A run that has not ended within
    `timeout` is killed and fails."""
    import ctypes
    libc = ctypes.CDLL(None, use_errno=True)
    environment = [("%s=%s" % kv).encode() for kv in os.environ.items() if kv[0] != "DISPLAY"]
    envp = (ctypes.c_char_p * (len(environment) + 1))(*environment, None)
    argv = (ctypes.c_char_p * 1)(None)
    read_end, write_end = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.dup2(write_end, 2)
        libc.execve(viewer_binary().encode(), argv, envp)
        os._exit(127)
    os.close(write_end)
    output = b""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.1)
        if ready:
            chunk = os.read(read_end, 4096)
            if not chunk:
                break
            output += chunk
    os.close(read_end)
    while True:
        ended, status = os.waitpid(pid, os.WNOHANG)
        if ended:
            return os.waitstatus_to_exitcode(status), output.decode(errors="replace")
        if time.monotonic() > deadline:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            raise AssertionError("the viewer run with no arguments did not end within %.1f s" % timeout)
        time.sleep(0.01)
