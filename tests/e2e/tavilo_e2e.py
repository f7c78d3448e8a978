#!/usr/bin/env python3
"""End-to-end runs of the real tavilo executable under Xvfb, driven by xdotool as a player would.

Each scenario copies the executable into a fresh folder with a picture set made for the test
beside it (one flat colour per face), starts it from a fresh working directory on a private X
display, and reads the board from screenshots. With --wm the display runs a window manager
(IceWM or openbox) that frames the windows, as on a player's desktop.

Usage: tavilo_e2e.py SCENARIO --exe build/tavilo --makesets build/tools/makesets/makesets
                     [--wm none|icewm|openbox] [--shots DIR]
"""

import argparse
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

BOARD_LEFT, BOARD_TOP, PITCH, PICTURE_INSET = 32, 24, 72, 5
CLIENT_HEIGHT_BELOW_MENU = 505
SCREEN_W, SCREEN_H = 1280, 1024


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls probe() until it returns something true; fails the run after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


# The error output of every program a run starts, kept in files until the run ends: when it fails,
# run_scenario prints the tail of each, so the failure shows the program's own words (a
# sanitizer's report, Qt's warnings) and not only an exit code.
_error_logs = []


def error_log(label):
    """A new file for the error output of a program the run starts (pass it as stderr to Popen and
    close it after); print_error_logs shows its tail."""
    handle = tempfile.NamedTemporaryFile(prefix="tavilo-e2e-stderr-", suffix=".log", delete=False)
    _error_logs.append((label, handle.name))
    return handle


def start_program(label, command, **popen_args):
    """Popen(command) with its standard output dropped and its error output kept for
    print_error_logs and error_output."""
    with error_log(label) as log:
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log, **popen_args)
    process.error_log = log.name
    return process


def error_output(process):
    """What a program started by start_program has written to its error output so far."""
    with open(process.error_log, encoding="utf-8", errors="replace") as f:
        return f.read()


def print_error_logs(lines=40):
    """Prints the last lines of each program's error output, then forgets them."""
    for label, path in _error_logs:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                tail = f.read().splitlines()[-lines:]
        except OSError:
            continue
        print("--- error output of %s (%s), last %d lines:" % (label, path, len(tail)))
        for line in tail:
            print("    " + line)
    remove_error_logs()


def remove_error_logs():
    for _, path in _error_logs:
        try:
            os.remove(path)
        except OSError:
            pass
    _error_logs.clear()


def run(*command, env=None, check_rc=True):
    result = subprocess.run(command, env=env, capture_output=True, text=True)
    if check_rc and result.returncode != 0:
        raise Failure("%s failed: %s" % (" ".join(command), result.stderr.strip()))
    return result.stdout


def start_xvfb(width, height):
    """A private Xvfb server with one screen of that size: its process and its display name."""
    # Xvfb picks a free display number itself and writes it to the pipe once it is ready, so
    # parallel runs never meet. -noreset: the server must outlive the moments when no client is
    # connected.
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
         "-nolisten", "tcp", "-noreset"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    check(number.isdigit(), "Xvfb reported no display number")
    return process, ":" + number


def client_geometry(env, window):
    """A window's client area on the X display of env: its screen position and size."""
    out = run("xwininfo", "-id", str(window), env=env)
    value = lambda key: int(re.search(key + r":\s+(-?\d+)", out).group(1))
    return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")


def screenshot(env, width, height):
    """The whole screen of the X display of env, which is width x height: 8-bit RGB, row by row."""
    raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=env,
                         capture_output=True, check=True).stdout
    check(len(raw) == width * height * 3, "unexpected screenshot size")
    return raw


def pixel_at(shot, width, x, y):
    """The (r, g, b) at x, y of a screenshot of a screen width pixels wide."""
    i = (y * width + x) * 3
    return tuple(shot[i:i + 3])


def windows_of_process(env, process, name_regex):
    """The visible windows of process on the X display of env whose names match name_regex; fails
    once the process has ended."""
    if process.poll() is not None:
        raise Failure("the program ended early with exit code %d" % process.returncode)
    ids = run("xdotool", "search", "--onlyvisible", "--pid", str(process.pid), env=env, check_rc=False).split()
    found = []
    for w in ids:
        # A window may close between the search and this question: it is no longer one of them.
        named = subprocess.run(["xdotool", "getwindowname", w], env=env, capture_output=True, text=True)
        if named.returncode == 0 and re.search(name_regex, named.stdout.rstrip("\n")):
            found.append(int(w))
    return found


def send_keys(env, window, *keys):
    """Gives window the keyboard focus on the X display of env and types keys (xdotool's names)."""
    run("xdotool", "windowfocus", "--sync", str(window), env=env)
    run("xdotool", "key", "--delay", "30", *keys, env=env)


# The desktops a run can stand on: an X display with no window manager or with one of these, GNOME's
# mutter as a Wayland compositor whose X display is XWayland, and weston, a Wayland compositor
# shown in a window of an Xvfb, on which the program runs natively.
WINDOW_MANAGERS = ("none", "icewm", "openbox", "mutter", "mutter-wayland", "weston")
# What each runs, its private runtime folder and home taking the place of RUNTIME and HOME.
MUTTER_X11 = ["dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"]
MUTTER_WAYLAND = ["dbus-run-session", "--", "mutter", "--headless", "--wayland",
                  "--wayland-display=tavilo-e2e", "--virtual-monitor", "%dx%d" % (SCREEN_W, SCREEN_H),
                  "--sm-disable"]
