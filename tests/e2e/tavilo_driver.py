"""The end-to-end drivers' one module: a private desktop, the real program on it, and the
player's hands and eyes on it.

    with Tavilo(args.exe, drawsets=args.drawsets, wm="icewm") as game:
        game.start()
        window = game.wait_main_window()
        game.click_cell(1)
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")

Entering the block starts a private X server (or a Wayland compositor) with the window manager
asked for, the accessibility bus and Orca when asked, and lays out a fresh folder with a copy of
the program and its "Gfx" beside it; leaving it ends the program and everything started for it
and removes the folders. When the block fails, the error output of every program the run
started is printed first (a sanitizer's report, Qt's warnings), then the failure.

main() runs one scenario of a driver by the name CTest gives it and says PASS or FAIL.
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

# The board's layout in the main window's client area, from the bottom of the menu bar: the
# first picture's corner, the pitch of the tiles, and the picture's inset in its tile.
BOARD_LEFT, BOARD_TOP, PITCH, PICTURE_INSET = 32, 24, 72, 5
BOARD_WIDTH, PICTURE_SIZE = 500, 60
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


def run(*command, env=None, check_rc=True):
    """Runs a tool to its end and returns its standard output; fails the run when it fails."""
    result = subprocess.run(command, env=env, capture_output=True, text=True)
    if check_rc and result.returncode != 0:
        raise Failure("%s failed: %s" % (" ".join(command), result.stderr.strip()))
    return result.stdout


def write_bmp(path, colour, size=8):
    """A flat 24-bit BMP of one colour."""
    row = bytes((colour[2], colour[1], colour[0])) * size
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * size
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def leads_bytes(rows):
    """The 152 bytes of a leaders table from (name, points) rows, meaningless bytes as 00."""
    names = b"".join(bytes([len(n)]) + n + b"\0" * (10 - len(n)) for n, _ in rows)
    return names + b"\0\0" + b"".join(struct.pack("<i", p) for _, p in rows)


DEFAULT_LEADS = leads_bytes([(b"none", 0)] * 10)

# What the test set's faces are called in the names file write_face_names gives it.
FACE_NAMES = {face: "colour %d" % face for face in range(1, 19)}


class ErrorLogs:
    """The error output of every program a run starts, kept in files until the run ends: when it
    fails, the tail of each is printed, so the failure shows the program's own words and not only
    an exit code."""

    def __init__(self):
        self.logs = []

    def start(self, label, command, **popen_args):
        """Popen(command) with its standard output dropped and its error output kept."""
        with tempfile.NamedTemporaryFile(prefix="tavilo-e2e-stderr-", suffix=".log",
                                         delete=False) as log:
            self.logs.append((label, log.name))
            process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log, **popen_args)
        process.error_log = log.name
        return process

    def print_tails(self, lines=40):
        for label, path in self.logs:
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    tail = f.read().splitlines()[-lines:]
            except OSError:
                continue
            print("--- error output of %s (%s), last %d lines:" % (label, path, len(tail)))
            for line in tail:
                print("    " + line)

    def remove(self):
        for _, path in self.logs:
            try:
                os.remove(path)
            except OSError:
                pass
        self.logs.clear()


def start_xvfb(width, height):
    """A private Xvfb server with one screen of that size: its process and its display name."""
    # Xvfb picks a free display number itself and writes it to the pipe once it is ready, so
    # parallel runs never meet. -noreset: the server must outlive the moments when no client is
    # connected.
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%d" % (width, height) + "x24",
         "-nolisten", "tcp", "-noreset"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number.isdigit():
        process.kill()
        process.wait()
        raise Failure("Xvfb reported no display number")
    return process, ":" + number


def end(process, group=False, signal_number=signal.SIGTERM):
    """Ends a process started for the run (with its whole process group when group is set) and
    waits for it."""
    if process is None:
        return
    if process.poll() is None:
        if group:
            try:
                os.killpg(process.pid, signal_number)
            except ProcessLookupError:
                pass
        else:
            process.send_signal(signal_number)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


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


class Desktop:
    """A private Xvfb server, optionally with a window manager on it; or a Wayland compositor (see
    WINDOW_MANAGERS). What the window system knows of the windows on it."""

    def __init__(self, wm="none", size=(SCREEN_W, SCREEN_H), shots=None):
        check(wm in WINDOW_MANAGERS, "no such desktop: %s" % wm)
        check(wm == "none" or size == (SCREEN_W, SCREEN_H), "a window manager needs the usual screen")
        self.wm = wm
        self.width, self.height = size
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
        try:
            if wm == "mutter-wayland":
                self.start_mutter_wayland()
                return
            self.process, self.name = start_xvfb(self.width, self.height)
            self.env = dict(os.environ, DISPLAY=self.name)
            if wm == "weston":
                self.start_weston()
            elif wm != "none":
                self.start_window_manager(wm)
        except BaseException:
            self.close()
            raise

    def private_env(self, env):
        """env with the desktop's own home and runtime folder."""
        return dict(env, HOME=self.home, XDG_RUNTIME_DIR=self.runtime)

    def start_mutter_wayland(self):
        """GNOME's compositor, headless, with XWayland started for the first X client: the X
        display it announces and the key to it in the runtime folder become this desktop's."""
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
        self.xdotool("mousemove", str(self.width - 1), str(self.height - 1))
        time.sleep(0.2)
        self.xdotool("mousemove", "10", "10")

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
            return match.group(1) in own and (wm != "icewm" or self.work_area()[3] < self.height)
        wait_for(wm + " to start", ready)

    def program_env(self):
        """The environment a program starts in on this desktop."""
        env = dict(self.env)
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("WAYLAND_DISPLAY", None)
        if self.platform:
            env["QT_QPA_PLATFORM"] = self.platform
        if self.wayland_display:
            # An absolute path reaches the compositor from any runtime folder.
            env["WAYLAND_DISPLAY"] = self.wayland_display
        return env

    def close(self):
        # The window manager's whole group: mutter runs under its own dbus-run-session, XWayland
        # under mutter.
        end(self.wm_process, group=True)
        end(self.process)
        shutil.rmtree(self.home, ignore_errors=True)

    def xdotool(self, *args, check_rc=True):
        return run("xdotool", *args, env=self.env, check_rc=check_rc)

    def xprop(self, *args, check_rc=True):
        return run("xprop", *args, env=self.env, check_rc=check_rc)

    def windows_of(self, process, name_regex):
        """The visible windows of process whose names match name_regex; fails once the process
        has ended."""
        if process.poll() is not None:
            raise Failure("the program ended early with exit code %d" % process.returncode)
        ids = self.xdotool("search", "--onlyvisible", "--pid", str(process.pid), check_rc=False).split()
        found = []
        for w in ids:
            # A window may close between the search and this question: it is no longer one of them.
            named = subprocess.run(["xdotool", "getwindowname", w], env=self.env, capture_output=True,
                                   text=True)
            if named.returncode == 0 and re.search(name_regex, named.stdout.rstrip("\n")):
                found.append(int(w))
        return found

    def window_name(self, window):
        return self.xdotool("getwindowname", str(window)).rstrip("\n")

    def net_wm_name(self, window):
        match = re.search(r'= "(.*)"', self.xprop("-id", str(window), "_NET_WM_NAME"))
        return match.group(1) if match else ""

    def geometry(self, window):
        """A window's client area: its screen position and size."""
        out = run("xwininfo", "-id", str(window), env=self.env)
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", out).group(1))
        return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")

    def frame_extents(self, window):
        """Left, right, top, bottom of the window manager's frame; zeros without one."""
        out = self.xprop("-id", str(window), "_NET_FRAME_EXTENTS", check_rc=False)
        match = re.search(r"= (\d+), (\d+), (\d+), (\d+)", out)
        return tuple(int(v) for v in match.groups()) if match else (0, 0, 0, 0)

    def frame(self, window):
        """The whole window with its frame: x, y, width, height."""
        x, y, w, h = self.geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def work_area(self):
        out = self.xprop("-root", "_NET_WORKAREA", check_rc=False)
        match = re.search(r"= (\d+), (\d+), (\d+), (\d+)", out)
        return tuple(int(v) for v in match.groups()) if match else (0, 0, self.width, self.height)

    def allowed_actions(self, window):
        out = self.xprop("-id", str(window), "_NET_WM_ALLOWED_ACTIONS")
        return set(re.findall(r"_NET_WM_ACTION_(\w+)", out))

    def wm_state(self, window):
        out = self.xprop("-id", str(window), "WM_STATE", check_rc=False)
        match = re.search(r"window state: (\w+)", out)
        return match.group(1) if match else None

    def save_screenshot(self, name, rect=None):
        """Keeps a picture of the screen (or of rect) in the shots folder, when there is one."""
        if not self.shots:
            return
        os.makedirs(self.shots, exist_ok=True)
        command = ["import", "-window", "root"]
        if rect:
            command += ["-crop", "%dx%d+%d+%d" % (rect[2], rect[3], rect[0], rect[1]), "+repage"]
        run(*command, os.path.join(self.shots, name + ".png"), env=self.env)

    def screenshot(self, window=None):
        """The whole screen: 8-bit RGB, row by row. XWayland keeps no picture of its root window,
        as the compositor draws each window itself: there the screen shows window alone, at its
        place, and black around it."""
        if self.wm == "mutter-wayland" and window:
            return self.window_on_black(window)
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env,
                             capture_output=True, check=True).stdout
        check(len(raw) == self.width * self.height * 3, "unexpected screenshot size")
        return raw

    def window_on_black(self, window):
        x, y, w, h = self.geometry(window)
        raw = subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"], env=self.env,
                             capture_output=True, check=True).stdout
        check(len(raw) == w * h * 3, "unexpected screenshot size of window %d" % window)
        shot = bytearray(self.width * self.height * 3)
        left, right = max(x, 0), min(x + w, self.width)
        for row in range(max(y, 0), min(y + h, self.height)):
            source = ((row - y) * w + (left - x)) * 3
            shot[(row * self.width + left) * 3:(row * self.width + right) * 3] = \
                raw[source:source + (right - left) * 3]
        return bytes(shot)

    def pixel(self, shot, x, y):
        """The (r, g, b) at x, y of a screenshot of this desktop."""
        i = (y * self.width + x) * 3
        return tuple(shot[i:i + 3])

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        if self.wm == "weston":
            # weston draws the pointer into the screen: out of the way of the tiles.
            self.xdotool("mousemove", str(WESTON_W - 3), str(WESTON_H - 3))

    def key(self, window, *keys):
        """Gives window the keyboard focus and types keys (xdotool's names)."""
        self.xdotool("windowfocus", "--sync", str(window))
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, window, text):
        self.xdotool("windowfocus", "--sync", str(window))
        self.xdotool("type", "--delay", "50", text)


