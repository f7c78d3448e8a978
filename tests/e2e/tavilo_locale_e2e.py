#!/usr/bin/python3
"""The real program in other languages, under Xvfb: a German game played by the German menu's
access keys to a stored result, and a Russian name typed into the name entry, stored in code
page 1251 and read back by the game, as a screen reader reads it through AT-SPI.

Runs inside its own D-Bus session (it starts itself again under dbus-run-session when needed),
with the accessibility bus started for the Russian scenario. Needs Debian's at-spi2-core,
python3-pyatspi (for /usr/bin/python3) and dbus.

Usage: tavilo_locale_e2e.py SCENARIO --exe build/tavilo --makesets build/tools/makesets/makesets
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tavilo_e2e as e2e  # noqa: E402
from tavilo_e2e import check, wait_for  # noqa: E402

HINT_COST = 75


def other_window(game, window):
    """A window of the game with an empty title: the congratulation or the leaders window."""
    return wait_for("a window of the game", lambda: [w for w in game.windows_of_process(r"^$") if w != window])[0]


def hinted(game):
    """The tiles whose frame the hint colours blue."""
    shot = game.display.screenshot()
    blue = []
    for cell in range(1, 37):
        x, y = game.cell_centre(cell)
        red, green, b = e2e.Display.pixel(shot, x - 33, y)
        if b > 200 and red < 60 and green < 60:
            blue.append(cell)
    return blue


def scenario_german(args, display):
    """Under LANG=de_DE.UTF-8 the menus speak German with their own access keys: Alt+S, N deals,
    Alt+S, T is the hint, a game played to its end stores the result under the German name
    entry, Alt+S, B shows the table and Alt+S, E ends the program."""
    game = e2e.Tavilo(args, display)
    try:
        game.start({"LANG": "de_DE.UTF-8"})
        window = game.wait_main_window()
        display.key(window, "alt+s", "n")
        wait_for("the deal", lambda: game.board() == [0] * 36)
        display.key(window, "alt+s", "t")
        # The hint colours the frames of a whole pair blue for a moment.
        wait_for("the hint's blue frames", lambda: hinted(game), timeout=5)
        wait_for("the hint to end", lambda: not hinted(game))
        mismatches = e2e.learn_and_play(game)
        box = other_window(game, window)
        display.key(box, "Return")
        entry = wait_for("the German name entry", lambda: game.windows_of_process(r"^Gib deinen Namen ein$"))[0]
        display.type(entry, "Jörg")
        display.key(entry, "Return")
        score = 1800 - 10 * mismatches - HINT_COST
        expected = e2e.leads_bytes([("Jörg".encode("cp1252"), score)] + [(b"none", 0)] * 9)
        wait_for("the result in Leads.dat", lambda: game.leads() == expected)
        leaders = other_window(game, window)
        display.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        display.key(window, "alt+s", "b")
        leaders = other_window(game, window)
        display.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        display.key(window, "alt+s", "e")
        check(game.wait_exit() == 0, "exit code is not 0")
        check(game.leads() == expected, "Leads.dat changed at exit")
    finally:
        game.close()


def names_on_the_bus(text):
    """Whether the running game shows text anywhere, as AT-SPI reads its windows."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != "Tavilo":
            continue
        stack = [app]
        while stack:
            obj = stack.pop()
            if obj is None:
                continue
            if obj.name == text:
                return True
            stack.extend(obj.getChildAtIndex(k) for k in range(obj.childCount))
    return False


def scenario_russian(args, display):
    """Under LANG=ru_RU.UTF-8 a Cyrillic name typed into the Russian name entry is stored in code
    page 1251; the leaders window reads it back from the file, after the game and after a new
    start."""
    game = e2e.Tavilo(args, display)
    display.env = dict(display.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    locale = {"LANG": "ru_RU.UTF-8"}
    name = "Ёлка"
    try:
        game.start(locale)
        window = game.wait_main_window()
        mismatches = e2e.learn_and_play(game)
        box = other_window(game, window)
        display.key(box, "Return")
        entry = wait_for("the Russian name entry", lambda: game.windows_of_process(r"^Введи своё имя$"))[0]
        display.type(entry, name)
        display.key(entry, "Return")
        expected = e2e.leads_bytes([(name.encode("cp1251"), 1800 - 10 * mismatches)] + [(b"none", 0)] * 9)
        check(name.encode("cp1251") == b"\xa8\xeb\xea\xe0", "the test's own code page is wrong")
        wait_for("the name in code page 1251 in Leads.dat", lambda: game.leads() == expected)
        leaders = other_window(game, window)
        wait_for("the leaders window to read the name back", lambda: names_on_the_bus(name), timeout=20)
        display.key(leaders, "Return")
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")

        game.start(locale)
        window = game.wait_main_window()
        display.key(window, "F3")
        other_window(game, window)
        wait_for("the name read back after a new start", lambda: names_on_the_bus(name), timeout=20)
        display.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
        check(game.leads() == expected, "Leads.dat changed")
    finally:
        game.close()


SCENARIOS = e2e.scenarios_of(globals())


def main():
    args = e2e.driver_arguments(SCENARIOS).parse_args()
    return e2e.run_on_accessibility_bus(__file__, SCENARIOS, args, e2e.Display, "locale %s" % args.scenario)


if __name__ == "__main__":
    sys.exit(main())
