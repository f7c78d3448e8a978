#!/usr/bin/env python3
"""The real program played from the keyboard under Xvfb, alone and together with the mouse.

The arrow keys move the board's focus frame, Space turns the framed tile. The board is read
from screenshots (tavilo_driver.py).

Usage: tavilo_keyboard_e2e.py SCENARIO --exe build/tavilo --drawsets build/tools/bundledsets/drawsets
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tavilo_driver  # noqa: E402
from tavilo_driver import Tavilo, check, leads_bytes, wait_for  # noqa: E402

BLUE = (0, 0, 255)


class Keyboard:
    """The player's hands on the keys: knows where the frame stands and walks it there."""

    def __init__(self, game, window):
        self.game = game
        self.window = window
        self.at = None  # no frame yet
        self.start = 1  # where the first key shows it

    def keys(self, *keys):
        self.game.key(self.window, *keys)

    def path(self, cell):
        keys = []
        if self.at is None:
            keys.append("Right")  # the first key only shows the frame
            self.at = self.start
        row, column = divmod(self.at - 1, 6)
        to_row, to_column = divmod(cell - 1, 6)
        keys += ["Down" if to_row > row else "Up"] * abs(to_row - row)
        keys += ["Right" if to_column > column else "Left"] * abs(to_column - column)
        self.at = cell
        return keys

    def turn(self, cell):
        self.keys(*(self.path(cell) + ["space"]))

    def mouse_turned(self, cell):
        """A turn by the mouse takes the frame away; the next key shows it on that tile."""
        self.at = None
        self.start = cell


def play(game, turn_first, turn_second):
    """Plays a whole game by memory, as tavilo_e2e.py does with the mouse, but with the turns
    given; returns the number of mismatches."""
    return game.learn_and_play(turn_first=turn_first, turn_second=turn_second, timeout=10)


def finish_by_keyboard(game, window, name, score):
    """The congratulation, the name entry and the leaders window, all by keys."""
    box = game.wait_other_window("the congratulation")
    game.key(box, "Return")
    entry = game.wait_window("the name entry", r"^Input your name$")
    game.type(entry, name)
    game.key(entry, "Return")
    expected = leads_bytes([(name.encode(), score)] + [(b"none", 0)] * 9)
    wait_for("the result in Leads.dat", lambda: game.leads() == expected)
    wait_for("the name entry to close", lambda: not game.windows_of_process(r"^Input your name$"))
    leaders = game.wait_other_window("the leaders window")
    game.key(leaders, "Return")
    wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
    game.key(window, "F10")
    check(game.wait_exit() == 0, "exit code is not 0")
    check(game.leads() == expected, "Leads.dat changed at exit")


def scenario_keyboardgame(args):
    """A whole game with the keyboard alone, to the result stored in Leads.dat."""
    with Tavilo(args.exe, drawsets=args.drawsets) as game:
        game.start()
        window = game.wait_main_window()
        hands = Keyboard(game, window)
        mismatches = play(game, hands.turn, hands.turn)
        finish_by_keyboard(game, window, "Kim", 1800 - 10 * mismatches)


def scenario_mixedgame(args):
    """One game, the first tile of each pair by the mouse and the second by the keys."""
    with Tavilo(args.exe, drawsets=args.drawsets) as game:
        game.start()
        window = game.wait_main_window()
        hands = Keyboard(game, window)

        def by_mouse(cell):
            game.click_cell(cell)
            hands.mouse_turned(cell)
        mismatches = play(game, by_mouse, hands.turn)
        finish_by_keyboard(game, window, "Mix", 1800 - 10 * mismatches)


def framed(game, shot, cell):
    """True when the focus frame's dark line lies over the edge of cell's picture."""
    x, y = game.cell_centre(cell)
    return game.pixel(shot, x - 30, y) == (0, 0, 0) and game.pixel(shot, x + 29, y) == (0, 0, 0)


def scenario_pausekeys(args):
    """Keys pressed while a mismatched pair shows wait, and count once it has turned back."""
    with Tavilo(args.exe, drawsets=args.drawsets) as game:
        game.start()
        window = game.wait_main_window()
        # The longest delay, 2 s, set from the keyboard: Options, Tab to the slider, End, Enter.
        game.key(window, "alt+o")
        options = game.wait_window("the options window", r"^Options$")
        game.key(options, "Tab", "Tab", "End", "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        hands = Keyboard(game, window)
        game.find_two_that_differ(
            window, hands.turn,
            lambda: check(framed(game, game.screenshot(), 1), "no focus frame on tile 1"))
        # Known now: 1 and 2 differ. Turn them up again, and while they show, move on and turn.
        hands.turn(1)
        wait_for("tile 1 to turn up", lambda: game.shown(game.screenshot(), 1))
        hands.turn(2)
        wait_for("tile 2 to turn up", lambda: game.shown(game.screenshot(), 2))
        hands.turn(3)
        check(game.shown(game.screenshot(), 2) not in (0, None), "the pause was over before the keys")
        board = wait_for("the waiting keys", lambda: (lambda b: b if b[2] not in (0, None) and b[0] == 0 and b[1] == 0 else None)(game.board()))
        check(all(s == 0 for i, s in enumerate(board) if i != 2), "other tiles changed")
        check(framed(game, game.screenshot(), 3), "the frame is not on tile 3")
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_hintkeys(args):
    """Keys pressed during the hint's highlight are dropped; the frame leaves the blue whole."""
    with Tavilo(args.exe, drawsets=args.drawsets) as game:
        game.start()
        window = game.wait_main_window()
        hands = Keyboard(game, window)
        hands.keys(*hands.path(1))
        wait_for("the frame on tile 1", lambda: framed(game, game.screenshot(), 1))

        def frame_pixel(shot, cell):
            x, y = game.cell_centre(cell)
            return game.pixel(shot, x - 33, y)
        for attempt in range(3):
            game.key(window, "F4")
            # The highlight colours tile 1, which carries the frame, and its partner.
            shot = wait_for("the highlight", lambda: (lambda s: s if frame_pixel(s, 1) == BLUE else None)(game.screenshot()))
            check(framed(game, shot, 1), "the frame is gone during the highlight")
            game.xdotool("key", "space")
            during = frame_pixel(game.screenshot(), 1) == BLUE
            wait_for("the highlight to end", lambda: frame_pixel(game.screenshot(), 1) != BLUE, timeout=10)
            check(game.board() == [0] * 36, "a key during the highlight turned a tile")
            if during:
                break
        check(during, "no key reached the program during a highlight")
        check(frame_pixel(game.screenshot(), 1) == (160, 160, 164), "tile 1's frame is not grey")
        # Afterwards the key acts again.
        hands.keys("space")
        wait_for("tile 1 to turn up", lambda: game.shown(game.screenshot(), 1) not in (0, None))
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


SCENARIOS = tavilo_driver.scenarios_of(globals())


if __name__ == "__main__":
    sys.exit(tavilo_driver.main(SCENARIOS, lambda args: "keyboard %s" % args.scenario))
