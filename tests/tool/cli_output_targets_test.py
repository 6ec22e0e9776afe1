"""Where -o writes, held against what the shell's `>` does with the same
target: the same files, links, modes and owners afterwards, and success
where `>` succeeds. The differences are on purpose: a descriptor's name
(/dev/stdout) is written through the descriptor, so what the shell put in
the file before stays, and a file is replaced whole or not at all, with no
temporary left behind, even when a signal ends the write."""

import os
import signal
import socket
import stat
import subprocess
import threading
import time
import unittest

from mazetool import Scratch, run
from time_limits import run_within, sanitized, stop, wait_within

MAZETOOL = os.environ["MAZETOOL_BIN"]
GEN = ["gen", 2, 3, "--seed", 1]
AS_ROOT = os.geteuid() == 0


def maze_text():
    return run(*GEN).out


def describe(folder):
    """Every entry below `folder`: its type, its link target or content, its
    mode and owner: what a user could tell apart afterwards."""
    entries = []
    for root, dirs, files in os.walk(folder):
        for name in sorted(dirs + files):
            path = os.path.join(root, name)
            info = os.lstat(path)
            relative = os.path.relpath(path, folder)
            if stat.S_ISLNK(info.st_mode):
                entries.append((relative, "link", os.readlink(path)))
                continue
            kind = "dir" if stat.S_ISDIR(info.st_mode) else "fifo" if stat.S_ISFIFO(info.st_mode) else "file"
            content = None
            if kind == "file":
                with open(path, "rb") as f:
                    content = f.read()
            entries.append((relative, kind, content, stat.S_IMODE(info.st_mode), info.st_uid, info.st_gid))
    return sorted(entries, key=lambda entry: entry[0])


def shell_writes(source, target, cwd):
    done = run_within(30, ["sh", "-c", 'cat "$0" > "$1"', source, target], cwd=cwd, capture_output=True)
    return done.returncode


