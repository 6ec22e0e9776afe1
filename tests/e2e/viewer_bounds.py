"""What the viewer may take on any maze file, worked out from the loader's
own bounds rather than from a quiet run, and how a test reads what it took.

Memory: the viewer holding no maze at all (freeglut, X and Mesa's llvmpipe
with a thread per core) is measured in the same test run, under the same
build and the same load; on top of it a file may add only what the loader
and the wall cache hold. Time: the processor time the viewer's main thread
has spent when its window is up (the loading and the window happen there),
which a busy machine does not stretch the way it stretches the wall-clock
time to the window."""

import os

from time_limits import SANITIZED

MIB = 1 << 20

# The loader holds the grid, 4 bytes a cell and 8 a row for the row table,
# and one read block of 64 KiB (maze/loader/maze_load.cpp). It reads at
# most 256 MiB of input, but holds none of it past the block.
READ_BLOCK_BYTES = 64 * 1024


def loader_bytes(rows, cols):
    return 4 * rows * cols + 8 * rows + READ_BLOCK_BYTES


# A maze of more than 4000 lines has its walls kept between frames
# (app/wall_cache.h): a colour and a depth texture of the 600 x 600 window,
# 4 bytes a pixel each, and the pixel buffer the copy passes through, all in
# the driver, which llvmpipe keeps in the process's memory: at most four
# window-sized images. Allowed for every file.
WALL_CACHE_BYTES = 4 * 600 * 600 * 4

# The no-maze viewer's peak varies by under 1 MiB from run to run here (31
# runs of the plain build: 82.8 to 83.6 MiB); this much is allowed.
VARIATION_BYTES = 8 * MIB

# AddressSanitizer adds to what the program holds:
# - its shadow, one byte for every 8 (the no-maze viewer's own shadow is
#   in the measured baseline);
# - its quarantine: freed blocks are held back, and so stay resident, until
#   they add up to QUARANTINE_MB of the bytes the program asked for. ASan
#   counts those bytes only, not the header and redzones around each block,
#   which grow with the block (16 to 2048 bytes) and at most double a block
#   of 16 bytes or more: twice QUARANTINE_MB is allowed. Each thread keeps
#   up to 1 MiB more in a cache of its own (thread_local_quarantine_size_kb).
# A frame frees and allocates in the driver, so the quarantine fills while
# the window is up, the more the longer a case takes: on a busy machine a
# file with no maze at all has peaked at 345 MB, and held open for 60 s it
# peaks at 421 MB here, 322 MB above the same viewer without a quarantine.
QUARANTINE_MB = 256  # ASan's own default, stated here so that it is this
# Threads that may keep a quarantine cache: llvmpipe's, one a core, the main
# thread and a few more of the driver's.
CACHING_THREADS = (os.cpu_count() or 1) + 8
# The options the cases run under, and the baseline's: without a quarantine
# the no-maze viewer holds what it needs, whatever the load.
ASAN_OPTIONS_FOR_CASES = "quarantine_size_mb=%d" % QUARANTINE_MB
ASAN_OPTIONS_FOR_BASELINE = "quarantine_size_mb=0:thread_local_quarantine_size_kb=0"


def peak_bound(rows, cols, baseline):
    """The most the viewer may hold at its peak, in bytes, on a file that
    gives a rows x cols grid, given the no-maze viewer's peak `baseline`."""
    own = loader_bytes(rows, cols) + WALL_CACHE_BYTES
    if SANITIZED:
        own = own * 9 // 8 + 2 * QUARANTINE_MB * MIB + CACHING_THREADS * MIB
    return baseline + own + VARIATION_BYTES


# Processor seconds the main thread may have spent when the window is up.
# The most a file can make the loader do is read 256 MiB, which takes 0.36 s
# here (endless whitespace from a pipe, window included); a file that is
# fine takes 0.08 s. A busy machine shares caches, memory bandwidth and the
# cores' second threads with the viewer, which stretches its processor time
# too, by up to a quarter here (a full build alongside: 0.85 s became 1.08 s
# for the 100 MB word). The sanitizer build reads endless input 7 to 10
# times slower (2.5 s), and gets 6 times the plain bound.
SANITIZER_FACTOR = 6
WINDOW_CPU_SECONDS = 2.0 * (SANITIZER_FACTOR if SANITIZED else 1)


def child_of(pid):
    """The one child of process `pid` (GNU time's: the viewer)."""
    with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
        children = f.read().split()
    if len(children) != 1:
        raise AssertionError("expected one child of %d, found %r" % (pid, children))
    return int(children[0])


def main_thread_cpu_seconds(pid):
    """User and system time of the main thread of process `pid`."""
    with open("/proc/%d/task/%d/stat" % (pid, pid)) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are the stat file's 14th and 15th fields; the two
    # before the ')' are the pid and the command.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_bytes(report):
    """GNU time's report of the largest resident set (-f %M, in KiB)."""
    with open(report) as f:
        return int(f.read().split()[-1]) * 1024
