"""Start-up of the program beside a bare Qt window, on a virtual X display of its own.

    python3 bench/startup_bench.py [--runs N] [BUILD_DIR]

BUILD_DIR (default build) holds virelko, bench/bare_window and the sample installation (sample/).
Each run starts the program on a fresh copy of the sample installation and the bare window of the
same size, in alternating order, and measures for each the time from starting the process to the
map of its window and the resident memory (VmRSS) half a second later, when it has painted. The
medians of N runs (default 10) and their ratios are printed. Both are ended by a signal, so the
program saves nothing.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import xdriver  # noqa: E402

SETTLE_SECONDS = 0.5
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class MapWatch:
    """Tells when a window is mapped on the display (the server reports every top-level map)."""

    def __init__(self, display_name):
        self.xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.xlib.XPending.argtypes = [ctypes.c_void_p]
        self.xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.connection = ctypes.c_void_p(self.xlib.XOpenDisplay(display_name.encode()))
        if not self.connection:
            raise RuntimeError("cannot open display " + display_name)
        root = self.xlib.XDefaultRootWindow(self.connection)
        self.xlib.XSelectInput(self.connection, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.xlib.XFlush(self.connection)
        self.fd = self.xlib.XConnectionNumber(self.connection)
        self.event = (ctypes.c_long * 24)()

    def drain(self):
        while self.xlib.XPending(self.connection):
            self.xlib.XNextEvent(self.connection, ctypes.byref(self.event))

    def wait_map(self, timeout):
        """The moment (time.monotonic) the next window is mapped, or None after timeout."""
        deadline = time.monotonic() + timeout
        while True:
            while self.xlib.XPending(self.connection):
                self.xlib.XNextEvent(self.connection, ctypes.byref(self.event))
                if ctypes.cast(self.event, ctypes.POINTER(ctypes.c_int))[0] == MAP_NOTIFY:
                    return time.monotonic()
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)


def resident_mb(pid):
    with open("/proc/%d/status" % pid, encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def start_once(display, watch, command, env):
    """Starts command, gives (seconds until its window mapped, resident MB once it has painted)."""
    watch.drain()
    started = time.monotonic()
    process = subprocess.Popen(command, env=display.env(env), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped = watch.wait_map(timeout=30)
        if mapped is None:
            raise RuntimeError("no window of %s showed within 30 s" % command[0])
        time.sleep(SETTLE_SECONDS)
        return mapped - started, resident_mb(process.pid)
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()
    virelko = os.path.join(args.build, "virelko")
    bare = os.path.join(args.build, "bench", "bare_window")
    sample = os.path.join(args.build, "sample")
    results = {"virelko": [], "bare window": []}
    with xdriver.Display() as display, tempfile.TemporaryDirectory(prefix="virelko-startup-") as work:
        watch = MapWatch(display.name)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        common = {"XDG_RUNTIME_DIR": runtime}
        for run in range(args.runs):
            _, settings = xdriver.fresh_installation(sample, os.path.join(work, "run%d" % run))
            programs = [("virelko", [virelko], dict(common, VIRELKO_SETTINGS=settings)),
                        ("bare window", [bare], common)]
            if run % 2:
                programs.reverse()
            for name, command, env in programs:
                results[name].append(start_once(display, watch, command, env))
    medians = {}
    for name, rows in results.items():
        seconds = statistics.median(r[0] for r in rows)
        megabytes = statistics.median(r[1] for r in rows)
        medians[name] = (seconds, megabytes)
        print("%-12s median of %d: window shown after %6.1f ms, %5.1f MB resident" %
              (name, len(rows), seconds * 1000, megabytes))
    ratio_time = medians["virelko"][0] / medians["bare window"][0]
    ratio_memory = medians["virelko"][1] / medians["bare window"][1]
    print("virelko / bare window: %.2fx the time, %.2fx the memory" % (ratio_time, ratio_memory))
    return 0


if __name__ == "__main__":
    sys.exit(main())
