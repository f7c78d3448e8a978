#!/usr/bin/env python3
"""End to end: a player turns a folder of photos into a set with tavilo-makeset, and the real
game, under Xvfb and driven by xdotool, lists it in Options, deals it, and keeps its own set
where the player's set bears the same name.

Usage: ownsets_e2e.py --exe build/tavilo --drawsets build/tools/bundledsets/drawsets
                      --makeset build/tavilo-makeset
"""

import os
import sys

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


SCENARIOS = tavilo_driver.scenarios_of(globals())


if __name__ == "__main__":
    parser = tavilo_driver.arguments(SCENARIOS)
    parser.add_argument("--makeset", required=True)
    sys.exit(tavilo_driver.main(SCENARIOS, lambda args: args.scenario, parser))
