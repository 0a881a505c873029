"""End-to-end check: the program ends when its main window is closed, on a real X display.

    quit_check.py VIRELKO SAMPLE_DIR

Runs the built program on a private virtual display with a copy of the sample installation, closing
it by Translate > Exit, by the window manager's close request, and by Exit after the About box has
been shown and closed, and checks each time that the process ends with exit code 0, that the
settings file was written exactly once and that the history files were saved. Exits 77 (skipped) when no X server can be started here.
"""

import ctypes
import os
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xdriver  # noqa: E402

SKIPPED = 77
IN_MODIFY = 0x02
IN_CLOSE_WRITE = 0x08
IN_MOVED_TO = 0x80


class FileWrites:
    """Counts how often a file is written: replaced by a rename, or changed in place and closed (a
    file only opened for writing and closed again is not written)."""

    def __init__(self, path):
        self.name = os.path.basename(path).encode()
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK)
        if self.fd < 0 or self.libc.inotify_add_watch(
                self.fd, os.path.dirname(path).encode(), IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO) < 0:
            raise OSError(ctypes.get_errno(), "inotify cannot watch " + path)
        self.writes = 0
        self.modified = False

    def count(self):
        while True:
            try:
                data = os.read(self.fd, 65536)
            except BlockingIOError:
                return self.writes
            at = 0
            while at < len(data):
                _, mask, _, length = struct.unpack_from("iIII", data, at)
                name = data[at + 16:at + 16 + length].rstrip(b"\0")
                if name == self.name:
                    self.note(mask)
                at += 16 + length

    def note(self, mask):
        if mask & IN_MODIFY:
            self.modified = True
        if mask & IN_CLOSE_WRITE and self.modified:
            self.writes += 1
            self.modified = False
        if mask & IN_MOVED_TO:
            self.writes += 1

    def close(self):
        os.close(self.fd)


def exit_from_menu(program):
    program.click(20, 8)  # "Translate", the first item of the menu bar
    program.keys("Up", "Return")  # up from the top wraps to the last item, "Exit"


def close_button(program):
    program.request_close()


def exit_after_the_about_box(program):
    program.click(20, 8)
    program.keys("Right", "Right", "Return")  # to the Help menu, its first item: the About box
    if program.wait_window("About VIRELKO"):
        program.keys("Return")  # its OK button
        program.wait_window("About VIRELKO", shown=False)
    exit_from_menu(program)  # the main window answers again


CLOSE_PATHS = [("Translate > Exit", exit_from_menu), ("the window's close button", close_button),
               ("Exit after the About box", exit_after_the_about_box)]


def check(display, virelko, sample_dir, name, close):
    failures = []
    with tempfile.TemporaryDirectory(prefix="virelko-quit-") as work:
        install, settings = xdriver.fresh_installation(sample_dir, work)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        writes = FileWrites(settings)
        program = display.run([virelko], {"VIRELKO_SETTINGS": settings, "XDG_RUNTIME_DIR": runtime})
        if writes.count() != 0:
            failures.append("the settings file was written at start-up")
        close(program)
        code = program.wait_end(timeout=5)
        if code is None:
            program.kill()
            failures.append("the program still runs 5 s after the close")
        elif code != 0:
            failures.append("the program ended with exit code %d:\n%s" % (code, program.output()))
        written = writes.count()
        writes.close()
        if code is not None and written != 1:
            failures.append("the settings file was written %d times, not once" % written)
        with open(settings, encoding="utf-8") as f:
            if "[SetUp]" not in f.read():
                failures.append("the settings file holds no [SetUp] section")
        for history in ("historyr", "historyj", "historyy"):
            if code is not None and not os.path.exists(os.path.join(install, history)):
                failures.append("the history file %s was not saved" % history)
    for failure in failures:
        print("FAIL (%s): %s" % (name, failure))
    if not failures:
        print("ok: %s ends the program with exit code 0 and writes the settings once" % name)
    return not failures


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    virelko, sample_dir = sys.argv[1], sys.argv[2]
    try:
        with xdriver.Display() as display:
            results = [check(display, virelko, sample_dir, name, close) for name, close in CLOSE_PATHS]
    except xdriver.NoDisplay as why:
        print("SKIPPED: no X server can be started here: %s" % why)
        return SKIPPED
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
