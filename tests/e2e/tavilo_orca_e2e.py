#!/usr/bin/python3
"""A whole game played by ear: the real program with Debian's own screen reader, Orca.

Runs inside its own D-Bus session (it starts itself again under dbus-run-session when needed),
with the accessibility bus, IceWM on a private Xvfb, Orca with a silent sound device and a debug
log, and the game with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. The player is the driver: it presses
keys and learns the board only from what Orca says, the log's "SPEECH OUTPUT:" lines. Needs
Debian's orca, speech-dispatcher, espeak-ng, at-spi2-core, python3-pyatspi and dbus.

Usage: tavilo_orca_e2e.py SCENARIO --exe build/tavilo --makesets build/tools/makesets/makesets
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tavilo_e2e as e2e  # noqa: E402
from tavilo_e2e import Failure, check, wait_for  # noqa: E402
from tavilo_atspi_e2e import FACE_NAMES  # noqa: E402

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(\{.*\})?$", re.M)
TILE_SAID = re.compile(r"Tile (\d+), (colour \d+)")


class Orca:
    """Orca 43 run headless in a home of its own; what it says is read from its debug log."""

    def __init__(self, display):
        self.root = tempfile.mkdtemp(prefix="tavilo-orca-")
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
            check(old in launcher, "Orca's launcher has changed: %r is gone" % old)
            launcher = launcher.replace(old, new)
        script = os.path.join(self.root, "orca")
        with open(script, "w", encoding="utf-8") as f:
            f.write(launcher)
        self.log = os.path.join(self.root, "orca.log")
        env = dict(display.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_RUNTIME_DIR=runtime)
        self.process = subprocess.Popen(["/usr/bin/python3", script, "-u", prefs, "--debug-file",
                                         self.log], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        self.heard = 0  # how much of what was said the player has taken in
        try:
            wait_for("Orca to speak", lambda: "Screen reader on." in self.said(), timeout=30)
        except Failure:
            self.close()
            raise

    def said(self):
        """Everything Orca has said, one utterance a line."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [m.group(1) for m in SPEECH.finditer(f.read())]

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
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait(timeout=10)
        if os.environ.get("TAVILO_ORCA_KEEP_LOG"):
            print("Orca's log:", self.log)
        else:
            shutil.rmtree(self.root, ignore_errors=True)


def start(args, display, delay):
    orca = Orca(display)
    game = e2e.Tavilo(args, display)
    with open(game.gfx("Animals", "names.txt"), "w", encoding="utf-8") as f:
        for face, name in FACE_NAMES.items():
            f.write("%d=%s\n" % (face, name))
    display.env = dict(display.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game.start()
    window = game.wait_main_window()
    return orca, game, window


def scenario_probe(args, display):
    orca, game, window = start(args, display, 500)
    try:
        time.sleep(3)
        for keys in (["Right"], ["space"], ["Right"], ["space"], ["Right"], ["space"], ["F4"], ["F2"]):
            display.key(window, *keys)
            time.sleep(2)
        print("\n".join(orca.said()))
        display.key(window, "F10")
    finally:
        game.close()
        orca.close()


SCENARIOS = e2e.scenarios_of(globals())


def main():
    args = e2e.driver_arguments(SCENARIOS).parse_args()
    if os.environ.get("TAVILO_ATSPI_SESSION") != "1":
        # A private session bus, so the test neither needs nor disturbs the desktop's.
        env = dict(os.environ, TAVILO_ATSPI_SESSION="1")
        return subprocess.call(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(__file__)]
                               + sys.argv[1:], env=env)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        return e2e.run_scenario(SCENARIOS, args, e2e.Display("icewm"), "orca %s" % args.scenario)
    finally:
        bus.terminate()
        bus.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
