# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# What the drives of a real program share (tests/installed/drive.py on Linux, tests/windows/drive.py
# under Wine, and the dark desktops' drives): a step's failure, the log, the wait for what a step
# awaits, the run that reports a failure with its step and ends every process the drive started,
# and, for the drives under Wine, the windows of the X display found and typed into by xdotool.
import subprocess
import time
import traceback


class Failure(Exception):
    """A step that did not come true; the message says what was awaited or found."""


class Drive:
    """The log and the waits of one drive: label heads each line of its log, a wait gives up after
    step_timeout seconds unless told otherwise and probes every poll seconds."""

    def __init__(self, label, step_timeout, poll):
        self.label = label
        self.step_timeout = step_timeout
        self.poll = poll
        self.started = []  # the processes to end, whatever happens

    def log(self, text):
        print(f"{self.label}: {text}", flush=True)

    def wait_for(self, what, probe, timeout=None):
        """Returns probe()'s first true value; fails with what was awaited, and the last error that
        probe raised, after timeout seconds (the drive's step timeout unless given)."""
        timeout = self.step_timeout if timeout is None else timeout
        deadline = time.monotonic() + timeout
        last_error = None
        while True:
            try:
                value = probe()
                if value:
                    return value
            except Exception as e:  # objects vanish while windows change
                last_error = e
            if time.monotonic() > deadline:
                detail = f" (last error: {last_error})" if last_error else ""
                raise Failure(f"no {what} after {timeout} s{detail}")
            time.sleep(self.poll)

    # The X display through xdotool, as the drives under Wine see it: no window manager, and the
    # windows known by their titles.

    @staticmethod
    def xdotool(*args):
        result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10)
        return result.stdout.split()

    def windows_named(self, title):
        """The windows shown of exactly that title."""
        return self.xdotool("search", "--onlyvisible", "--name", f"^{title}$")

    def window(self, title):
        """The windows shown of that title, once there is one."""
        return self.wait_for(f'window "{title}"', lambda: self.windows_named(title))

    def gone(self, title):
        self.wait_for(f'window "{title}" closed', lambda: not self.windows_named(title))

    def keys(self, win, *names, settle=0.3):
        """Types the keys into window win, giving it the keyboard first: with no window manager, a
        window that Wine did not activate itself has to be given it; then waits settle seconds."""
        if self.xdotool("getwindowfocus") != [win]:
            self.xdotool("windowfocus", "--sync", win)
        self.xdotool("key", "--delay", "60", *names)
        time.sleep(settle)

    def run(self, steps, on_failure, report=None):
        """Runs steps. A failure is reported through report (the log unless given): a Failure with
        what its step awaited, anything else with its type and its traceback; then on_failure
        runs. Every process in started is ended either way. Returns the exit status."""
        report = report or self.log
        try:
            steps()
            return 0
        except Exception as e:
            if isinstance(e, Failure):
                report(f"FAILED: {e}")
            else:
                report(f"FAILED: {type(e).__name__}: {e}")
                traceback.print_exc()
            on_failure()
            return 1
        finally:
            for process in self.started:
                if process.poll() is None:
                    process.kill()
                    process.wait()
