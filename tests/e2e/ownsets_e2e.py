#!/usr/bin/env python3
"""End to end: a player turns a folder of photos into a set with tavilo-makeset, and the real
game, under Xvfb and driven by xdotool, lists it in Options, deals it, and keeps its own set
where the player's set bears the same name.

Usage: ownsets_e2e.py --exe build/tavilo --makesets build/tools/makesets/makesets
                      --makeset build/tavilo-makeset
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tavilo_e2e import (Display, Tavilo, check, driver_arguments, run, run_scenario, wait_for,  # noqa: E402
                        write_bmp)

# Flat photo colours, far from one another and from the test set's colours: the board is read
# back from screenshots by colour.
PHOTO_COLOURS = {n: ((n * 53) % 200 + 30, (n * 97) % 200 + 30, (n * 31) % 200 + 30) for n in range(1, 19)}
FAMILY_BACK = (250, 250, 250)
CLASH_BACK = (5, 5, 5)


def make_photos(folder, count, size=24):
    os.makedirs(folder)
    for n in range(1, count + 1):
        write_bmp(os.path.join(folder, "photo %d.bmp" % n), PHOTO_COLOURS[n], size)


def scenario_ownset(args, display):
    """An own set made by the tool is listed after the game's, chosen, and dealt; the game's set
    wins a name clash."""
    game = Tavilo(args, display)
    try:
        data_home = os.path.join(game.root, "data")
        display.env["XDG_DATA_HOME"] = data_home
        photos = os.path.join(game.root, "Family")
        make_photos(photos, 18)
        write_bmp(os.path.join(game.root, "back.bmp"), FAMILY_BACK)
        write_bmp(os.path.join(game.root, "clash.bmp"), CLASH_BACK)
        made = run(args.makeset, "--back", os.path.join(game.root, "back.bmp"), photos, env=display.env)
        check("Made the set \"Family\"" in made, "tavilo-makeset said: %r" % made)
        # A set of the player's named like the game's own: never listed, never dealt.
        clash = run(args.makeset, "--name", "Animals", "--back", os.path.join(game.root, "clash.bmp"),
                    photos, env=display.env)
        check("Made the set \"Animals\"" in clash, "tavilo-makeset said: %r" % clash)
        own_sets = os.path.join(data_home, "tavilo", "Gfx")
        check(sorted(os.listdir(own_sets)) == ["Animals", "Family"],
              "own sets folder holds %r" % os.listdir(own_sets))

        test_set = dict(game.colours)
        game.start()
        window = game.wait_main_window()
        check(game.board() == [0] * 36, "start-up did not deal the Animals beside the executable")

        # The list is Animals (the game's), then Family (the player's): one step down.
        display.key(window, "alt+o")
        options = wait_for("the options window", lambda: game.windows_of_process(r"^Options$"))[0]
        display.key(options, "Tab", "Down")
        wait_for("the caption to name the player's set",
                 lambda: display.window_name(window) == "Tavilo: Family")
        # Family is the last entry: a further step down changes nothing.
        display.key(options, "Down")
        display.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        check(display.window_name(window) == "Tavilo: Family", "another set was chosen")

        game.colours = {0: FAMILY_BACK}
        game.colours.update(PHOTO_COLOURS)
        wait_for("the player's set on the board", lambda: game.board() == [0] * 36)
        game.click_cell(1)
        face = wait_for("a photo on tile 1", lambda: game.shown(display.screenshot(), 1) or None)
        check(face in PHOTO_COLOURS, "tile 1 shows %r" % (face,))

        # Back to Animals: one step up is the game's own set, not the player's namesake.
        display.key(window, "alt+o")
        options = wait_for("the options window", lambda: game.windows_of_process(r"^Options$"))[0]
        # The list kept the focus from the last opening.
        display.key(options, "Up")
        wait_for("the caption to name Animals", lambda: display.window_name(window) == "Tavilo: Animals")
        display.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        game.colours = dict(test_set)
        game.colours[-1] = CLASH_BACK
        wait_for("the game's Animals on the board", lambda: game.board() == [0] * 36)
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


def scenario_noownfolder(args, display):
    """Without the player's folder the game starts and lists exactly as before."""
    game = Tavilo(args, display, sets=("Animals", "Bravo"))
    try:
        display.env["XDG_DATA_HOME"] = os.path.join(game.root, "nothing", "here")
        game.start()
        window = game.wait_main_window()
        check(game.board() == [0] * 36, "start-up did not deal Animals")
        display.key(window, "alt+o")
        options = wait_for("the options window", lambda: game.windows_of_process(r"^Options$"))[0]
        display.key(options, "Tab", "Down")
        wait_for("the caption to name Bravo", lambda: display.window_name(window) == "Tavilo: Bravo")
        display.key(options, "Down")
        display.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        check(display.window_name(window) == "Tavilo: Bravo", "a set after Bravo was listed")
        check(not os.path.exists(os.path.join(game.root, "nothing")), "the game made the own folder")
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
    finally:
        game.close()


SCENARIOS = {"ownset": scenario_ownset, "noownfolder": scenario_noownfolder}


def main():
    parser = driver_arguments(SCENARIOS)
    parser.add_argument("--makeset", required=True)
    args = parser.parse_args()
    return run_scenario(SCENARIOS, args, Display(), args.scenario)


if __name__ == "__main__":
    sys.exit(main())