# weston's window leaves a strip of the Xvfb free, for the pointer to enter it from: weston follows
# the pointer only from then on. Its settings: no panel, no screen lock.
WESTON_W, WESTON_H = SCREEN_W - 80, SCREEN_H - 64
WESTON = ["weston", "--backend=x11-backend.so", "--socket=tavilo-e2e", "--width=%d" % WESTON_W,
          "--height=%d" % WESTON_H, "--config=CONFIG"]
WESTON_CONFIG = "[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n"


class Display:
    """A private Xvfb server, optionally with a window manager on it; or a Wayland compositor (see
    WINDOW_MANAGERS)."""

    def __init__(self, wm="none", shots=None):
        self.wm = wm
        self.wm_process = None
        self.process = None
        self.home = tempfile.mkdtemp(prefix="tavilo-e2e-home-")
        # A private runtime folder, as a desktop session gives each user: Wayland sockets live there.
        self.runtime = os.path.join(self.home, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.shots = shots
        # The platform the program is started with; None leaves the choice to the program.
        self.platform = "xcb"
        self.wayland_display = None
        if wm == "mutter-wayland":
            self.start_mutter_wayland()
            return
        self.process, self.name = start_xvfb(SCREEN_W, SCREEN_H)
        self.env = dict(os.environ, DISPLAY=self.name)
        if wm == "weston":
            self.start_weston()
        elif wm != "none":
            self.start_window_manager(wm)

    def private_env(self, env):
        """env with the display's own home and runtime folder."""
        return dict(env, HOME=self.home, XDG_RUNTIME_DIR=self.runtime)

    def start_mutter_wayland(self):
        """GNOME's compositor, headless, with XWayland started for the first X client: the X
        display it announces and the key to it in the runtime folder become this display's."""
        log = os.path.join(self.home, "mutter.log")
        env = self.private_env(os.environ)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        with open(log, "w") as out:
            self.wm_process = subprocess.Popen(MUTTER_WAYLAND, env=env, stdout=out, stderr=out,
                                               start_new_session=True)

        def announced():
            if self.wm_process.poll() is not None:
                raise Failure("mutter ended at once")
            with open(log) as f:
                match = re.search(r"Using public X11 display (:\d+)", f.read())
            keys = [n for n in os.listdir(self.runtime) if n.startswith(".mutter-Xwaylandauth.")]
            socket = os.path.join(self.runtime, "tavilo-e2e")
            return match and keys and os.path.exists(socket) and (match.group(1), keys[0], socket)
        self.name, key, self.wayland_display = wait_for("mutter to start", announced)
        self.env = dict(os.environ, DISPLAY=self.name, XAUTHORITY=os.path.join(self.runtime, key))
        # The program's platform is left to its own choice on a desktop that offers both.
        self.platform = None
        wait_for("XWayland", lambda: run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", env=self.env,
                                          check_rc=False).find("window id") >= 0, timeout=20)

    def start_weston(self):
        """weston in a window of the Xvfb: the program runs on it natively, and xdotool reaches it
        through weston's window."""
        env = self.private_env(self.env)
        config = os.path.join(self.home, "weston.ini")
        with open(config, "w") as f:
            f.write(WESTON_CONFIG)
        command = [a.replace("CONFIG", config) for a in WESTON]
        self.wm_process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL, start_new_session=True)
        self.wayland_display = os.path.join(self.runtime, "tavilo-e2e")
        self.platform = "wayland"

        def ready():
            if self.wm_process.poll() is not None:
                raise Failure("weston ended at once")
            out = self.xdotool("search", "--onlyvisible", "--class", "^Weston Compositor$",
                               check_rc=False)
            return os.path.exists(self.wayland_display) and out.split()
        self.compositor_window = int(wait_for("weston to start", ready, timeout=20)[0])
        self.xdotool("mousemove", str(SCREEN_W - 1), str(SCREEN_H - 1))
        time.sleep(0.2)
        self.xdotool("mousemove", "10", "10")

    def program_env(self):
        """The environment the program starts in on this display."""
        env = dict(self.env)
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        if self.platform:
            env["QT_QPA_PLATFORM"] = self.platform
        if self.wayland_display:
            # An absolute path reaches the compositor from any runtime folder.
            env["WAYLAND_DISPLAY"] = self.wayland_display
        return env

    def start_window_manager(self, wm):
        # A home of its own, so the window manager runs with its packaged settings.
        env = dict(self.env, HOME=self.home)
        if wm == "mutter":
            env = self.private_env(self.env)
        # In a process group of its own, with the session bus that mutter starts it under.
        self.wm_process = subprocess.Popen(MUTTER_X11 if wm == "mutter" else [wm], env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                           start_new_session=True)

        def ready():
            if self.wm_process.poll() is not None:
                raise Failure("%s ended at once" % wm)
            out = run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", env=self.env, check_rc=False)
            match = re.search(r"window id # (0x[0-9a-f]+)", out)
            if not match:
                return False
            own = run("xprop", "-id", match.group(1), "_NET_SUPPORTING_WM_CHECK", env=self.env,
                      check_rc=False)
            # IceWM's task bar shortens the work area once it is up.
            return match.group(1) in own and (wm != "icewm" or self.work_area()[3] < SCREEN_H)
        wait_for(wm + " to start", ready)

    def close(self):
        for process in (self.wm_process, self.process):
            if process:
                # The whole group: mutter runs under its own dbus-run-session, XWayland under mutter.
                if process is self.wm_process and process.poll() is None:
                    os.killpg(process.pid, signal.SIGTERM)
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    def xdotool(self, *args, check_rc=True):
        return run("xdotool", *args, env=self.env, check_rc=check_rc)

    def visible_windows(self, name_regex):
        out = self.xdotool("search", "--onlyvisible", "--name", name_regex, check_rc=False)
        return [int(w) for w in out.split()]

    def window_name(self, window):
        return self.xdotool("getwindowname", str(window)).rstrip("\n")

    def net_wm_name(self, window):
        out = run("xprop", "-id", str(window), "_NET_WM_NAME", env=self.env)
        match = re.search(r'= "(.*)"', out)
        return match.group(1) if match else ""

    def geometry(self, window):
        """Client area's screen position and size."""
        return client_geometry(self.env, window)

    def frame_extents(self, window):
        """Left, right, top, bottom of the window manager's frame; zeros without one."""
        out = run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS", env=self.env, check_rc=False)
        match = re.search(r"= (\d+), (\d+), (\d+), (\d+)", out)
        return tuple(int(v) for v in match.groups()) if match else (0, 0, 0, 0)

    def frame(self, window):
        """The whole window with its frame: x, y, width, height."""
        x, y, w, h = self.geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def work_area(self):
        out = run("xprop", "-root", "_NET_WORKAREA", env=self.env, check_rc=False)
        match = re.search(r"= (\d+), (\d+), (\d+), (\d+)", out)
        return tuple(int(v) for v in match.groups()) if match else (0, 0, SCREEN_W, SCREEN_H)

    def allowed_actions(self, window):
        out = run("xprop", "-id", str(window), "_NET_WM_ALLOWED_ACTIONS", env=self.env)
        return set(re.findall(r"_NET_WM_ACTION_(\w+)", out))

    def wm_state(self, window):
        out = run("xprop", "-id", str(window), "WM_STATE", env=self.env, check_rc=False)
        match = re.search(r"window state: (\w+)", out)
        return match.group(1) if match else None

    def save_screenshot(self, name, rect=None):
        """Keeps a picture of the screen (or of rect) in the --shots folder, when one is given."""
        if not self.shots:
            return
        os.makedirs(self.shots, exist_ok=True)
        command = ["import", "-window", "root"]
        if rect:
            command += ["-crop", "%dx%d+%d+%d" % (rect[2], rect[3], rect[0], rect[1]), "+repage"]
        run(*command, os.path.join(self.shots, name + ".png"), env=self.env)

    def screenshot(self):
        return screenshot(self.env, SCREEN_W, SCREEN_H)

    @staticmethod
    def pixel(shot, x, y):
        return pixel_at(shot, SCREEN_W, x, y)

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        if self.wm == "weston":
            # weston draws the pointer into the screen: out of the way of the tiles.
            self.xdotool("mousemove", str(WESTON_W - 3), str(WESTON_H - 3))

    def key(self, window, *keys):
        send_keys(self.env, window, *keys)

    def type(self, window, text):
        self.xdotool("windowfocus", "--sync", str(window))
        self.xdotool("type", "--delay", "50", text)


