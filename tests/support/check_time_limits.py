#!/usr/bin/env python3
"""Finds the places in the Python tests where a process could run or be
waited for without a time limit: a call of subprocess.run, call, check_call,
check_output, getoutput or getstatusoutput, os.system or os.popen anywhere
but time_limits.py (whose run_within gives every run its limit), and a
.wait() or .communicate() without a timeout. Prints each as FILE:LINE: what,
and exits 1 when there is one. Used by scripts/lint.
Usage: check_time_limits.py FILE..."""

import ast
import sys

UNBOUNDED_RUNS = {("subprocess", name) for name in ("run", "call", "check_call", "check_output", "getoutput",
                                                        "getstatusoutput")} | {("os", "system"), ("os", "popen")}
WAITS = ("wait", "communicate")


def has_timeout(call):
    # Popen.wait(timeout) and communicate(input, timeout) also take it by place.
    places = 1 if call.func.attr == "wait" else 2
    return any(k.arg == "timeout" for k in call.keywords) or len(call.args) >= places


def problems(path):
    with open(path) as f:
        tree = ast.parse(f.read(), path)
    runs_allowed = path.endswith("time_limits.py")
    for node in ast.walk(tree):
        if not isinstance(node, ast.Call) or not isinstance(node.func, ast.Attribute):
            continue
        owner = node.func.value.id if isinstance(node.func.value, ast.Name) else None
        if (owner, node.func.attr) in UNBOUNDED_RUNS and not runs_allowed:
            yield node.lineno, "%s.%s: use time_limits.run_within" % (owner, node.func.attr)
        elif node.func.attr in WAITS and not has_timeout(node):
            yield node.lineno, ".%s() without a timeout: use time_limits.wait_within" % node.func.attr


def main(paths):
    found = False
    for path in paths:
        for line, what in problems(path):
            print("%s:%d: %s" % (path, line, what))
            found = True
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
