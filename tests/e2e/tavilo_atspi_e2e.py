#!/usr/bin/python3
"""The real program as a screen reader sees it: through AT-SPI, under Xvfb.

Runs inside its own D-Bus session (it starts itself again under dbus-run-session when needed),
starts the accessibility bus, and the game with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, then reads
the game's tree with pyatspi, as Orca does, while xdotool plays. Needs Debian's at-spi2-core,
python3-pyatspi (for /usr/bin/python3) and dbus.

Usage: tavilo_atspi_e2e.py SCENARIO --exe build/tavilo --drawsets build/tools/bundledsets/drawsets
"""

import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tavilo_driver  # noqa: E402
from tavilo_driver import AccessibleTree, Tavilo, check, wait_for, write_bmp  # noqa: E402


def start(game, events=()):
    """Starts the game with its faces named and a reader of its tree listening to those events
    from before the game starts; returns the main window and the reader."""
    game.write_face_names()
    reader = AccessibleTree()
    reader.listen(*events)
    game.start()
    window = game.wait_main_window()
    reader.find_app()
    return window, reader


def face_of(name):
    match = re.match(r"Tile \d+, (colour \d+)", name)
    return match.group(1) if match else None


def scenario_tree(args):
    """Every tile named by number and state, the score, and no nameless filler anywhere."""
    with Tavilo(args.exe, drawsets=args.drawsets, accessible=True) as game:
        window, reader = start(game)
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
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_turn(args):
    """A turn followed through the tree: names change with the faces, and the reader is told."""
    with Tavilo(args.exe, drawsets=args.drawsets, accessible=True) as game:
        window, reader = start(game, ("object:property-change:accessible-name",
                                      "object:state-changed:focused",
                                      "object:state-changed:showing"))
        tiles = wait_for("36 named tiles", lambda: (lambda t: t if len(t) == 36 else None)(reader.tiles()))
        # The keyboard's frame is the screen reader's focus.
        game.key(window, "Right")
        wait_for("tile 1 to take the focus", lambda: reader.focused(tiles[1]))
        game.key(window, "space")
        first = wait_for("tile 1 to name its face", lambda: face_of(tiles[1].name))
        # The reader hears the face as the screen shows it.
        wait_for("tile 1 to show its face", lambda: game.shown(game.screenshot(), 1) not in (0, None))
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
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_windows(args):
    """The hint announced; the leaders window as a table; the options slider in milliseconds."""
    with Tavilo(args.exe, drawsets=args.drawsets, accessible=True) as game:
        window, reader = start(game, ("object:state-changed:showing",))
        game.key(window, "F4")
        def announced():
            reader.pump()
            return [ev for ev in reader.events if ev[0] == "object:state-changed:showing"
                    and ev[1] == 1 and ev[2] == "notification"]
        shown = wait_for("the hint's announcement", announced)
        check(re.match(r"Hint: tiles 1 and \d+$", shown[0][3] or ""), "the hint said %r" % shown[0][3])

        game.key(window, "F3")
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
        leaders_window = game.wait_other_window("the leaders window on screen")
        game.key(leaders_window, "Return")
        wait_for("the leaders window to close", lambda: reader.window("Leaders") is None or
                 not reader.window("Leaders").getState().contains(reader.pyatspi.STATE_SHOWING))

        game.key(window, "alt+o")
        options = wait_for("the options window", lambda: reader.window("Options"))
        slider = wait_for("the slider", lambda: next((o for o in reader.walk(options)
                                                      if o.getRoleName() == "slider"), None))
        check(slider.name == "Delay in milliseconds", "the slider reads %r" % slider.name)
        check(slider.queryValue().currentValue == 500.0, "the slider's value is not 500")
        combo = next(o for o in reader.walk(options) if o.getRoleName() == "combo box")
        check(combo.name == "Animals", "the list reads %r" % combo.name)
        ok = [o.name for o in reader.walk(options) if o.getRoleName() == "push button"]
        check(ok == ["OK"], "the options window's buttons are %r" % ok)
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def play_pictures_and_words(game, reader):
    """Plays a whole game of pictures and words by mouse, as a player who reads: a picture is
    told by its colour on screen, a word card by its look, which is a word the player learns to
    read from the tile's name whenever it is the first of a turn (the program does not answer
    while a mismatch is on show) or from the picture it pairs with. Returns the cells that
    showed words."""
    tiles = wait_for("36 named tiles", lambda: (lambda t: t if len(t) == 36 else None)(reader.tiles()))
    known = {}  # cell: face, or the look of a word card not read yet
    looks = {}  # the look of a word card: its face
    matched = set()
    words = set()

    def look_of(shot, cell):
        """The card's middle, where its word is; None when the tile shows no light card."""
        x, y = game.cell_centre(cell)
        if not all(v >= 200 for v in game.pixel(shot, x - 22, y - 22)):
            return None
        return tuple(game.pixel(shot, x + dx, y + dy) for dx in range(-24, 25, 3) for dy in range(-8, 9, 4))

    def turn(cell, first):
        game.click_cell(cell)

        def seen():
            shot = game.screenshot()
            colour = game.shown(shot, cell)
            if colour not in (0, None):
                return colour
            look = look_of(shot, cell)
            if look is None:
                return None
            words.add(cell)
            if look not in looks and first:
                match = re.match(r"Tile %d, the word colour (\d+)" % cell, tiles[cell].name or "")
                check(match, "tile %d shows a card but reads %r" % (cell, tiles[cell].name))
                looks[look] = int(match.group(1))
            return looks.get(look, look)
        face = wait_for("tile %d to turn up" % cell, seen)
        known[cell] = face
        return face

    while len(matched) < 36:
        open_cells = [c for c in range(1, 37) if c not in matched]
        unread = [c for c in open_cells if isinstance(known.get(c), tuple)]
        first = next((c for c in open_cells if c not in known), (unread or open_cells)[0])
        face = turn(first, True)
        others = [c for c in open_cells if c != first]
        partner = next((c for c in others if known.get(c) == face), None)
        second = partner or next((c for c in others if c not in known),
                                 next((c for c in others if isinstance(known.get(c), tuple)), others[0]))
        if len(words) == 3:
            game.save_screenshot("pictures-and-words")
        seen = turn(second, False)
        if len(matched) == 34:
            matched.update((first, second))
            break
        # A pair stays up; a mismatch turns back after its pause.
        time.sleep(1.5)
        if game.shown(game.screenshot(), first) == 0:
            continue
        matched.update((first, second))
        if seen != face:
            looks[seen] = face
            known[second] = face
    return words


