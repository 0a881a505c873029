"""End-to-end check: closing the main window while the tutor's sound drill waits ends the program.

    drill_quit_check.py VIRELKO_DRILL_APP SAMPLE_DIR

Runs the drill build of the program (its tutor searches give a few words a recording) on a private
virtual display with a copy of the sample installation: opens the tutor with F6, marks the first
word of "Level 1", starts the drill on it and, while the drill waits between the word and its
translations, sends the window manager's close request to the main window. The program must end
within two seconds with exit code 0, having written its settings and the marked level list.
Exits 77 (skipped) when no X server can be started here.
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xdriver  # noqa: E402

SKIPPED = 77

# Where the tutor's controls stand on the screen: the tutor opens beside the 333-pixel main window.
FIRST_WORD = (360, 57)
MARK_BUTTON = (371, 372)
START_BUTTON = (412, 462)


def check(display, program_path, sample_dir):
    failures = []
    with tempfile.TemporaryDirectory(prefix="virelko-drill-") as work:
        install, settings = xdriver.fresh_installation(sample_dir, work)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        level_list = os.path.join(install, "voice", "lv_0.mp3")
        program = display.run([program_path], {"VIRELKO_SETTINGS": settings, "XDG_RUNTIME_DIR": runtime})
        program.keys("F6")
        if not program.wait_windows(2):
            failures.append("F6 did not open the tutor beside the main window")
        time.sleep(0.3)  # the tutor lays out its lists once it shows
        for x, y in (FIRST_WORD, MARK_BUTTON, START_BUTTON):
            program.click(x, y)
            time.sleep(0.3)
        time.sleep(1.2)  # the word has played; the drill waits 3 s before its translations
        program.request_close()
        code = program.wait_end(timeout=2)
        if code is None:
            program.kill()
            failures.append("the program still runs 2 s after the close")
        elif code != 0:
            failures.append("the program ended with exit code %d:\n%s" % (code, program.output()))
        with open(settings, encoding="utf-8") as f:
            if "TutorWidth=" not in f.read():
                failures.append("the settings were not written")
        with open(level_list, encoding="utf-8-sig") as f:
            if not f.readline().startswith("* "):
                failures.append("the level list with its new mark was not written")
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print("ok: a close during the drill's wait ends the program at once, lists and settings written")
    return not failures


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    try:
        with xdriver.Display() as display:
            return 0 if check(display, sys.argv[1], sys.argv[2]) else 1
    except xdriver.NoDisplay as why:
        print("SKIPPED: no X server can be started here: %s" % why)
        return SKIPPED


if __name__ == "__main__":
    sys.exit(main())
