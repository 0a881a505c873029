"""Drives the built program on a virtual X display of its own, as a person at the keyboard would.

Used by the end-to-end checks: a private Xvfb (the server picks a free display number, so checks
run side by side), the program started on it with its own settings file, clicks and keys sent with
xdotool, and the window manager's close request (WM_DELETE_WINDOW) sent through Xlib.
"""

import ctypes
import ctypes.util
import os
import shutil
import subprocess
import time


def fresh_installation(sample_dir, work):
    """A copy of the sample installation in `work` and a settings file that names only it; gives
    the installation's folder and the settings file's path."""
    install = os.path.join(work, "install")
    shutil.copytree(sample_dir, install, ignore=shutil.ignore_patterns("settings.ini"))
    settings = os.path.join(work, "settings.ini")
    with open(settings, "w", encoding="utf-8") as f:
        f.write("[2.0]\nINSTALLDIR=%s\n" % install)
    return install, settings


class NoDisplay(Exception):
    """No X server can be started here: the check is skipped."""


class Display:
    """A private Xvfb server, ended when the block ends."""

    def __enter__(self):
        for tool in ("Xvfb", "xdotool"):
            if shutil.which(tool) is None:
                raise NoDisplay(tool + " is not installed (bash scripts/setup installs it)")
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            self.server.kill()
            self.server.wait()
            raise NoDisplay("Xvfb could not start a display")
        self.name = ":" + number.decode()
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait()

    def env(self, extra):
        # The program runs apart from the desktop session of whoever runs the check: its own
        # display, and no session bus.
        env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS="disabled:")
        env.update(extra)
        return env

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env({}), check=False,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout

    def run(self, command, env, timeout=20.0):
        """Starts command on the display and waits until its first window shows."""
        program = Program(self, subprocess.Popen(command, env=self.env(env), stdout=subprocess.PIPE,
                                                 stderr=subprocess.STDOUT, text=True))
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            windows = self.xdotool("search", "--onlyvisible", "--pid", str(program.process.pid)).split()
            if windows:
                program.window = int(windows[0])
                return program
            if program.process.poll() is not None:
                raise RuntimeError("the program ended before a window showed:\n" + program.output())
            time.sleep(0.02)
        program.process.kill()
        raise RuntimeError("no window showed within %.0f s:\n%s" % (timeout, program.output()))


class Program:
    """The program running on a display."""

    def __init__(self, display, process):
        self.display = display
        self.process = process
        self.window = 0

    def origin(self):
        """The top left corner of the program's window on the screen."""
        shell = self.display.xdotool("getwindowgeometry", "--shell", str(self.window))
        values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
        return int(values.get("X", 0)), int(values.get("Y", 0))

    def click(self, x, y):
        """A left click at x, y of the window."""
        left, top = self.origin()
        self.display.xdotool("mousemove", str(left + x), str(top + y), "click", "1")

    def keys(self, *names):
        self.display.xdotool("key", "--delay", "40", *names)

    def wait_window(self, title, shown=True, timeout=10.0):
        """Waits until a window of the program titled `title` shows (or, with shown False, until
        none does); False when that does not happen within timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.display.xdotool("search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                                         "--name", "^%s$" % title).split()
            if bool(found) == shown:
                return True
            time.sleep(0.02)
        return False

    def wait_windows(self, count, timeout=10.0):
        """Waits until at least `count` windows of the program show; False when they do not within
        timeout. Checks wait on what the screen shows rather than on fixed pauses, which a loaded
        machine outruns."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.display.xdotool("search", "--all", "--onlyvisible", "--pid", str(self.process.pid)).split()
            if len(found) >= count:
                return True
            time.sleep(0.02)
        return False

    def request_close(self):
        """What a window manager's close button sends: WM_DELETE_WINDOW."""
        xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XInternAtom.restype = ctypes.c_ulong
        connection = ctypes.c_void_p(xlib.XOpenDisplay(self.display.name.encode()))
        protocols = xlib.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        delete = xlib.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

        event = Event()
        event.message.type = 33  # ClientMessage
        event.message.window = self.window
        event.message.message_type = protocols
        event.message.format = 32
        event.message.l[0] = delete
        xlib.XSendEvent(connection, ctypes.c_ulong(self.window), 0, 0, ctypes.byref(event))
        xlib.XFlush(connection)
        xlib.XCloseDisplay(connection)

    def wait_end(self, timeout):
        """The exit code once the program has ended, or None while it still runs after timeout."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        self.process.kill()
        self.process.wait()

    def output(self):
        if self.process.poll() is None:
            return ""
        return self.process.stdout.read() if self.process.stdout else ""
