#!/usr/bin/python3
"""The real program as a screen reader sees it: through AT-SPI, under Xvfb.

Runs inside its own D-Bus session (it starts itself again under dbus-run-session when needed),
starts the accessibility bus, and the game with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, then reads
the game's tree with pyatspi, as Orca does, while xdotool plays. Needs Debian's at-spi2-core,
python3-pyatspi (for /usr/bin/python3) and dbus.

Usage: tavilo_atspi_e2e.py SCENARIO --exe build/tavilo --makesets build/tools/makesets/makesets
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tavilo_e2e as e2e  # noqa: E402
from tavilo_e2e import check, wait_for  # noqa: E402

# What the test set's faces are called: its names file is written by the test.
FACE_NAMES = {face: "colour %d" % face for face in range(1, 19)}


class Reader:
    """The game's accessible tree, read through AT-SPI as a screen reader reads it."""

    def __init__(self):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        self.app = None

    def listen(self, *kinds):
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

    def find_app(self):
        def probe():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "Tavilo":
                    return app
            return None
        self.app = wait_for("the game on the accessibility bus", probe, timeout=20)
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


def start(args, display, reader_kinds=()):
    game = e2e.Tavilo(args, display)
    with open(game.gfx("Animals", "names.txt"), "w", encoding="utf-8") as f:
        for face, name in FACE_NAMES.items():
            f.write("%d=%s\n" % (face, name))
    display.env = dict(display.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    reader = Reader()
    reader.listen(*reader_kinds)
    game.start()
    window = game.wait_main_window()
    reader.find_app()
    return game, window, reader


def face_of(name):
    match = re.match(r"Tile \d+, (colour \d+)", name)
    return match.group(1) if match else None


def scenario_tree(args, display):
    """Every tile named by number and state, the score, and no nameless filler anywhere."""
    game, window, reader = start(args, display)
    try:
        tiles = wait_for("36 named tiles", lambda: (lambda t: t if len(t) == 36 else None)(reader.tiles()))
        for cell, tile in tiles.items():
            check(tile.name == "Tile %d, face down" % cell, "tile %d reads %r" % (cell, tile.name))
            check(tile.childCount == 0, "tile %d has children" % cell)
        labels = [o.name for o in reader.walk() if o.getRoleName() == "label"]
        check("Points 0" in labels, "no score label reads Points 0: %r" % labels)
        # The score's caption would read it twice ("Points Points 0").
        check("Points" not in labels, "a label reads Points alone: %r" % labels)
        nameless = ["%s under %s" % (o.getRoleName(), o.parent.name) for o in reader.walk()
                    if o.getRoleName() == "filler" and not o.name]
        check(not nameless, "nameless fillers: %r" % nameless)
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def scenario_turn(args, display):
    """A turn followed through the tree: names change with the faces, and the reader is told."""
    game, window, reader = start(args, display, ("object:property-change:accessible-name",
                                                 "object:state-changed:focused",
                                                 "object:state-changed:showing"))
    try:
        tiles = wait_for("36 named tiles", lambda: (lambda t: t if len(t) == 36 else None)(reader.tiles()))
        # The keyboard's frame is the screen reader's focus.
        display.key(window, "Right")
        wait_for("tile 1 to take the focus", lambda: reader.focused(tiles[1]))
        display.key(window, "space")
        first = wait_for("tile 1 to name its face", lambda: face_of(tiles[1].name))
        # The reader hears the face as the screen shows it.
        wait_for("tile 1 to show its face", lambda: game.shown(display.screenshot(), 1) not in (0, None))
        reader.pump()
        told = [ev for ev in reader.events if ev[0] == "object:property-change:accessible-name"
                and ev[3] and ev[3].startswith("Tile 1, ")]
        check(told, "the reader was not told of tile 1's new name")
        check(any(ev[0] == "object:state-changed:focused" and ev[1] == 1 and ev[3] and
                  ev[3].startswith("Tile 1,") for ev in reader.events), "no focus event for tile 1")

        # The second tile by mouse; its name says matched, or both turn face down again.
        game.click_cell(2)
        wait_for("the turn to end", lambda: tiles[2].name.endswith(", matched") or
                 (tiles[1].name == "Tile 1, face down" and tiles[2].name == "Tile 2, face down"))
        score = [o.name for o in reader.walk() if (o.name or "").startswith("Points ")]
        if tiles[2].name.endswith(", matched"):
            check(tiles[1].name == "Tile 1, %s, matched" % first, "tile 1 reads %r" % tiles[1].name)
            check(score == ["Points 100"], "the score reads %r" % score)
        else:
            check(score == ["Points -10"], "the score reads %r" % score)
            # The second face showed only during the pause, when the program answers no one:
            # the notification keeps it for the reader.
            reader.pump()
            said = [ev[3] for ev in reader.events if ev[0] == "object:state-changed:showing"
                    and ev[1] == 1 and ev[2] == "notification"]
            check(said and re.match(r"Tile 2, colour \d+, no match\. Points -10$", said[-1] or ""),
                  "the mismatch was announced as %r" % said)
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def scenario_windows(args, display):
    """The hint announced; the leaders window as a table; the options slider in milliseconds."""
    game, window, reader = start(args, display, ("object:state-changed:showing",))
    try:
        display.key(window, "F4")
        def announced():
            reader.pump()
            return [ev for ev in reader.events if ev[0] == "object:state-changed:showing"
                    and ev[1] == 1 and ev[2] == "notification"]
        shown = wait_for("the hint's announcement", announced)
        check(re.match(r"Hint: tiles 1 and \d+$", shown[0][3] or ""), "the hint said %r" % shown[0][3])

        display.key(window, "F3")
        leaders = wait_for("the leaders window", lambda: reader.window("Leaders"))
        table = wait_for("the table", lambda: next((o for o in reader.walk(leaders)
                                                    if o.getRoleName() == "table"), None))
        cells = table.queryTable()
        check((cells.nRows, cells.nColumns) == (10, 3), "the table is %dx%d" % (cells.nRows, cells.nColumns))
        check([cells.getColumnDescription(c) for c in range(3)] == ["Rank", "Name", "Points"],
              "the columns are not rank, name, points")
        rows = [[cells.getAccessibleAt(r, c).name for c in range(3)] for r in range(10)]
        check(rows == [[str(r + 1), "none", "0"] for r in range(10)], "the rows read %r" % rows)
        buttons = sorted(o.name for o in reader.walk(leaders) if o.getRoleName() == "push button")
        check(buttons == ["Clear", "OK"], "the leaders window's buttons are %r" % buttons)
        leaders_window = wait_for("the leaders window on screen",
                                  lambda: [w for w in game.windows_of_process(r"^$") if w != window])[0]
        display.key(leaders_window, "Return")
        wait_for("the leaders window to close", lambda: reader.window("Leaders") is None or
                 not reader.window("Leaders").getState().contains(reader.pyatspi.STATE_SHOWING))

        display.key(window, "alt+o")
        options = wait_for("the options window", lambda: reader.window("Options"))
        slider = wait_for("the slider", lambda: next((o for o in reader.walk(options)
                                                      if o.getRoleName() == "slider"), None))
        check(slider.name == "Delay in milliseconds", "the slider reads %r" % slider.name)
        check(slider.queryValue().currentValue == 500.0, "the slider's value is not 500")
        combo = next(o for o in reader.walk(options) if o.getRoleName() == "combo box")
        check(combo.name == "Animals", "the list reads %r" % combo.name)
        ok = [o.name for o in reader.walk(options) if o.getRoleName() == "push button"]
        check(ok == ["OK"], "the options window's buttons are %r" % ok)
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


SCENARIOS = e2e.scenarios_of(globals())


def main():
    args = e2e.driver_arguments(SCENARIOS).parse_args()
    return e2e.run_on_accessibility_bus(__file__, SCENARIOS, args, lambda: e2e.Display(), "atspi %s" % args.scenario)


if __name__ == "__main__":
    sys.exit(main())
