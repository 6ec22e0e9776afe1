#!/usr/bin/env python3
"""Writes the seed inputs of maze_move_fuzzer into corpus/move (see the input
layout at the top of maze_move_fuzzer.cpp). Run it again after changing
that layout."""

import os
import struct

EAST, NORTH, WEST, SOUTH = 1, 2, 4, 8
FROM_PREVIOUS, FROM_NEAR, FROM_RAW = 0, 1, 2
TO_DELTA, TO_NEAR, TO_RAW = 0, 3, 6


def near(x, y):
    """A point in 1/256 units: a signed whole part and a fraction byte each."""
    def coordinate(v):
        whole = int(v // 1)
        return struct.pack("bB", whole, int(round((v - whole) * 256)))
    return coordinate(x) + coordinate(y)


def raw(x, y, z=0.0):
    return struct.pack("<fff", x, y, z)


def delta(dx, dy):
    return struct.pack("bb", int(dx * 32), int(dy * 32))


def grid(rows, cols, cells):
    return bytes([rows - 1, cols - 1]) + bytes(cells)


# The 1 x 2 maze: left cell closed west, north and south; right cell closed
# north, east and south; the shared side open in both.
ONE_BY_TWO = grid(1, 2, [WEST | NORTH | SOUTH, NORTH | EAST | SOUTH])

seeds = {
    "open-side-then-walls": ONE_BY_TWO
    + bytes([FROM_NEAR | TO_NEAR]) + near(0.5, 0.5) + near(0.9, 0.5)
    + bytes([FROM_NEAR | TO_NEAR]) + near(0.9, 0.5) + near(1.2, 0.5)
    + bytes([FROM_NEAR | TO_NEAR]) + near(1.5, 0.5) + near(1.5, 1.1)
    + bytes([FROM_NEAR | TO_NEAR]) + near(1.5, 0.5) + near(1.5, -0.1),
    "diagonal-and-two-away": ONE_BY_TWO
    + bytes([FROM_NEAR | TO_NEAR]) + near(0.5, 0.5) + near(1.5, 1.5)
    + bytes([FROM_NEAR | TO_NEAR]) + near(0.5, 0.5) + near(2.5, 0.5),
    "exact-quarter-boundaries": ONE_BY_TWO
    + bytes([FROM_NEAR | TO_NEAR]) + near(1.5, 0.25) + near(1.5, 0.0625)
    + bytes([FROM_PREVIOUS | TO_DELTA]) + delta(0, -1 / 32)
    + bytes([FROM_NEAR | TO_NEAR]) + near(1.75, 0.5) + near(1.875, 0.5),
    "corner-two-walls": ONE_BY_TWO
    + bytes([FROM_NEAR | TO_NEAR]) + near(1.875, 0.125) + near(1.9375, 0.15625),
    "drag-out-of-open-border": grid(1, 1, [0])
    + bytes([FROM_PREVIOUS | TO_DELTA]) + delta(0.5, 0)
    + bytes([FROM_PREVIOUS | TO_DELTA]) + delta(0.5, 0)
    + bytes([FROM_PREVIOUS | TO_DELTA]) + delta(-0.5, 0.5)
    + bytes([FROM_PREVIOUS | TO_DELTA]) + delta(-1, 0),
    "closed-three-by-three-drag": grid(3, 3, [EAST | NORTH | WEST | SOUTH] * 9)
    + (bytes([FROM_PREVIOUS | TO_DELTA]) + delta(3 / 32, 2 / 32)) * 12,
    "non-finite-and-huge": ONE_BY_TWO
    + bytes([FROM_RAW | TO_NEAR]) + raw(float("nan"), 0.5) + near(0.5, 0.5)
    + bytes([FROM_NEAR | TO_RAW]) + near(0.5, 0.5) + raw(float("inf"), 0.5)
    + bytes([FROM_RAW | TO_RAW]) + raw(3e38, 3e38) + raw(3e38, 3e38)
    + bytes([FROM_RAW | TO_RAW]) + raw(2147483648.0, 0.5) + raw(2147483904.0, 0.5)
    + bytes([FROM_RAW | TO_RAW]) + raw(-1e30, 0.5, float("nan")) + raw(-1e30, 0.5, 1.0),
}

directory = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "move")
os.makedirs(directory, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(directory, name), "wb") as f:
        f.write(data)