class OutputTargets(unittest.TestCase):
    def setUp(self):
        self.maze = maze_text()

    # Each case makes the same scene in a folder and names the target.
    def scene_new_file(self, folder):
        return "new.maze"

    def scene_existing_file(self, folder):
        path = os.path.join(folder, "old.maze")
        with open(path, "w") as f:
            f.write("old text, longer than the maze that replaces it " * 3)
        os.chmod(path, 0o640)
        return "old.maze"

    def scene_read_only_file(self, folder):
        path = os.path.join(folder, "locked.maze")
        with open(path, "w") as f:
            f.write("keep\n")
        os.chmod(path, 0o444)
        return "locked.maze"

    def scene_dangling_link(self, folder):
        os.symlink("made-by-the-write.maze", os.path.join(folder, "link"))
        return "link"

    def scene_link_chain(self, folder):
        os.mkdir(os.path.join(folder, "sub"))
        with open(os.path.join(folder, "sub", "end.maze"), "w") as f:
            f.write("end\n")
        os.symlink("sub/end.maze", os.path.join(folder, "second"))
        os.symlink("second", os.path.join(folder, "first"))
        return "first"

    def scene_link_loop(self, folder):
        os.symlink("b", os.path.join(folder, "a"))
        os.symlink("a", os.path.join(folder, "b"))
        return "a"

    def scene_long_name(self, folder):
        return "m" * 250

    def scene_read_only_folder(self, folder):
        sub = os.path.join(folder, "shut")
        os.mkdir(sub)
        with open(os.path.join(sub, "open.maze"), "w") as f:
            f.write("writable file, folder that takes no new one\n")
        os.chmod(sub, 0o555)
        return "shut/open.maze"

    def scene_folder(self, folder):
        os.mkdir(os.path.join(folder, "dir"))
        return "dir"

    def scene_missing_folder(self, folder):
        return "nowhere/m.maze"

    def scene_other_owner(self, folder):
        path = os.path.join(folder, "theirs.maze")
        with open(path, "w") as f:
            f.write("theirs\n")
        os.chmod(path, 0o664)
        os.chown(path, 65534, 65534)
        return "theirs.maze"

    def test_a_file_target_ends_as_the_shell_would_leave_it(self):
        scenes = [self.scene_new_file, self.scene_existing_file, self.scene_read_only_file,
                  self.scene_dangling_link, self.scene_link_chain, self.scene_link_loop, self.scene_long_name,
                  self.scene_read_only_folder, self.scene_folder, self.scene_missing_folder]
        if AS_ROOT:
            scenes.append(self.scene_other_owner)
        with Scratch() as scratch:
            source = scratch.write("source.maze", self.maze)
            for scene in scenes:
                with self.subTest(scene.__name__):
                    shell_folder = scratch.path(scene.__name__ + "-shell")
                    tool_folder = scratch.path(scene.__name__ + "-tool")
                    os.mkdir(shell_folder)
                    os.mkdir(tool_folder)
                    target = scene(shell_folder)
                    scene(tool_folder)
                    shell_status = shell_writes(source, target, shell_folder)
                    result = run("convert", source, "-o", target, cwd=tool_folder)
                    try:
                        self.assertEqual(result.status == 0, shell_status == 0, result)
                        self.assertEqual(describe(tool_folder), describe(shell_folder))
                        if result.status != 0:
                            self.assertEqual(result.status, 2)
                            self.assertRegex(result.err, r"\Amazetool: cannot write '%s': [^\n]+\n\Z" % target)
                    finally:
                        for folder in (shell_folder, tool_folder):
                            shut = os.path.join(folder, "shut")
                            if os.path.isdir(shut):
                                os.chmod(shut, 0o755)

    def test_a_link_loop_is_told_as_the_system_tells_it(self):
        with Scratch() as scratch:
            self.scene_link_loop(scratch.path(""))
            result = run(*GEN, "-o", scratch.path("a"))
            self.assertEqual(result.status, 2)
            self.assertTrue(result.err.endswith(": Too many levels of symbolic links\n"), result)

    def test_a_descriptors_name_writes_through_the_descriptor(self):
        with Scratch() as scratch:
            for name in ("/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"):
                with self.subTest(name):
                    # Appended by the shell: what the file held stays.
                    log = scratch.write("log", "LOG\n")
                    with open(log, "a") as f:
                        result = run(*GEN, "-o", name, stdout=f)
                    self.assertEqual((result.status, result.err), (0, ""))
                    self.assertEqual(scratch.read("log"), "LOG\n" + self.maze)
                    # Between two other writers of the same file.
                    out = scratch.path("out")
                    script = '{ echo H; "$0" gen 2 3 --seed 1 -o "$2"; echo F; } > "$1"'
                    done = run_within(sanitized(60), ["sh", "-c", script, MAZETOOL, out, name], capture_output=True)
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertEqual(scratch.read("out"), "H\n" + self.maze + "F\n")

    def test_the_file_standard_output_is_already_is_not_replaced(self):
        with Scratch() as scratch:
            path = scratch.write("log", "LOG\n")
            with open(path, "a") as f:
                result = run(*GEN, "-o", path, stdout=f)
            self.assertEqual((result.status, result.err), (0, ""))
            self.assertEqual(scratch.read("log"), "LOG\n" + self.maze)

    def test_standard_output_deleted_or_a_socket(self):
        with Scratch() as scratch:
            path = scratch.write("gone", "")
            with open(path, "r+") as f:
                os.unlink(path)
                result = run(*GEN, "-o", "/dev/stdout", stdout=f)
                self.assertEqual((result.status, result.err), (0, ""))
                f.seek(0)
                self.assertEqual(f.read(), self.maze)
            self.assertEqual(scratch.names(), [])
            self.assertTrue(os.path.islink("/dev/stdout"))
        ours, theirs = socket.socketpair()
        with ours, theirs:
            result = run(*GEN, "-o", "/dev/stdout", stdout=theirs)
            theirs.close()
            self.assertEqual((result.status, result.err), (0, ""))
            self.assertEqual(ours.makefile("rb").read().decode(), self.maze)

    def test_a_fifo_and_a_device_are_written_in_place(self):
        with Scratch() as scratch:
            fifo = scratch.path("fifo")
            os.mkfifo(fifo)
            got = []
            reader = threading.Thread(target=lambda: got.append(open(fifo).read()))
            reader.start()
            result = run(*GEN, "-o", fifo)
            reader.join(timeout=30)
            self.assertEqual((result.status, got), (0, [self.maze]))
            self.assertEqual(run(*GEN, "-o", "/dev/null").status, 0)
            full = run(*GEN, "-o", "/dev/full")
            self.assertEqual((full.status, full.err), (2, "mazetool: cannot write '/dev/full': No space left on device\n"))

    def test_mode_owner_and_group_are_kept(self):
        with Scratch() as scratch:
            path = scratch.write("m.maze", "old\n")
            os.chmod(path, 0o604)
            owner = (65534, 65534) if AS_ROOT else (os.getuid(), os.getgid())
            os.chown(path, *owner)
            self.assertEqual(run(*GEN, "-o", path).status, 0)
            info = os.stat(path)
            self.assertEqual((stat.S_IMODE(info.st_mode), info.st_uid, info.st_gid), (0o604,) + owner)
            self.assertEqual(scratch.read("m.maze"), self.maze)