def write_bmp(path, colour, size=8):
    """A flat 24-bit BMP of one colour."""
    row = bytes((colour[2], colour[1], colour[0])) * size
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * size
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


class Tavilo:
    """One copy of the program in a fresh folder, with its own working directory."""

    def __init__(self, args, display, sets=("Animals",)):
        self.display = display
        self.root = tempfile.mkdtemp(prefix="tavilo-e2e-")
        self.bin = os.path.join(self.root, "bin")
        self.work = os.path.join(self.root, "work")
        os.makedirs(self.work)
        os.makedirs(os.path.join(self.bin, "Gfx"))
        shutil.copy2(args.exe, self.bin)
        self.colours = {}
        if getattr(args, "pictures", None):
            # A real picture set: faces are told apart by what they show, the back being 0.
            shutil.copytree(args.pictures, os.path.join(self.bin, "Gfx", sets[0]))
            self.colours = None
            self.looks = {}
            sets = ()
        for name in sets:
            out = run(args.makesets, "--test-set", os.path.join(self.bin, "Gfx", name))
            for line in out.splitlines():
                parts = line.split()
                if len(parts) == 4:
                    key = 0 if parts[0] == "Space" else int(parts[0])
                    self.colours[key] = tuple(int(p) for p in parts[1:])
        check(self.colours is None or len(self.colours) == 19, "the test set's colour table is incomplete")
        self.process = None
        self.window = None

    def gfx(self, *parts):
        return os.path.join(self.bin, "Gfx", *parts)

    def start(self, locale=None):
        """Starts the program; locale, a dict such as {"LANG": "de_DE.UTF-8"}, chooses its
        language and code page, which are otherwise English and the C locale's, whatever the
        tester's own."""
        env = self.display.program_env()
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"):
            env.pop(variable, None)
        env["LANG"] = "C.UTF-8"
        env.update(locale or {})
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
        self.process = start_program("tavilo", [os.path.join(self.bin, "tavilo")], cwd=self.work, env=env)

    def wait_main_window(self, title="Tavilo: Animals"):
        found = wait_for("the main window", lambda: self.windows_of_process("^" + re.escape(title) + "$"))
        self.window = found[0]
        x, y, w, h = self.display.geometry(self.window)
        self.origin = (x, y + h - CLIENT_HEIGHT_BELOW_MENU)
        return self.window

    def windows_of_process(self, name_regex):
        return windows_of_process(self.display.env, self.process, name_regex)

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")

    def cell_centre(self, cell):
        row, column = divmod(cell - 1, 6)
        return (self.origin[0] + BOARD_LEFT + PITCH * column + 35,
                self.origin[1] + BOARD_TOP + PITCH * row + 35)

    def shown(self, shot, cell):
        """What a tile shows: 0 for the back, a face number, or None (no picture of the set)."""
        if self.colours is None:
            x, y = self.cell_centre(cell)
            look = tuple(Display.pixel(shot, x + dx, y + dy) for dx in (-20, -7, 7, 20) for dy in (-20, -7, 7, 20))
            return self.looks.setdefault(look, len(self.looks))
        colour = Display.pixel(shot, *self.cell_centre(cell))
        for key, expected in self.colours.items():
            if all(abs(a - b) <= 24 for a, b in zip(colour, expected)):
                return key
        return None

    def board(self, covered_by=None):
        """What every tile shows; tiles hidden under the window covered_by read as None."""
        shot = self.display.screenshot()
        cover = self.display.frame(covered_by) if covered_by else None

        def hidden(cell):
            x, y = self.cell_centre(cell)
            return cover and cover[0] <= x < cover[0] + cover[2] and cover[1] <= y < cover[1] + cover[3]
        return [None if hidden(cell) else self.shown(shot, cell) for cell in range(1, 37)]

    def click_cell(self, cell):
        self.display.click(*self.cell_centre(cell))

    def leads(self):
        with open(os.path.join(self.work, "Leads.dat"), "rb") as f:
            return f.read()

    def close(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def leads_bytes(rows):
    """The 152 bytes of a leaders table from (name, points) rows, meaningless bytes as 00."""
    names = b"".join(bytes([len(n)]) + n + b"\0" * (10 - len(n)) for n, _ in rows)
    return names + b"\0\0" + b"".join(struct.pack("<i", p) for _, p in rows)


DEFAULT_LEADS = leads_bytes([(b"none", 0)] * 10)


# The title-bar buttons each window asks for, as actions of a window manager that honours the
# hints (IceWM): the main window minimise and close (through its system menu), the About box close.
BUTTON_ACTIONS = {"CLOSE", "MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}
EXPECTED_BUTTONS = {"main window": {"CLOSE", "MINIMIZE"}, "About": {"CLOSE"}, "Options": set(),
                    "leaders window": set(), "name entry": set()}
# Where openbox's default theme puts two buttons, from the frame's top right corner.
OPENBOX_CLOSE, OPENBOX_MAXIMISE, OPENBOX_MINIMISE = (-10, 10), (-26, 10), (-42, 10)


def check_centred(what, rect, area):
    """The frame's centre within 2 pixels of the area's centre."""
    centre = (rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)
    expected = (area[0] + area[2] / 2, area[1] + area[3] / 2)
    check(abs(centre[0] - expected[0]) <= 2 and abs(centre[1] - expected[1]) <= 2,
          "%s: frame %r is centred at %r, not at %r" % (what, rect, centre, expected))


def check_window(display, what, window, main=None):
    """A window centred where it belongs (the main window on the work area, the others over the
    main window's frame) and, under IceWM, offering exactly its own title-bar buttons."""
    area = display.frame(main) if main else display.work_area()
    check_centred(what, display.frame(window), area)
    if display.wm == "icewm":
        buttons = display.allowed_actions(window) & BUTTON_ACTIONS
        check(buttons == EXPECTED_BUTTONS[what], "%s offers %s" % (what, sorted(buttons)))
    display.save_screenshot(what.replace(" ", "-"))


def click_frame_button(display, window, offset):
    x, y, w, _ = display.frame(window)
    display.click(x + w + offset[0], y + offset[1])


def openbox_buttons_do_no_harm(display, game, main, window, buttons):
    """Clicks openbox's buttons on a window whose own title bar has none of them, then minimise,
    which openbox handles after them and which takes the whole program down. Brought back, the
    window must be there as it was: not closed, not moved, not resized."""
    before = display.frame(window)
    for button in buttons:
        click_frame_button(display, window, button)
    click_frame_button(display, window, OPENBOX_MINIMISE)
    wait_for("the program to be minimised", lambda: display.wm_state(main) == "Iconic")
    display.xdotool("windowactivate", str(main))
    # openbox animates the frame on its way back.
    wait_for("the window to come back as it was",
             lambda: window in game.windows_of_process("") and display.wm_state(window) == "Normal"
             and display.frame(window) == before)


def check_steady(display, what, window, show, hide):
    """A secondary window shown ten times stays where it first was, within 2 pixels; moved away,
    hidden and shown again, it comes back where it was moved to. show() brings the window up and
    returns it; hide(window) closes it and waits until it has gone."""
    first = wait_for("%s to settle" % what, lambda: stable_geometry(display, window))
    hide(window)
    for showing in range(10):
        window = show()
        place = wait_for("%s to settle" % what, lambda: stable_geometry(display, window))
        check(abs(place[0] - first[0]) <= 2 and abs(place[1] - first[1]) <= 2,
              "%s: at showing %d its client area is at %r, not at %r" % (what, showing + 2, place[:2], first[:2]))
        hide(window)
    window = show()
    wait_for("%s to settle" % what, lambda: stable_geometry(display, window))
    # Moved as the player would drag it: the window manager takes the new place.
    display.xdotool("windowmove", str(window), str(first[0] - 90), str(first[1] + 60))
    moved = wait_for("%s to move" % what, lambda: (lambda g: g if g and g[:2] != first[:2] else None)(
        stable_geometry(display, window)))
    hide(window)
    window = show()
    place = wait_for("%s to settle" % what, lambda: stable_geometry(display, window))
    check(abs(place[0] - moved[0]) <= 2 and abs(place[1] - moved[1]) <= 2,
          "%s: moved to %r, it came back at %r" % (what, moved[:2], place[:2]))
    return window


def stable_geometry(display, window, pause=0.1):
    """The window's client geometry once two readings a moment apart agree; None before."""
    before = display.geometry(window)
    time.sleep(pause)
    return before if display.geometry(window) == before else None


def scenario_startup(args, display):
    """First start in an empty folder: the title, the face-down board, the new leaders file, F10."""
    game = Tavilo(args, display)
    try:
        game.start()
        window = game.wait_main_window()
        check(display.net_wm_name(window) == "Tavilo: Animals",
              "the title bar reads %r" % display.net_wm_name(window))
        check(game.board() == [0] * 36, "not every tile shows its back")
        check(game.leads() == DEFAULT_LEADS, "Leads.dat is not the default table")
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def scenario_fatal(args, display):
    """A set without its back picture: only the reinstall box, then the program ends with 0."""
    game = Tavilo(args, display)
    try:
        os.remove(game.gfx("Animals", "Space.bmp"))
        game.start()
        box = wait_for("the error box", lambda: game.windows_of_process(r"^Tavilo: Error!$"))[0]
        check(not game.windows_of_process(r"^Tavilo: Animals$"), "the main window showed")
        display.key(box, "Return")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def scenario_errorbox(args, display):
    """A leaders file that can be neither read nor made: the general error box, then a locked board."""
    game = Tavilo(args, display)
    try:
        os.mkdir(os.path.join(game.work, "Leads.dat"))
        game.start()
        box = wait_for("the error box", lambda: game.windows_of_process(r"^Tavilo$"))[0]
        display.key(box, "Return")
        window = game.wait_main_window()
        check(all(s is None for s in game.board()), "tiles show pictures after a failed start")
        # The menu opens after the shortcut has been handled: keys arrive in order.
        display.key(window, "F2", "alt+g")
        menu = wait_for("the Game menu", lambda: [w for w in game.windows_of_process("") if w != window])[0]
        check(all(s is None for s in game.board(covered_by=menu)), "New dealt while the game was locked")
        display.key(window, "Escape")
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def learn_and_play(game, pairs=18, turn_first=None, turn_second=None, timeout=5):
    """Plays a game by memory, as a careful player would, until that many pairs are up; returns the
    number of mismatches. turn_first and turn_second turn a pair's first and second tile (a click
    on it when not given); a tile must show what is awaited of it within timeout seconds."""
    turn_first = turn_first or game.click_cell
    turn_second = turn_second or game.click_cell
    known = {}
    matched = set()
    mismatches = 0

    def shown(cell):
        return game.shown(game.display.screenshot(), cell)

    def wait_until(cell, predicate, what):
        """Waits until what the tile shows satisfies predicate, and returns what it shows."""
        def probe():
            value = shown(cell)
            return (value,) if predicate(value) else None
        return wait_for(what, probe, timeout=timeout)[0]

    while len(matched) < 2 * pairs:
        unknown = [c for c in range(1, 37) if c not in matched and c not in known]
        first = unknown[0] if unknown else next(c for c in range(1, 37) if c not in matched)
        turn_first(first)
        face = wait_until(first, lambda s: s not in (0, None), "tile %d to turn up" % first)
        known[first] = face
        partner = next((c for c, f in known.items() if f == face and c != first and c not in matched), None)
        second = partner or next(c for c in range(1, 37) if c not in matched and c not in known)
        last_pair = len(matched) == 34
        turn_second(second)
        if os.environ.get("TAVILO_E2E_TRACE"):
            print("turn", first, face, "->", second, "partner" if partner else "", flush=True)
        if last_pair:
            # The congratulation may cover the middle of the board as soon as the last pair is
            # up; the caller looks for that box instead.
            matched.update((first, second))
            break
        if partner:
            wait_until(second, lambda s: s == face, "tile %d to stay up" % second)
            matched.update((first, second))
            continue
        # An unknown second tile shows its face at once: for good if it matches, for the
        # mismatch pause if not, which is long enough to read it on the way.
        try:
            seen = wait_until(second, lambda s: s not in (0, None), "tile %d to turn up" % second)
        except Failure:
            seen = None
        if seen == face:
            wait_until(second, lambda s: s == face, "tile %d to stay up" % second)
            known[second] = face
            matched.update((first, second))
        else:
            if seen is not None:
                known[second] = seen
            mismatches += 1
            wait_until(first, lambda s: s == 0, "tile %d to turn back" % first)
            wait_until(second, lambda s: s == 0, "tile %d to turn back" % second)
    return mismatches


def find_two_that_differ(game, window, turn=None, after_first=None):
    """Turns up tiles 1 and 2 (by turn, a click when not given), dealing again while they are a
    pair, and returns once two different faces have turned back: tiles 1 and 2 are then known to
    differ. after_first, when given, runs once tile 1 shows its face."""
    turn = turn or game.click_cell
    while True:
        turn(1)
        face1 = wait_for("tile 1 to turn up", lambda: game.shown(game.display.screenshot(), 1) or None)
        if after_first:
            after_first()
        turn(2)
        face2 = wait_for("tile 2 to turn up", lambda: game.shown(game.display.screenshot(), 2) or None)
        if face2 != face1:
            break
        game.display.key(window, "F2")  # tiles 1 and 2 are a pair: deal again and retry
        wait_for("a new deal", lambda: game.board() == [0] * 36)
    wait_for("tiles to turn back", lambda: game.board() == [0] * 36)


def scenario_fullgame(args, display):
    """A whole game by clicking, the congratulation, a name, and the record on disk."""
    game = Tavilo(args, display)
    try:
        game.start()
        window = game.wait_main_window()
        mismatches = learn_and_play(game)
        box = wait_for("the congratulation", lambda: [w for w in game.windows_of_process(r"^$") if w != window])[0]
        display.key(box, "Return")
        entry = wait_for("the name entry", lambda: game.windows_of_process(r"^Input your name$"))[0]
        check_window(display, "name entry", entry, window)
        # Enter with Ctrl or Alt types no Enter character: the name is still being typed after it.
        display.type(entry, "Ada")
        if display.wm == "openbox":
            # Closing the name entry would store the name before it is finished.
            openbox_buttons_do_no_harm(display, game, window, entry, [OPENBOX_CLOSE])
        display.key(entry, "ctrl+Return", "alt+Return", "ctrl+KP_Enter")
        display.type(entry, "X")
        display.key(entry, "Return")
        score = 1800 - 10 * mismatches
        expected = leads_bytes([(b"AdaX", score)] + [(b"none", 0)] * 9)
        wait_for("the result in Leads.dat", lambda: game.leads() == expected)
        wait_for("the name entry to close", lambda: not game.windows_of_process(r"^Input your name$"))
        leaders = wait_for("the leaders window", lambda: [w for w in game.windows_of_process(r"^$") if w != window])[0]
        check(display.net_wm_name(leaders) == "", "the leaders window's title bar shows text")
        check_window(display, "leaders window", leaders, window)
        x, y, w, h = display.geometry(leaders)
        display.click(x + w // 2, y + 40)
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
        check(game.leads() == expected, "Leads.dat changed at exit")
    finally:
        game.close()


def scenario_queuedclicks(args, display):
    """A click made during the mismatch pause waits and counts once the pair has turned back."""
    game = Tavilo(args, display)
    try:
        game.start()
        window = game.wait_main_window()
        find_two_that_differ(game, window)
        # Known now: 1 and 2 differ. Turn them up and click 3 while the pair is on show.
        game.click_cell(1)
        wait_for("tile 1 to turn up", lambda: game.shown(game.display.screenshot(), 1))
        game.click_cell(2)
        game.click_cell(3)
        board = wait_for("the queued click", lambda: (lambda b: b if b[2] not in (0, None) and b[0] == 0 and b[1] == 0 else None)(game.board()))
        check(all(s == 0 for i, s in enumerate(board) if i != 2), "other tiles changed")
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def scenario_options(args, display):
    """Another picture set chosen as a player would: the caption changes at once, the board on OK."""
    game = Tavilo(args, display)
    try:
        other = game.gfx("Bravo")
        shutil.copytree(game.gfx("Animals"), other)
        bravo_back = (0, 0, 0)
        write_bmp(os.path.join(other, "Space.bmp"), bravo_back)
        game.colours[-1] = bravo_back
        game.start()
        window = game.wait_main_window()
        display.key(window, "alt+o")
        options = wait_for("the options window", lambda: game.windows_of_process(r"^Options$"))[0]
        display.key(options, "Tab", "Down")
        wait_for("the caption to name the chosen set",
                 lambda: display.window_name(window) == "Tavilo: Bravo")
        board = game.board(covered_by=options)
        check(set(board) == {0, None} and board.count(0) >= 18, "the board changed before OK")
        display.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        wait_for("the new set on the board", lambda: game.board() == [-1] * 36)
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def scenario_nobackset(args, display):
    """A set without a back chosen in Options: the reinstall box comes while Options is still up."""
    game = Tavilo(args, display)
    try:
        shutil.copytree(game.gfx("Animals"), game.gfx("Bravo"))
        os.remove(game.gfx("Bravo", "Space.bmp"))
        game.start()
        window = game.wait_main_window()
        display.key(window, "alt+o")
        options = wait_for("the options window", lambda: game.windows_of_process(r"^Options$"))[0]
        display.key(options, "Tab", "Down")
        wait_for("the caption to name the chosen set", lambda: display.window_name(window) == "Tavilo: Bravo")
        display.key(options, "Return")
        box = wait_for("the error box", lambda: game.windows_of_process(r"^Tavilo: Error!$"))[0]
        # The window's hide handler deals the new game before the window goes.
        check(options in game.windows_of_process(r"^Options$"), "Options went before its hide handler ran")
        display.key(box, "Return")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def scenario_windows(args, display):
    """Every window where it belongs, the title-bar buttons, and the keys that close or do not."""
    game = Tavilo(args, display)
    try:
        game.start()
        window = game.wait_main_window()
        check_window(display, "main window", window)
        if display.wm == "openbox":
            # The main window cannot be maximised, whatever openbox draws.
            openbox_buttons_do_no_harm(display, game, window, window, [OPENBOX_MAXIMISE])

        def show_about():
            display.key(window, "alt+h", "a")
            return wait_for("the About box", lambda: game.windows_of_process(r"^About$"))[0]

        def show_options():
            display.key(window, "alt+o")
            return wait_for("the options window", lambda: game.windows_of_process(r"^Options$"))[0]

        def show_leaders():
            display.key(window, "F3")
            return wait_for("the leaders window", lambda: [w for w in game.windows_of_process(r"^$") if w != window])[0]

        def closed_by_enter(name_regex):
            def hide(shown):
                display.key(shown, "Return")
                wait_for("a window to close", lambda: shown not in game.windows_of_process(name_regex))
            return hide

        about = show_about()
        check_window(display, "About", about, window)
        if display.wm == "openbox":
            # The About box has a close button, so this shows where openbox draws them.
            click_frame_button(display, about, OPENBOX_CLOSE)
        else:
            display.key(about, "Return")
        wait_for("the About box to close", lambda: not game.windows_of_process(r"^About$"))

        display.key(window, "alt+o")
        options = wait_for("the options window", lambda: game.windows_of_process(r"^Options$"))[0]
        check_window(display, "Options", options, window)
        if display.wm == "openbox":
            # openbox draws close and minimise on Options, which has neither. Close does nothing;
            # minimise takes the whole program down with it, and it all comes back together.
            openbox_buttons_do_no_harm(display, game, window, options, [OPENBOX_CLOSE, OPENBOX_MAXIMISE])
        elif display.wm == "icewm":
            # The main window minimised with Options open: both come back together.
            display.xdotool("windowminimize", str(window))
            wait_for("the program to be minimised",
                     lambda: display.wm_state(window) == "Iconic" and display.wm_state(options) == "Iconic")
            display.xdotool("windowactivate", str(window))
            wait_for("the options window to come back",
                     lambda: game.windows_of_process(r"^Options$") and display.wm_state(options) == "Normal")
        display.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))

        display.key(window, "F3")
        leaders = wait_for("the leaders window", lambda: [w for w in game.windows_of_process(r"^$") if w != window])[0]
        check_window(display, "leaders window", leaders, window)
        # Enter with Ctrl or Alt does nothing: "Clear", pressed after them, still finds the window.
        display.key(leaders, "ctrl+Return", "alt+Return", "alt+KP_Enter")
        x, y, _, _ = display.geometry(leaders)
        display.click(x + 8 + 36, y + 200 + 12)
        question = wait_for("the question", lambda: [w for w in game.windows_of_process(r"^Tavilo$") if w != window])[0]
        display.key(question, "Escape")
        wait_for("the question to close", lambda: question not in game.windows_of_process(r"^Tavilo$"))
        check(leaders in game.windows_of_process(r"^$"), "the leaders window closed")
        display.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        if display.wm in ("mutter", "mutter-wayland"):
            # Shown again and again, the windows stay put, though mutter hands each one back at
            # its frame's corner when it is hidden.
            for what, show, name_regex in (("About", show_about, r"^About$"),
                                           ("Options", show_options, r"^Options$"),
                                           ("leaders window", show_leaders, r"^$")):
                hide = closed_by_enter(name_regex)
                hide(check_steady(display, what, show(), show, hide))

        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def board_origin(game, shot):
    """Where the board's client area starts on a screen where no window system can say it: found
    by the first tile's back, the topmost and leftmost of them all."""
    back = bytes(game.colours[0])
    row_bytes = SCREEN_W * 3
    for y in range(SCREEN_H):
        row = shot[y * row_bytes:(y + 1) * row_bytes]
        x = row.find(back)
        while x >= 0 and x % 3:
            x = row.find(back, x + 1)
        if x >= 0:
            return (x // 3 - BOARD_LEFT - PICTURE_INSET, y - BOARD_TOP - PICTURE_INSET)
    return None


def window_box(before, after, least=100):
    """The box (x, y, width, height) of a window that appears or goes between two screenshots:
    the rows and columns in which at least that many pixels differ, so that the pointer, a tile
    or a caret does not count. None when there are none."""
    rows, columns = [], {}
    row_bytes = SCREEN_W * 3
    for y in range(SCREEN_H):
        a, b = before[y * row_bytes:(y + 1) * row_bytes], after[y * row_bytes:(y + 1) * row_bytes]
        if a == b:
            continue
        changed = [x for x in range(SCREEN_W) if a[3 * x:3 * x + 3] != b[3 * x:3 * x + 3]]
        if len(changed) >= least:
            rows.append(y)
        for x in changed:
            columns[x] = columns.get(x, 0) + 1
    wide = [x for x, n in columns.items() if n >= least]
    if not rows or not wide:
        return None
    return (min(wide), rows[0], max(wide) - min(wide) + 1, rows[-1] - rows[0] + 1)


def press_until(display, window, key, what, probe):
    """Presses key until probe() returns something true, at most three times: weston's window on
    the Xvfb now and then loses a key sent with xdotool. Only for a key that does nothing more when
    it is pressed again while what it should do has not happened."""
    for _ in range(2):
        display.key(window, key)
        try:
            return wait_for(what, probe, timeout=3)
        except Failure:
            pass
    display.key(window, key)
    return wait_for(what, probe)


def settled_screenshot(display):
    """A screenshot once the screen has stopped changing (weston fades its desktop in)."""
    def probe():
        shot = display.screenshot()
        time.sleep(0.2)
        return shot if display.screenshot() == shot else None
    return wait_for("the screen to settle", probe)


# Where Qt's own title bar on Wayland has its minimise button, from the window's top right corner.
QT_WAYLAND_MINIMISE = (-62, 14)


def scenario_wayland(args, display):
    """Natively on Wayland (weston): the game starts, plays a turn and ends. The leaders window,
    minimised by the button that Qt's title bar draws (the compositor does not tell the program),
    comes back when the player clicks the board, so the game is never locked."""
    check(display.wm == "weston", "this scenario runs on weston")
    game = Tavilo(args, display)
    try:
        game.start()
        keys = display.compositor_window
        game.origin = wait_for("the board", lambda: board_origin(game, display.screenshot()))
        wait_for("the whole board", lambda: game.board() == [0] * 36)
        find_two_that_differ(game, keys)

        board_alone = settled_screenshot(display)
        box = press_until(display, keys, "F3", "the leaders window",
                          lambda: window_box(board_alone, display.screenshot()))
        display.click(box[0] + box[2] + QT_WAYLAND_MINIMISE[0], box[1] + QT_WAYLAND_MINIMISE[1])
        wait_for("the leaders window to be minimised",
                 lambda: not window_box(board_alone, display.screenshot()))
        # The leaders window holds the game busy: a click on the board brings it back and turns
        # no tile.
        game.click_cell(3)
        wait_for("the leaders window to come back", lambda: window_box(board_alone, display.screenshot()))
        press_until(display, keys, "Return", "the leaders window to close",
                    lambda: not window_box(board_alone, display.screenshot()))
        check(game.board() == [0] * 36, "a tile turned while the leaders window was open")
        game.click_cell(3)
        wait_for("tile 3 to turn up", lambda: game.shown(display.screenshot(), 3) not in (0, None))

        press_until(display, keys, "F10", "the program to end", lambda: game.process.poll() is not None)
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def scenario_readme(args, display):
    """Not a test: the README's picture of a game in progress, taken with --pictures and --shots."""
    check(args.pictures and args.shots, "needs --pictures and --shots")
    game = Tavilo(args, display)
    try:
        game.start()
        window = game.wait_main_window()
        check(game.board() == [0] * 36, "not every tile shows its back")
        learn_and_play(game, pairs=9)
        game.click_cell(next(c for c in range(1, 37) if game.shown(display.screenshot(), c) == 0))
        display.xdotool("mousemove", "0", "0")
        wait_for("the last tile to turn up", lambda: game.board().count(0) == 17)
        display.save_screenshot("screenshot", display.frame(window))
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def scenarios_of(names):
    """The scenario_ functions among names (a driver's globals()), by the name a run gives them."""
    return {name[len("scenario_"):]: f for name, f in names.items() if name.startswith("scenario_")}


def driver_arguments(scenarios):
    """The command line every driver takes: the scenario, the program and the test sets' maker."""
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(scenarios))
    parser.add_argument("--exe", required=True)
    parser.add_argument("--makesets", required=True)
    return parser


def run_scenario(scenarios, args, display, label):
    """Runs the chosen scenario on display, closes display, and says PASS or FAIL with label;
    returns the exit code."""
    try:
        scenarios[args.scenario](args, display)
    except Failure as failure:
        print("FAIL: %s: %s" % (label, failure))
        print_error_logs()
        return 1
    finally:
        display.close()
        remove_error_logs()
    print("PASS: %s" % label)
    return 0


def run_on_accessibility_bus(driver, scenarios, args, make_display, label):
    """Runs the chosen scenario as run_scenario does, with the desktop's accessibility bus up, as
    screen readers need it. The driver (its file) starts itself again inside a session bus of its
    own when it is not in one yet, so a run by hand neither needs nor disturbs the desktop's."""
    if os.environ.get("TAVILO_ATSPI_SESSION") != "1":
        env = dict(os.environ, TAVILO_ATSPI_SESSION="1")
        return subprocess.call(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(driver)]
                               + sys.argv[1:], env=env)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        return run_scenario(scenarios, args, make_display(), label)
    finally:
        bus.terminate()
        bus.wait(timeout=10)


SCENARIOS = scenarios_of(globals())


def main():
    parser = driver_arguments(SCENARIOS)
    parser.add_argument("--wm", choices=WINDOW_MANAGERS, default="none")
    parser.add_argument("--shots", help="a folder to keep screenshots of the windows in")
    parser.add_argument("--pictures", help="a real picture set to play with in place of the test's")
    args = parser.parse_args()
    return run_scenario(SCENARIOS, args, Display(args.wm, args.shots),
                        "%s (%s)" % (args.scenario, args.wm))


if __name__ == "__main__":
    sys.exit(main())
