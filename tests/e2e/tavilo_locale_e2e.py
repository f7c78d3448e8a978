#!/usr/bin/python3
"""The real program in other languages, under Xvfb: a German game played by the German menu's
access keys to a stored result, a Russian name typed into the name entry, stored in code
page 1251 and read back by the game, as a screen reader reads it through AT-SPI, an Arabic
game, right to left, played by keys, and a Japanese game played by the English keys its menus
keep in parentheses ("ゲーム(&G)"), whose name entry keeps to the table's code page. With
--shots DIR the Arabic and Japanese scenarios (and the Chinese and Korean ones, run by hand)
keep pictures of their windows.

Runs inside its own D-Bus session (it starts itself again under dbus-run-session when needed),
with the accessibility bus started for the Russian scenario. Needs Debian's at-spi2-core,
python3-pyatspi (for /usr/bin/python3) and dbus.

Usage: tavilo_locale_e2e.py SCENARIO --exe build/tavilo --drawsets build/tools/bundledsets/drawsets
                            [--shots DIR]
"""

import os
import shutil
import sys
import time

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


class MirroredKeys:
    """Turns tiles with the arrow keys and Space on a right-to-left board, where the columns count
    from the right: Left moves on to the next column, as it points on the screen."""

    def __init__(self, game, window):
        self.game = game
        self.window = window
        self.at = None

    def turn(self, cell):
        keys = []
        if self.at is None:
            keys.append("Down")  # the first key only shows the frame, on tile 1
            self.at = 1
        row, column = divmod(self.at - 1, 6)
        to_row, to_column = divmod(cell - 1, 6)
        keys += ["Down" if to_row > row else "Up"] * abs(to_row - row)
        keys += ["Left" if to_column > column else "Right"] * abs(to_column - column)
        self.at = cell
        self.game.key(self.window, *(keys + ["space"]))


def is_focus_frame(game, shot, cell):
    """Whether the keys' frame, black on the picture's edge, lies on the tile's picture."""
    x, y = game.picture_corner(cell)
    return all(game.pixel(shot, x + dx, y + 20) == (0, 0, 0) for dx in (0, 1))