def writing_into(pid, folder):
    """Whether process `pid` has a file open in `folder` other than the
    target (its temporary, named or not)."""
    try:
        names = os.listdir("/proc/%d/fd" % pid)
    except FileNotFoundError:
        return False
    for name in names:
        try:
            target = os.readlink("/proc/%d/fd/%s" % (pid, name))
        except OSError:
            continue
        if target.startswith(folder + "/") and not target.endswith("/out.maze"):
            return True
    return False


class SignalsLeaveNothing(unittest.TestCase):
    """A large write cut short by a signal leaves the folder as it was."""

    def test_a_signal_during_a_large_write(self):
        args = [MAZETOOL, "gen", "4096", "4096", "--seed", "3", "-o", "out.maze"]
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=sig.name), Scratch() as scratch:
                scratch.write("out.maze", "old\n")
                folder = os.path.realpath(scratch.path("."))
                writer = subprocess.Popen(args, cwd=folder, stderr=subprocess.DEVNULL)
                self.addCleanup(stop, writer)
                # Signalled once its temporary is open: in the middle of the write.
                deadline = time.monotonic() + sanitized(60)
                while not writing_into(writer.pid, folder) and writer.poll() is None:
                    self.assertLess(time.monotonic(), deadline, "the write never began")
                    time.sleep(0.002)
                writer.send_signal(sig)
                self.assertEqual(wait_within(sanitized(60), writer), -sig)
                self.assertEqual(scratch.names(), ["out.maze"])
                self.assertEqual(scratch.read("out.maze"), "old\n")

    def test_a_file_size_limit_during_a_write(self):
        def limit():
            import resource
            resource.setrlimit(resource.RLIMIT_FSIZE, (1 << 20, 1 << 20))
        with Scratch() as scratch:
            scratch.write("out.maze", "old\n")
            done = run_within(sanitized(60), [MAZETOOL, "gen", "1000", "1000", "--seed", "3", "-o", "out.maze"],
                              cwd=scratch.path(""), preexec_fn=limit, capture_output=True)
            self.assertEqual(done.returncode, -signal.SIGXFSZ, done.stderr)
            self.assertEqual(scratch.names(), ["out.maze"])
            self.assertEqual(scratch.read("out.maze"), "old\n")


if __name__ == "__main__":
    unittest.main()
