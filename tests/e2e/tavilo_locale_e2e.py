#!/usr/bin/python3
"""The real program in other languages, under Xvfb: a German game played by the German menu's
access keys to a stored result, and a Russian name typed into the name entry, stored in code
page 1251 and read back by the game, as a screen reader reads it through AT-SPI.

Runs inside its own D-Bus session (it starts itself again under dbus-run-session when needed),
with the accessibility bus started for the Russian scenario. Needs Debian's at-spi2-core,
python3-pyatspi (for /usr/bin/python3) and dbus.

Usage: tavilo_locale_e2e.py SCENARIO --exe build/tavilo --drawsets build/tools/bundledsets/drawsets
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tavilo_driver  # noqa: E402
from tavilo_driver import AccessibleTree, Tavilo, check, leads_bytes, wait_for  # noqa: E402

HINT_COST = 75


def hinted(game):
    """The tiles whose frame the hint colours blue."""
    shot = game.screenshot()
    blue = []
    for cell in range(1, 37):
        x, y = game.cell_centre(cell)
        red, green, b = game.pixel(shot, x - 33, y)
        if b > 200 and red < 60 and green < 60:
            blue.append(cell)
    return blue


def scenario_german(args):
    """Under LANG=de_DE.UTF-8 the menus speak German with their own access keys: Alt+S, N deals,
    Alt+S, T is the hint, a game played to its end stores the result under the German name
    entry, Alt+S, B shows the table and Alt+S, E ends the program. The test set carries the
    German names file of the bundled Animals, so the caption names the set in German."""
    with Tavilo(args.exe, drawsets=args.drawsets, accessibility_bus=True) as game:
        bundled = os.path.join(os.path.dirname(os.path.abspath(args.exe)), "Gfx", "Animals")
        shutil.copy(os.path.join(bundled, "names.de.txt"), game.gfx("Animals"))
        game.start({"LANG": "de_DE.UTF-8"})
        window = game.wait_main_window("Tavilo: Tiere")
        game.key(window, "alt+s", "n")
        wait_for("the deal", lambda: game.board() == [0] * 36)
        game.key(window, "alt+s", "t")
        # The hint colours the frames of a whole pair blue for a moment.
        wait_for("the hint's blue frames", lambda: hinted(game), timeout=5)
        wait_for("the hint to end", lambda: not hinted(game))
        mismatches = game.learn_and_play()
        box = game.wait_other_window("a window of the game")
        game.key(box, "Return")
        entry = game.wait_window("the German name entry", r"^Gib deinen Namen ein$")
        game.type(entry, "Jörg")
        game.key(entry, "Return")
        score = 1800 - 10 * mismatches - HINT_COST
        expected = leads_bytes([("Jörg".encode("cp1252"), score)] + [(b"none", 0)] * 9)
        wait_for("the result in Leads.dat", lambda: game.leads() == expected)
        leaders = game.wait_other_window("a window of the game")
        game.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        game.key(window, "alt+s", "b")
        leaders = game.wait_other_window("a window of the game")
        game.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        game.key(window, "alt+s", "e")
        check(game.wait_exit() == 0, "exit code is not 0")
        check(game.leads() == expected, "Leads.dat changed at exit")


def scenario_russian(args):
    """Under LANG=ru_RU.UTF-8 a Cyrillic name typed into the Russian name entry is stored in code
    page 1251; the leaders window reads it back from the file, after the game and after a new
    start."""
    locale = {"LANG": "ru_RU.UTF-8"}
    name = "Ёлка"
    with Tavilo(args.exe, drawsets=args.drawsets, accessible=True) as game:
        game.start(locale)
        window = game.wait_main_window()
        mismatches = game.learn_and_play()
        box = game.wait_other_window("a window of the game")
        game.key(box, "Return")
        entry = game.wait_window("the Russian name entry", r"^Введи своё имя$")
        game.type(entry, name)
        game.key(entry, "Return")
        expected = leads_bytes([(name.encode("cp1251"), 1800 - 10 * mismatches)] + [(b"none", 0)] * 9)
        check(name.encode("cp1251") == b"\xa8\xeb\xea\xe0", "the test's own code page is wrong")
        wait_for("the name in code page 1251 in Leads.dat", lambda: game.leads() == expected)
        leaders = game.wait_other_window("a window of the game")
        reader = AccessibleTree()
        wait_for("the leaders window to read the name back", lambda: reader.shows(name), timeout=20)
        game.key(leaders, "Return")
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")

        game.start(locale)
        window = game.wait_main_window()
        game.key(window, "F3")
        game.wait_other_window("a window of the game")
        wait_for("the name read back after a new start", lambda: reader.shows(name), timeout=20)
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
        check(game.leads() == expected, "Leads.dat changed")


SCENARIOS = tavilo_driver.scenarios_of(globals())


if __name__ == "__main__":
    sys.exit(tavilo_driver.main(SCENARIOS, lambda args: "locale %s" % args.scenario,
                                own_session_bus=__file__))
