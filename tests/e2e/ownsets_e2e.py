#!/usr/bin/env python3
"""End to end: a player turns a folder of photos into a set with tavilo-makeset, and the real
game, under Xvfb and driven by xdotool, lists it in Options, deals it, and keeps its own set
where the player's set bears the same name. Under GNOME's mutter, a player makes, chooses,
renames and removes a set in the game's own window of picture sets, by keys alone.

Usage: ownsets_e2e.py --exe build/tavilo --drawsets build/tools/bundledsets/drawsets
                      --makeset build/tavilo-makeset
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import tavilo_driver  # noqa: E402
from tavilo_driver import Tavilo, check, wait_for, write_bmp  # noqa: E402

# Flat photo colours, far from one another and from the test set's colours: the board is read
# back from screenshots by colour.
PHOTO_COLOURS = {n: ((n * 53) % 200 + 30, (n * 97) % 200 + 30, (n * 31) % 200 + 30) for n in range(1, 19)}
FAMILY_BACK = (250, 250, 250)
CLASH_BACK = (5, 5, 5)


def make_photos(folder, count, size=24):
    os.makedirs(folder)
    for n in range(1, count + 1):
        write_bmp(os.path.join(folder, "photo %d.bmp" % n), PHOTO_COLOURS[n], size)


def scenario_ownset(args):
    """An own set made by the tool is listed after the game's, chosen, and dealt; the game's set
    wins a name clash."""
    with Tavilo(args.exe, drawsets=args.drawsets) as game:
        data_home = os.path.join(game.root, "data")
        game.env["XDG_DATA_HOME"] = data_home
        photos = os.path.join(game.root, "Family")
        make_photos(photos, 18)
        write_bmp(os.path.join(game.root, "back.bmp"), FAMILY_BACK)
        write_bmp(os.path.join(game.root, "clash.bmp"), CLASH_BACK)
        made = game.tool(args.makeset, "--back", os.path.join(game.root, "back.bmp"), photos)
        check("Made the set \"Family\"" in made, "tavilo-makeset said: %r" % made)
        # A set of the player's named like the game's own: never listed, never dealt.
        clash = game.tool(args.makeset, "--name", "Animals", "--back", os.path.join(game.root, "clash.bmp"),
                          photos)
        check("Made the set \"Animals\"" in clash, "tavilo-makeset said: %r" % clash)
        own_sets = os.path.join(data_home, "tavilo", "Gfx")
        check(sorted(os.listdir(own_sets)) == ["Animals", "Family"],
              "own sets folder holds %r" % os.listdir(own_sets))

        test_set = dict(game.colours)
        game.start()
        window = game.wait_main_window()
        check(game.board() == [0] * 36, "start-up did not deal the Animals beside the executable")

        # The list is Animals (the game's), then Family (the player's): one step down.
        game.key(window, "alt+o")
        options = game.wait_window("the options window", r"^Options$")
        game.key(options, "Tab", "Down")
        wait_for("the caption to name the player's set",
                 lambda: game.window_name(window) == "Tavilo: Family")
        # Family is the last entry: a further step down changes nothing.
        game.key(options, "Down")
        game.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        check(game.window_name(window) == "Tavilo: Family", "another set was chosen")

        game.colours = {0: FAMILY_BACK}
        game.colours.update(PHOTO_COLOURS)
        wait_for("the player's set on the board", lambda: game.board() == [0] * 36)
        game.click_cell(1)
        face = wait_for("a photo on tile 1", lambda: game.shown(game.screenshot(), 1) or None)
        check(face in PHOTO_COLOURS, "tile 1 shows %r" % (face,))

        # Back to Animals: one step up is the game's own set, not the player's namesake.
        game.key(window, "alt+o")
        options = game.wait_window("the options window", r"^Options$")
        # The list kept the focus from the last opening.
        game.key(options, "Up")
        wait_for("the caption to name Animals", lambda: game.window_name(window) == "Tavilo: Animals")
        game.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        game.colours = dict(test_set)
        game.colours[-1] = CLASH_BACK
        wait_for("the game's Animals on the board", lambda: game.board() == [0] * 36)
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_noownfolder(args):
    """Without the player's folder the game starts and lists exactly as before."""
    with Tavilo(args.exe, drawsets=args.drawsets, sets=("Animals", "Bravo")) as game:
        game.env["XDG_DATA_HOME"] = os.path.join(game.root, "nothing", "here")
        game.start()
        window = game.wait_main_window()
        check(game.board() == [0] * 36, "start-up did not deal Animals")
        game.key(window, "alt+o")
        options = game.wait_window("the options window", r"^Options$")
        game.key(options, "Tab", "Down")
        wait_for("the caption to name Bravo", lambda: game.window_name(window) == "Tavilo: Bravo")
        game.key(options, "Down")
        game.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        check(game.window_name(window) == "Tavilo: Bravo", "a set after Bravo was listed")
        check(not os.path.exists(os.path.join(game.root, "nothing")), "the game made the own folder")
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def png(width, height, rows=None):
    """A PNG of the given size whose rows come from rows(y), as RGB bytes; without rows, a
    decompression bomb: the size declared over a few bytes of data."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + rows(y) for y in range(height)) if rows else bytes(1000)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 1)) + chunk(b"IEND", b""))


def choose_folder(game, folder):
    """Answers the folder chooser by keys: the folder's path typed into its name field."""
    chooser = game.wait_window("the folder chooser", r"^Choose a folder of photos$")
    game.key(chooser, "ctrl+a")
    game.type(chooser, folder)
    game.key(chooser, "Return")
    wait_for("the folder chooser to close",
             lambda: not game.windows_of_process(r"^Choose a folder of photos$"))