def scenario_words(args):
    """A whole game of pictures and words under GNOME's mutter, turned on from the Game menu:
    one tile of each pair is a light card with its face's name, the other its picture, and the
    pairs are found by reading the words."""
    with Tavilo(args.exe, drawsets=args.drawsets, wm=os.environ.get("TAVILO_WM", "mutter"),
                accessible=True) as game:
        window, reader = start(game)
        game.key(window, "alt+g")
        menu = wait_for("the Game menu", lambda: [w for w in game.windows_of_process("") if w != window])[0]
        game.key(menu, "i")
        settings = os.path.join(game.config_home, "tavilo", "tavilo.conf")
        wait_for("pictures and words to be kept",
                 lambda: os.path.exists(settings) and "picturesAndWords=true" in open(settings).read())
        wait_for("the menu to close", lambda: menu not in game.windows_of_process(""))
        play_pictures_and_words(game, reader)
        # Every tile is up now: one of each pair shows its word. Counted from the tiles' names,
        # not from what a screenshot caught while a tile was being painted.
        words = [t for t in reader.tiles().values() if re.match(r"Tile \d+, the word ", t.name or "")]
        check(len(words) == 18, "%d tiles show words, not 18" % len(words))
        box = game.wait_other_window("the congratulation")
        game.key(box, "Return")
        game.wait_window("the name entry", r"^Input your name$")


def scenario_picturesets(args):
    """The window of picture sets as a screen reader walks it: the list of the player's sets, its
    named buttons, and the progress bar telling each step of a new set as its value."""
    with Tavilo(args.exe, drawsets=args.drawsets, accessible=True) as game:
        data = os.path.join(game.root, "data")
        game.env["XDG_DATA_HOME"] = data
        shutil.copytree(game.gfx("Animals"), os.path.join(data, "tavilo", "Gfx", "Family"))
        photos = os.path.join(game.root, "Photos")
        os.makedirs(photos)
        for n in range(1, 19):
            write_bmp(os.path.join(photos, "%d.bmp" % n), (n * 13, 200 - n * 9, 90), 64)
        window, reader = start(game, ("object:property-change:accessible-value",))
        game.key(window, "alt+g", "c")
        sets = wait_for("the picture sets window", lambda: reader.window("Picture sets"))
        found = wait_for("the list of sets", lambda: next((o for o in reader.walk(sets)
                                                           if o.getRoleName() == "list"), None))
        check(found.name == "Your picture sets", "the list reads %r" % found.name)
        items = [found.getChildAtIndex(i).name for i in range(found.childCount)]
        check(items == ["Family"], "the list holds %r" % items)
        # Cancel shows only while a set is made.
        buttons = sorted(o.name for o in reader.walk(sets) if o.getRoleName() == "push button"
                         and o.getState().contains(reader.pyatspi.STATE_SHOWING))
        check(buttons == sorted(["New from a folder…", "Rename…", "Remove", "Open folder", "Close"]),
              "the buttons read %r" % buttons)

        on_screen = game.wait_window("the window on screen", r"^Picture sets$")
        game.key(on_screen, "alt+n")
        chooser = game.wait_window("the folder chooser", r"^Choose a folder of photos$")
        game.key(chooser, "ctrl+a")
        game.type(chooser, photos)
        game.key(chooser, "Return")
        game.key(game.wait_window("the name", r"^New picture set$"), "Return")
        game.key(game.wait_window("the back", r"^Back of the tiles$"), "Escape")
        game.key(game.wait_window("the partners", r"^Partner pictures$"), "Escape")
        made = os.path.join(data, "tavilo", "Gfx", "Photos", "names.txt")
        wait_for("the set to be made", lambda: os.path.isfile(made), timeout=30)

        # The bridge tells each change of the bar's value; the value itself is read from the bar.
        def told():
            reader.pump()
            return [ev for ev in reader.events if ev[0] == "object:property-change:accessible-value"
                    and ev[2] == "progress bar" and ev[3] == "Progress of the new set"]
        wait_for("the progress told photo by photo", lambda: len(told()) >= 18)
        bar = next(o for o in reader.walk(sets) if o.getRoleName() == "progress bar")
        value = bar.queryValue()
        wait_for("the bar at its end", lambda: value.currentValue == value.maximumValue == 38.0)
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


SCENARIOS = tavilo_driver.scenarios_of(globals())


if __name__ == "__main__":
    sys.exit(tavilo_driver.main(SCENARIOS, lambda args: "atspi %s" % args.scenario,
                                own_session_bus=__file__))