def scenario_arabic(args):
    """Under LANG=ar_EG.UTF-8 on openbox the program runs right to left: the Arabic menus open by
    their Arabic access keys, tile 1 stands at the top right and the arrow keys move the frame
    as they point; a whole game played by keys stores its result under the Arabic name entry in
    the Western code page. The mirrored windows are kept as screenshots (--shots)."""
    shots = args.shots
    with Tavilo(args.exe, drawsets=args.drawsets, wm="openbox", shots=shots) as game:
        game.right_to_left = True
        game.start({"LANG": "ar_EG.UTF-8"})
        # A right-to-left mark opens the caption, so that it reads from the right.
        window = game.wait_main_window("\u200fTavilo: Animals")
        game.save_screenshot("arabic-main", game.frame(window))

        # Alt with the alef opens the Game menu, below the menu bar's right end, over the board.
        before = game.screenshot()
        x, y = game.origin
        right = [(x + 500 - dx, y + dy) for dx in range(20, 150, 10) for dy in range(8, 60, 8)]
        left = [(x + dx, y + dy) for dx in range(20, 150, 10) for dy in range(8, 60, 8)]

        def changed(points):
            shot = game.screenshot()
            return sum(game.pixel(shot, *p) != game.pixel(before, *p) for p in points)
        game.key(window, "alt+Arabic_alef")
        wait_for("the Game menu at the right", lambda: changed(right) > len(right) // 2)
        check(changed(left) == 0, "the Game menu covers the board's left")
        game.save_screenshot("arabic-game-menu", game.frame(window))
        game.key(window, "Escape")
        wait_for("the menu to close", lambda: changed(right) == 0)

        game.key(window, "alt+Arabic_khah")
        options = game.wait_window("the Arabic Options", r"^الخيارات$")
        game.save_screenshot("arabic-options", game.frame(options))
        game.key(options, "Return")
        wait_for("Options to close", lambda: not game.windows_of_process(r"^الخيارات$"))

        keys = MirroredKeys(game, window)
        game.key(window, "Down")
        keys.at = 1
        wait_for("the frame on tile 1 at the top right", lambda: is_focus_frame(game, game.screenshot(), 1))
        check(not is_focus_frame(game, game.screenshot(), 6), "the frame is on tile 6 too")
        game.key(window, "Left")
        keys.at = 2
        wait_for("Left to frame tile 2", lambda: is_focus_frame(game, game.screenshot(), 2))

        mismatches = game.learn_and_play(turn_first=keys.turn, turn_second=keys.turn, timeout=10)
        box = game.wait_other_window("the congratulation")
        game.key(box, "Return")
        entry = game.wait_window("the Arabic name entry", r"^اكتب اسمك$")
        game.type(entry, "Sara")
        game.save_screenshot("arabic-name-entry", game.frame(entry))
        game.key(entry, "Return")
        expected = leads_bytes([(b"Sara", 1800 - 10 * mismatches)] + [(b"none", 0)] * 9)
        wait_for("the result in Leads.dat", lambda: game.leads() == expected)
        leaders = game.wait_other_window("the leaders window")
        time.sleep(0.3)
        game.save_screenshot("arabic-leaders", game.frame(leaders))
        game.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        game.save_screenshot("arabic-played", game.frame(window))
        game.key(window, "F10")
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


def keep_window(game, window, name):
    """A picture of window alone in the shots folder, when there is one."""
    game.save_screenshot(name, game.desktop.geometry(window))


def play_by_english_keys(args, language, locale, texts):
    """Under locale the menus carry the English keys in parentheses: Alt+G, N deals, Alt+G, S is
    the hint, Alt+O opens Options, a game played to its end asks for the name under the
    language's caption, Alt+G, L shows the table and Alt+G, E ends the program. The table holds
    Windows code page 1252 for a locale Windows writes in a code page of several bytes a
    character, so the name entry takes the Latin letters of a name and refuses the others, and
    Leads.dat keeps its 152 bytes."""
    with Tavilo(args.exe, drawsets=args.drawsets, shots=args.shots) as game:
        game.start(locale)
        window = game.wait_main_window(texts["caption"])
        game.key(window, "alt+g", "n")
        wait_for("the deal", lambda: game.board() == [0] * 36)
        game.key(window, "alt+g", "s")
        wait_for("the hint's blue frames", lambda: hinted(game), timeout=5)
        wait_for("the hint to end", lambda: not hinted(game))
        # The game menu open over the board, its keys in view.
        game.key(window, "alt+g")
        time.sleep(1)
        keep_window(game, window, language + "-main")
        game.xdotool("key", "Escape", "Escape")
        game.key(window, "alt+o")
        options = game.wait_window("Options", "^%s$" % texts["options"])
        keep_window(game, options, language + "-options")
        game.key(options, "Return")
        wait_for("Options to close", lambda: not game.windows_of_process("^%s$" % texts["options"]))
        mismatches = game.learn_and_play()
        box = game.wait_other_window("a window of the game")
        game.key(box, "Return")
        entry = game.wait_window("the name entry", "^%s$" % texts["entry"])
        game.type(entry, texts["name"])
        game.key(entry, "Return")
        score = 1800 - 10 * mismatches - HINT_COST
        expected = leads_bytes([(b"Taro", score)] + [(b"none", 0)] * 9)
        wait_for("the Latin letters of the name in Leads.dat", lambda: game.leads() == expected)
        leaders = game.wait_other_window("a window of the game")
        keep_window(game, leaders, language + "-leaders")
        game.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        game.key(window, "alt+g", "l")
        leaders = game.wait_other_window("a window of the game")
        game.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        game.key(window, "alt+g", "e")
        check(game.wait_exit() == 0, "exit code is not 0")
        check(len(game.leads()) == 152 and game.leads() == expected, "Leads.dat changed at exit")


def scenario_japanese(args):
    play_by_english_keys(args, "ja", {"LANG": "ja_JP.UTF-8"},
                         {"caption": "Tavilo：Animals", "options": "オプション",
                          "entry": "名前を入力してください", "name": "たろうTaro"})


def scenario_chinese(args):
    play_by_english_keys(args, "zh_CN", {"LANG": "zh_CN.UTF-8"},
                         {"caption": "Tavilo：Animals", "options": "选项",
                          "entry": "请输入你的名字", "name": "太郎Taro"})


def scenario_korean(args):
    play_by_english_keys(args, "ko", {"LANG": "ko_KR.UTF-8"},
                         {"caption": "Tavilo: Animals", "options": "옵션",
                          "entry": "이름을 입력하세요", "name": "타로Taro"})


SCENARIOS = tavilo_driver.scenarios_of(globals())


def arguments():
    parser = tavilo_driver.arguments(SCENARIOS)
    parser.add_argument("--shots", help="a folder to keep pictures of the windows in")
    return parser


if __name__ == "__main__":
    sys.exit(tavilo_driver.main(SCENARIOS, lambda args: "locale %s" % args.scenario,
                                parser=arguments(), own_session_bus=__file__))