def new_set(game, sets, folder):
    """New from a folder: the folder, the name it suggests, a back drawn for the set and no
    partner pictures."""
    game.key(sets, "alt+n")
    choose_folder(game, folder)
    naming = game.wait_window("the name of the new set", r"^New picture set$")
    game.key(naming, "Return")
    question = game.wait_window("the question of the back", r"^Back of the tiles$")
    game.key(question, "Escape")
    question = game.wait_window("the question of partners", r"^Partner pictures$")
    game.key(question, "Escape")


def scenario_setswindow(args):
    """A set made in the game's window from a folder of photos (a FIFO, a link to a device and a
    decompression bomb among them), chosen in Options and dealt, renamed and removed to the
    trash; a making cancelled halfway leaves nothing. By keys alone, under mutter."""
    with Tavilo(args.exe, drawsets=args.drawsets, wm="mutter") as game:
        home = os.path.join(game.root, "home")
        game.env["HOME"] = home
        game.env.pop("XDG_DATA_HOME", None)
        share = os.path.join(home, ".local", "share")
        own = os.path.join(share, "tavilo", "Gfx")
        photos = os.path.join(home, "Pictures", "Family")
        make_photos(photos, 18)
        os.mkfifo(os.path.join(photos, "photo 03a.bmp"))
        os.symlink("/dev/zero", os.path.join(photos, "photo 05a.bmp"))
        with open(os.path.join(photos, "photo 07a.png"), "wb") as f:
            f.write(png(100000, 100000))
        large = os.path.join(home, "Pictures", "Large")
        os.makedirs(large)
        picture = png(3000, 3000, lambda y: bytes((y * 7 + x) & 0xff for x in range(9000)))
        for n in range(1, 19):
            with open(os.path.join(large, "%d.png" % n), "wb") as f:
                f.write(picture)

        game.start(env={"XDG_DATA_HOME": None})
        window = game.wait_main_window()
        game.key(window, "alt+g", "c")
        sets = game.wait_window("the picture sets window", r"^Picture sets$")

        # The FIFO, the device and the bomb are passed over, and the window answers throughout.
        new_set(game, sets, photos)
        wait_for("the set to be made", lambda: os.path.isfile(os.path.join(own, "Family", "names.txt")),
                 timeout=30)
        check(sorted(os.listdir(own)) == ["Family"], "own sets hold %r" % os.listdir(own))
        check(len(os.listdir(os.path.join(own, "Family"))) == 20, "the set is not whole")

        # Stopped halfway, by Escape on the focused Cancel: nothing is left, not even hidden.
        new_set(game, sets, large)
        game.key(sets, "Escape")
        wait_for("the window to stay open", lambda: game.windows_of_process(r"^Picture sets$"))
        check(sorted(os.listdir(own)) == ["Family"], "a stopped making left %r" % os.listdir(own))
        game.key(sets, "Escape")
        wait_for("the window to close", lambda: not game.windows_of_process(r"^Picture sets$"))
        check(sorted(os.listdir(own)) == ["Family"], "own sets hold %r" % os.listdir(own))

        # Chosen in Options, after the game's own, and dealt.
        game.key(window, "alt+o")
        options = game.wait_window("the options window", r"^Options$")
        game.key(options, "Tab", "Down")
        wait_for("the caption to name the new set", lambda: game.window_name(window) == "Tavilo: Family")
        game.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        game.click_cell(1)

        # Renamed: the game goes on with it under its new name.
        game.key(window, "alt+g", "c")
        sets = game.wait_window("the picture sets window", r"^Picture sets$")
        game.key(sets, "alt+r")
        naming = game.wait_window("the new name", r"^Rename picture set$")
        game.key(naming, "ctrl+a")
        game.type(naming, "Our family")
        game.key(naming, "Return")
        wait_for("the set to be renamed", lambda: os.listdir(own) == ["Our family"])
        wait_for("the caption to follow", lambda: game.window_name(window) == "Tavilo: Our family")

        # Removed: asked first, then in the trash, whence the file manager brings it back.
        game.key(sets, "Delete")
        asked = game.wait_window("the question", r"^Remove picture set$")
        game.key(asked, "Return")
        trashed = os.path.join(share, "Trash", "files", "Our family")
        wait_for("the set in the trash", lambda: os.path.isfile(os.path.join(trashed, "names.txt")))
        check(os.listdir(own) == [], "own sets hold %r" % os.listdir(own))
        check(os.path.isfile(os.path.join(share, "Trash", "info", "Our family.trashinfo")),
              "the trash does not know where the set came from")
        game.key(sets, "Escape")
        wait_for("the window to close", lambda: not game.windows_of_process(r"^Picture sets$"))

        # The game in progress goes on; the next deal is Animals.
        game.click_cell(2)
        game.key(window, "F2")
        wait_for("the next deal to be the start set's", lambda: game.board() == [0] * 36)
        check(game.window_name(window) == "Tavilo: Animals", "the caption names another set")
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


SCENARIOS = tavilo_driver.scenarios_of(globals())


if __name__ == "__main__":
    parser = tavilo_driver.arguments(SCENARIOS)
    parser.add_argument("--makeset", required=True)
    sys.exit(tavilo_driver.main(SCENARIOS, lambda args: args.scenario, parser))