# Orca's speech, as its debug log writes it.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(\{.*\})?$", re.M)


class Orca:
    """Orca 43 run headless in a home of its own; what it says is read from its debug log."""

    def __init__(self, desktop):
        self.root = tempfile.mkdtemp(prefix="tavilo-orca-")
        self.process = None
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "runtime")
        speechd = os.path.join(home, ".config", "speech-dispatcher")
        prefs = os.path.join(home, "orca")
        for folder in (speechd, prefs):
            os.makedirs(folder)
        os.makedirs(runtime, mode=0o700)
        # Without a sound device that takes the speech, Orca waits for it for ever. Debian's
        # espeak-ng speaks through speech-dispatcher's generic module, into nothing.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\n")
        with open(os.path.join(speechd, "espeak-ng-silent.conf"), "w") as f:
            f.write('GenericExecuteSynth "printf %s \\\'$DATA\\\' | espeak-ng -q --stdin -w /dev/null"\n'
                    'GenericCmdDependency "espeak-ng"\n'
                    'GenericLanguage "en" "en-us" "utf-8"\n'
                    'AddVoice "en" "MALE1" "en-us"\n')
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\n'
                    'AddModule "espeak-ng" "sd_generic" "%s"\n'
                    'DefaultModule espeak-ng\n' % os.path.join(speechd, "espeak-ng-silent.conf"))
        # Orca's own launcher, but writing its log line by line, under a name of its own: the
        # launcher refuses to start beside another Orca of the same user, which another session
        # on this machine may be running.
        with open("/usr/bin/orca", encoding="utf-8") as f:
            launcher = f.read()
        for old, new in (("open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)"),
                         ("setProcessName('orca')", "setProcessName('tavilo-orca')"),
                         ("    if otherOrcas():", "    if False:")):
            if old not in launcher:
                self.close()
                raise Failure("Orca's launcher has changed: %r is gone" % old)
            launcher = launcher.replace(old, new)
        script = os.path.join(self.root, "orca")
        with open(script, "w", encoding="utf-8") as f:
            f.write(launcher)
        self.log = os.path.join(self.root, "orca.log")
        env = dict(desktop.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_RUNTIME_DIR=runtime)
        self.process = subprocess.Popen(["/usr/bin/python3", script, "-u", prefs, "--debug-file",
                                         self.log], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        self.heard = 0  # how much of what was said the player has taken in
        try:
            # Orca speaks before it listens to the desktop: the game starts once it does.
            wait_for("Orca to start", lambda: "Screen reader on." in self.said()
                     and "ORCA: Startup complete notification made" in self.log_text(), timeout=30)
        except BaseException:
            self.close()
            raise

    def log_text(self):
        if not os.path.exists(self.log):
            return ""
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return f.read()

    def said(self):
        """Everything Orca has said, one utterance a line."""
        return [m.group(1) for m in SPEECH.finditer(self.log_text())]

    def hear(self, pattern, what, timeout=10):
        """Waits until Orca says something matching pattern after what was heard last, and
        returns its match; everything said up to it counts as heard."""
        regex = re.compile(pattern)

        def probe():
            said = self.said()
            for i in range(self.heard, len(said)):
                match = regex.search(said[i])
                if match:
                    return i, match
            return None
        try:
            index, match = wait_for(what, probe, timeout=timeout)
        except Failure:
            raise Failure("Orca did not say %s; it said %r" % (what, self.said()[self.heard:]))
        self.heard = index + 1
        return match

    def since(self, start):
        return self.said()[start:]

    def close(self):
        # Orca ignores SIGTERM.
        end(self.process, group=True, signal_number=signal.SIGKILL)
        if os.environ.get("TAVILO_ORCA_KEEP_LOG"):
            print("Orca's log:", self.log)
        else:
            shutil.rmtree(self.root, ignore_errors=True)


class AccessibleTree:
    """The game's accessible tree, read through AT-SPI as a screen reader reads it (pyatspi of
    Debian's own Python)."""

    def __init__(self):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        self.app = None

    def listen(self, *kinds):
        """Records the events of those kinds from now on: (type, detail1, role, name)."""
        for kind in kinds:
            self.pyatspi.Registry.registerEventListener(self._record, kind)

    def _record(self, event):
        try:
            name = event.source.name
            role = event.source.getRoleName()
        except Exception:  # the object may be gone already
            name, role = None, None
        self.events.append((event.type, event.detail1, role, name))

    def pump(self):
        while self.context.iteration(False):
            pass

    def apps(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        found = []
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Tavilo":
                found.append(app)
        return found

    def find_app(self):
        self.app = wait_for("the game on the accessibility bus", lambda: next(iter(self.apps()), None),
                            timeout=20)
        return self.app

    def walk(self, root=None):
        """Every object under root, depth first."""
        root = root or self.app
        found = []

        def visit(obj):
            found.append(obj)
            for i in range(obj.childCount):
                child = obj.getChildAtIndex(i)
                if child is not None:
                    visit(child)
        visit(root)
        return found

    def window(self, name):
        for i in range(self.app.childCount):
            window = self.app.getChildAtIndex(i)
            if window.name == name:
                return window
        return None

    def tiles(self):
        """The board's tiles by cell, from their names."""
        tiles = {}
        for obj in self.walk(self.window("Tavilo: Animals")):
            match = re.match(r"Tile (\d+), ", obj.name or "")
            if match and obj.getRoleName() == "push button":
                tiles[int(match.group(1))] = obj
        return tiles

    def focused(self, obj):
        return obj.getState().contains(self.pyatspi.STATE_FOCUSED)

    def shows(self, text):
        """Whether any running game shows text anywhere, as AT-SPI reads its windows now."""
        for app in self.apps():
            stack = [app]
            while stack:
                obj = stack.pop()
                if obj is None:
                    continue
                if obj.name == text:
                    return True
                stack.extend(obj.getChildAtIndex(k) for k in range(obj.childCount))
        return False


class Tavilo:
    """One run of the program on a private desktop: the desktop, a copy of the program in a fresh
    folder with its own working directory, and the player's hands and eyes.

    exe is the program to copy; its "Gfx" holds a test set for each name in sets, made by the
    drawsets tool (one flat colour per face, told apart on screen by colour), or a copy of the
    folder gfx, or the one real set pictures (whose faces are told apart by what they show).
    Without exe nothing is copied and start() is given the command (an installed game).
    wm and size choose the desktop (see WINDOW_MANAGERS); accessibility_bus starts the desktop's
    accessibility bus, accessible also makes the game publish its accessible tree, and orca
    starts Orca as well. Both need a session bus of the run's own (see main)."""

    def __init__(self, exe=None, drawsets=None, wm="none", size=(SCREEN_W, SCREEN_H),
                 sets=("Animals",), gfx=None, pictures=None, accessibility_bus=False,
                 accessible=False, orca=False, shots=None):
        self.exe = exe
        self.drawsets = drawsets
        self.wm = wm
        self.size = size
        self.sets = sets
        self.source_gfx = gfx
        self.pictures = pictures
        self.accessible = accessible or orca
        self.accessibility_bus = accessibility_bus or self.accessible
        self.with_orca = orca
        self.shots = shots
        # Variables the program and the tools run with, over the desktop's.
        self.env = {}
        self.logs = ErrorLogs()
        self.bus = self.desktop = self.orca = self.process = self.window = None
        self.root = None
        self.colours = {}
        self.scale = 1
        # A right-to-left language (Arabic, Hebrew) mirrors the board: tile 1 at the top right.
        self.right_to_left = False

    def __enter__(self):
        try:
            if self.accessibility_bus:
                self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.desktop = Desktop(self.wm, self.size, self.shots)
            if self.with_orca:
                self.orca = Orca(self.desktop)
            self.lay_out()
        except BaseException as failure:
            self.__exit__(type(failure), failure, failure.__traceback__)
            raise
        return self

    def __exit__(self, kind, failure, traceback):
        try:
            if failure is not None and not isinstance(failure, KeyboardInterrupt):
                self.logs.print_tails()
        finally:
            if self.process:
                end(self.process, signal_number=signal.SIGKILL)
            if self.orca:
                self.orca.close()
            if self.desktop:
                self.desktop.close()
            if self.bus:
                end(self.bus)
            if self.root:
                shutil.rmtree(self.root, ignore_errors=True)
            self.logs.remove()
        return False

    def lay_out(self):
        """The fresh folder: bin with the program and its Gfx, work to start it in."""
        self.root = tempfile.mkdtemp(prefix="tavilo-e2e-")
        self.config_home = os.path.join(self.root, "config")
        self.bin = os.path.join(self.root, "bin")
        self.work = os.path.join(self.root, "work")
        os.makedirs(self.work)
        if not self.exe:
            return
        os.makedirs(self.bin)
        shutil.copy2(self.exe, self.bin)
        if self.source_gfx:
            shutil.copytree(self.source_gfx, os.path.join(self.bin, "Gfx"))
            self.colours = None
            return
        os.makedirs(os.path.join(self.bin, "Gfx"))
        sets = self.sets
        if self.pictures:
            # A real picture set: faces are told apart by what they show, the back being 0.
            shutil.copytree(self.pictures, self.gfx(sets[0]))
            self.colours = None
            self.looks = {}
            sets = ()
        for name in sets:
            out = run(self.drawsets, "--test-set", self.gfx(name))
            for line in out.splitlines():
                parts = line.split()
                if len(parts) == 4:
                    key = 0 if parts[0] == "Space" else int(parts[0])
                    self.colours[key] = tuple(int(p) for p in parts[1:])
        check(self.colours is None or len(self.colours) == 19, "the test set's colour table is incomplete")

    def gfx(self, *parts):
        return os.path.join(self.bin, "Gfx", *parts)

    def write_face_names(self, set_name="Animals"):
        """Names the test set's faces as FACE_NAMES does, in its names file."""
        with open(self.gfx(set_name, "names.txt"), "w", encoding="utf-8") as f:
            for face, name in FACE_NAMES.items():
                f.write("%d=%s\n" % (face, name))

    def tool(self, *command):
        """Runs a tool on the desktop with the program's variables; returns its output."""
        return run(*command, env=dict(self.desktop.env, **self.env))

    # The program.

    def start(self, locale=None, env=None, command=None, cwd=None, scale=None):
        """Starts the program (command, by default the copy in the fresh folder) in cwd (by
        default the fresh working folder). locale, a dict such as {"LANG": "de_DE.UTF-8"},
        chooses its language and code page, which are otherwise English and the C locale's,
        whatever the tester's own; env sets further variables, None removing one; scale is the
        screen's scale factor."""
        environment = self.desktop.program_env()
        environment.update(self.env)
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"):
            environment.pop(variable, None)
        environment["LANG"] = "C.UTF-8"
        environment.update(locale or {})
        if self.accessible:
            environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        environment["XDG_RUNTIME_DIR"] = runtime
        # The run's own settings (the players chosen), never the tester's, unless the run asks.
        environment["XDG_CONFIG_HOME"] = self.env.get("XDG_CONFIG_HOME", self.config_home)
        self.scale = scale or 1
        if scale:
            environment["QT_SCALE_FACTOR"] = str(scale)
        for variable, value in (env or {}).items():
            if value is None:
                environment.pop(variable, None)
            else:
                environment[variable] = value
        command = command or [os.path.join(self.bin, "tavilo")]
        label = " ".join(command) + (" at %d %%" % (scale * 100) if scale else "")
        self.window = None
        self.process = self.logs.start(label, command, cwd=cwd or self.work, env=environment)
        return self.process

    def error_output(self):
        """What the program has written to its error output so far."""
        with open(self.process.error_log, encoding="utf-8", errors="replace") as f:
            return f.read()

    def windows_of_process(self, name_regex):
        """The program's visible windows whose names match name_regex; fails once it has ended."""
        return self.desktop.windows_of(self.process, name_regex)

    def wait_window(self, what, name_regex, timeout=10):
        """The first of the program's windows named so, once there is one."""
        return wait_for(what, lambda: self.windows_of_process(name_regex), timeout=timeout)[0]

    def wait_other_window(self, what, window=None, timeout=10):
        """A window of the program with an empty title other than window (by default the main
        window): the congratulation, the leaders window or a menu."""
        window = window or self.window
        return wait_for(what, lambda: [w for w in self.windows_of_process(r"^$") if w != window],
                        timeout=timeout)[0]

    def wait_main_window(self, title="Tavilo: Animals", timeout=10):
        """The main window, once it shows; the board's place is taken from it."""
        self.window = self.wait_window("the main window", "^" + re.escape(title) + "$", timeout)
        x, y, w, h = self.desktop.geometry(self.window)
        self.origin = (x, y + h - CLIENT_HEIGHT_BELOW_MENU * self.scale)
        return self.window

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")

    def leads(self):
        """The bytes of "Leads.dat" in the working folder."""
        with open(os.path.join(self.work, "Leads.dat"), "rb") as f:
            return f.read()

    # The player's hands.

    def key(self, window, *keys):
        """Gives window the keyboard focus and types keys (xdotool's names)."""
        self.desktop.key(window, *keys)

    def type(self, window, text):
        self.desktop.type(window, text)

    def click(self, x, y):
        self.desktop.click(x, y)

    def click_cell(self, cell):
        self.desktop.click(*self.cell_centre(cell))

    def xdotool(self, *args, check_rc=True):
        return self.desktop.xdotool(*args, check_rc=check_rc)

    # The player's eyes.

    def screenshot(self):
        return self.desktop.screenshot(self.window)

    def pixel(self, shot, x, y):
        return self.desktop.pixel(shot, x, y)

    def window_name(self, window):
        return self.desktop.window_name(window)

    def net_wm_name(self, window):
        return self.desktop.net_wm_name(window)

    def geometry(self, window):
        return self.desktop.geometry(window)

    def frame(self, window):
        return self.desktop.frame(window)

    def save_screenshot(self, name, rect=None):
        self.desktop.save_screenshot(name, rect)

    # The board.

    def board_x(self, x, width=1):
        """The board's x of something width wide that stands at x on a left-to-right board."""
        return BOARD_WIDTH - x - width if self.right_to_left else x

    def picture_corner(self, cell):
        """The screen position of the top left corner of a tile's picture."""
        row, column = divmod(cell - 1, 6)
        x = self.board_x(BOARD_LEFT + PITCH * column + PICTURE_INSET, PICTURE_SIZE)
        return (self.origin[0] + x * self.scale,
                self.origin[1] + (BOARD_TOP + PITCH * row + PICTURE_INSET) * self.scale)

    def cell_centre(self, cell):
        row, column = divmod(cell - 1, 6)
        return (self.origin[0] + self.board_x(BOARD_LEFT + PITCH * column + 35) * self.scale,
                self.origin[1] + (BOARD_TOP + PITCH * row + 35) * self.scale)

    def shown(self, shot, cell):
        """What a tile shows: 0 for the back, a face number, or None (no picture of the set)."""
        if self.colours is None:
            x, y = self.cell_centre(cell)
            look = tuple(self.pixel(shot, x + dx, y + dy) for dx in (-20, -7, 7, 20) for dy in (-20, -7, 7, 20))
            return self.looks.setdefault(look, len(self.looks))
        colour = self.pixel(shot, *self.cell_centre(cell))
        for key, expected in self.colours.items():
            if all(abs(a - b) <= 24 for a, b in zip(colour, expected)):
                return key
        return None

    def board(self, covered_by=None):
        """What every tile shows; tiles hidden under the window covered_by read as None."""
        shot = self.screenshot()
        cover = self.frame(covered_by) if covered_by else None

        def hidden(cell):
            x, y = self.cell_centre(cell)
            return cover and cover[0] <= x < cover[0] + cover[2] and cover[1] <= y < cover[1] + cover[3]
        return [None if hidden(cell) else self.shown(shot, cell) for cell in range(1, 37)]

    def learn_and_play(self, pairs=18, turn_first=None, turn_second=None, timeout=5):
        """Plays a game by memory, as a careful player would, until that many pairs are up;
        returns the number of mismatches. turn_first and turn_second turn a pair's first and
        second tile (a click on it when not given); a tile must show what is awaited of it
        within timeout seconds."""
        turn_first = turn_first or self.click_cell
        turn_second = turn_second or self.click_cell
        known = {}
        matched = set()
        mismatches = 0

        def shown(cell):
            return self.shown(self.screenshot(), cell)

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
                # The congratulation may cover the middle of the board as soon as the last pair
                # is up; the caller looks for that box instead.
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

    def find_two_that_differ(self, window, turn=None, after_first=None):
        """Turns up tiles 1 and 2 (by turn, a click when not given), dealing again while they
        are a pair, and returns once two different faces have turned back: tiles 1 and 2 are
        then known to differ. after_first, when given, runs once tile 1 shows its face."""
        turn = turn or self.click_cell
        while True:
            turn(1)
            face1 = wait_for("tile 1 to turn up", lambda: self.shown(self.screenshot(), 1) or None)
            if after_first:
                after_first()
            turn(2)
            face2 = wait_for("tile 2 to turn up", lambda: self.shown(self.screenshot(), 2) or None)
            if face2 != face1:
                break
            self.key(window, "F2")  # tiles 1 and 2 are a pair: deal again and retry
            wait_for("a new deal", lambda: self.board() == [0] * 36)
        wait_for("tiles to turn back", lambda: self.board() == [0] * 36)


# Running a driver.

def scenarios_of(names):
    """The scenario_ functions among names (a driver's globals()), by the name a run gives them."""
    return {name[len("scenario_"):]: f for name, f in names.items() if name.startswith("scenario_")}


def arguments(scenarios):
    """The command line every driver takes: the scenario, the program and the test sets' maker."""
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(scenarios))
    parser.add_argument("--exe", required=True)
    parser.add_argument("--drawsets", required=True)
    return parser


def report(label, body, stream=None):
    """Runs body() and says PASS or FAIL with label; returns the exit code."""
    try:
        body()
    except Failure as failure:
        print("FAIL: %s: %s" % (label, failure), file=stream or sys.stdout, flush=True)
        return 1
    print("PASS: %s" % label, flush=True)
    return 0


def in_own_session_bus(driver):
    """Starts the driver (its file) again inside a session bus of its own and returns its exit
    code, unless it runs in one already (then None): a screen reader's run neither needs nor
    disturbs the desktop's bus."""
    if os.environ.get("TAVILO_ATSPI_SESSION") == "1":
        return None
    env = dict(os.environ, TAVILO_ATSPI_SESSION="1")
    return subprocess.call(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(driver)]
                           + sys.argv[1:], env=env)


def main(scenarios, label, parser=None, own_session_bus=None):
    """Runs the scenario the command line names (scenario(args)) and says PASS or FAIL with
    label(args); returns the exit code. parser defaults to arguments(scenarios); own_session_bus,
    the driver's file, runs it in a session bus of its own (see in_own_session_bus)."""
    args = (parser or arguments(scenarios)).parse_args()
    if own_session_bus:
        code = in_own_session_bus(own_session_bus)
        if code is not None:
            return code
    return report(label(args), lambda: scenarios[args.scenario](args))
