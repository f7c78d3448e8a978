#!/usr/bin/env python3
"""End-to-end runs of the real tavilo executable under Xvfb, driven by xdotool as a player would.

Each scenario plays the program copied into a fresh folder with a picture set made for the test
beside it (one flat colour per face), started from a fresh working directory on a private X
display, and reads the board from screenshots (tavilo_driver.py). With --wm the display runs a
window manager (IceWM, openbox or mutter) that frames the windows, as on a player's desktop, or
is a Wayland compositor.

Usage: tavilo_e2e.py SCENARIO --exe build/tavilo --drawsets build/tools/bundledsets/drawsets
                     [--wm none|icewm|openbox|mutter|mutter-wayland|weston] [--shots DIR]
                     [--pictures SET]
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tavilo_driver  # noqa: E402
from tavilo_driver import (BOARD_LEFT, BOARD_TOP, DEFAULT_LEADS, PICTURE_INSET, SCREEN_H,  # noqa: E402
                           SCREEN_W, WINDOW_MANAGERS, Failure, Tavilo, check, leads_bytes, wait_for,
                           write_bmp)


def desktop_game(args, **options):
    """The run of a scenario on the desktop the command line asks for."""
    return Tavilo(args.exe, drawsets=args.drawsets, wm=args.wm, shots=args.shots,
                  pictures=args.pictures, **options)


# The title-bar buttons each window asks for, as actions of a window manager that honours the
# hints (IceWM): the main window minimise and close (through its system menu), the About box close.
BUTTON_ACTIONS = {"CLOSE", "MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}
EXPECTED_BUTTONS = {"main window": {"CLOSE", "MINIMIZE"}, "About": {"CLOSE"}, "Options": set(),
                    "leaders window": set(), "name entry": set(), "Players": {"CLOSE"}}
# Where openbox's default theme puts two buttons, from the frame's top right corner.
OPENBOX_CLOSE, OPENBOX_MAXIMISE, OPENBOX_MINIMISE = (-10, 10), (-26, 10), (-42, 10)


def check_centred(what, rect, area):
    """The frame's centre within 2 pixels of the area's centre."""
    centre = (rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)
    expected = (area[0] + area[2] / 2, area[1] + area[3] / 2)
    check(abs(centre[0] - expected[0]) <= 2 and abs(centre[1] - expected[1]) <= 2,
          "%s: frame %r is centred at %r, not at %r" % (what, rect, centre, expected))


def check_window(game, what, window, main=None):
    """A window centred where it belongs (the main window on the work area, the others over the
    main window's frame) and, under IceWM, offering exactly its own title-bar buttons."""
    area = game.frame(main) if main else game.desktop.work_area()
    check_centred(what, game.frame(window), area)
    if game.desktop.wm == "icewm":
        buttons = game.desktop.allowed_actions(window) & BUTTON_ACTIONS
        check(buttons == EXPECTED_BUTTONS[what], "%s offers %s" % (what, sorted(buttons)))
    game.save_screenshot(what.replace(" ", "-"))


def click_frame_button(game, window, offset):
    x, y, w, _ = game.frame(window)
    game.click(x + w + offset[0], y + offset[1])


def openbox_buttons_do_no_harm(game, main, window, buttons):
    """Clicks openbox's buttons on a window whose own title bar has none of them, then minimise,
    which openbox handles after them and which takes the whole program down. Brought back, the
    window must be there as it was: not closed, not moved, not resized."""
    before = game.frame(window)
    for button in buttons:
        click_frame_button(game, window, button)
    click_frame_button(game, window, OPENBOX_MINIMISE)
    wait_for("the program to be minimised", lambda: game.desktop.wm_state(main) == "Iconic")
    game.xdotool("windowactivate", str(main))
    # openbox animates the frame on its way back.
    wait_for("the window to come back as it was",
             lambda: window in game.windows_of_process("") and game.desktop.wm_state(window) == "Normal"
             and game.frame(window) == before)


def check_steady(game, what, window, show, hide):
    """A secondary window shown ten times stays where it first was, within 2 pixels; moved away,
    hidden and shown again, it comes back where it was moved to. show() brings the window up and
    returns it; hide(window) closes it and waits until it has gone."""
    first = wait_for("%s to settle" % what, lambda: stable_geometry(game, window))
    hide(window)
    for showing in range(10):
        window = show()
        place = wait_for("%s to settle" % what, lambda: stable_geometry(game, window))
        check(abs(place[0] - first[0]) <= 2 and abs(place[1] - first[1]) <= 2,
              "%s: at showing %d its client area is at %r, not at %r" % (what, showing + 2, place[:2], first[:2]))
        hide(window)
    window = show()
    wait_for("%s to settle" % what, lambda: stable_geometry(game, window))
    # Moved as the player would drag it: the window manager takes the new place.
    game.xdotool("windowmove", str(window), str(first[0] - 90), str(first[1] + 60))
    moved = wait_for("%s to move" % what, lambda: (lambda g: g if g and g[:2] != first[:2] else None)(
        stable_geometry(game, window)))
    hide(window)
    window = show()
    place = wait_for("%s to settle" % what, lambda: stable_geometry(game, window))
    check(abs(place[0] - moved[0]) <= 2 and abs(place[1] - moved[1]) <= 2,
          "%s: moved to %r, it came back at %r" % (what, moved[:2], place[:2]))
    return window


def stable_geometry(game, window, pause=0.1):
    """The window's client geometry once two readings a moment apart agree; None before."""
    before = game.geometry(window)
    time.sleep(pause)
    return before if game.geometry(window) == before else None


def scenario_startup(args):
    """First start in an empty folder: the title, the face-down board, the new leaders file, F10."""
    with desktop_game(args) as game:
        game.start()
        window = game.wait_main_window()
        check(game.net_wm_name(window) == "Tavilo: Animals",
              "the title bar reads %r" % game.net_wm_name(window))
        check(game.board() == [0] * 36, "not every tile shows its back")
        check(game.leads() == DEFAULT_LEADS, "Leads.dat is not the default table")
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_fatal(args):
    """A set without its back picture: only the reinstall box, then the program ends with 0."""
    with desktop_game(args) as game:
        os.remove(game.gfx("Animals", "Space.bmp"))
        game.start()
        box = game.wait_window("the error box", r"^Tavilo: Error!$")
        check(not game.windows_of_process(r"^Tavilo: Animals$"), "the main window showed")
        game.key(box, "Return")
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_errorbox(args):
    """A leaders file that can be neither read nor made: the general error box, then a locked board."""
    with desktop_game(args) as game:
        os.mkdir(os.path.join(game.work, "Leads.dat"))
        game.start()
        box = game.wait_window("the error box", r"^Tavilo$")
        game.key(box, "Return")
        window = game.wait_main_window()
        check(all(s is None for s in game.board()), "tiles show pictures after a failed start")
        # The menu opens after the shortcut has been handled: keys arrive in order.
        game.key(window, "F2", "alt+g")
        menu = wait_for("the Game menu", lambda: [w for w in game.windows_of_process("") if w != window])[0]
        check(all(s is None for s in game.board(covered_by=menu)), "New dealt while the game was locked")
        game.key(window, "Escape")
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_fullgame(args):
    """A whole game by clicking, the congratulation, a name, and the record on disk."""
    with desktop_game(args) as game:
        game.start()
        window = game.wait_main_window()
        mismatches = game.learn_and_play()
        box = game.wait_other_window("the congratulation")
        game.key(box, "Return")
        entry = game.wait_window("the name entry", r"^Input your name$")
        check_window(game, "name entry", entry, window)
        # Enter with Ctrl or Alt types no Enter character: the name is still being typed after it.
        game.type(entry, "Ada")
        if game.desktop.wm == "openbox":
            # Closing the name entry would store the name before it is finished.
            openbox_buttons_do_no_harm(game, window, entry, [OPENBOX_CLOSE])
        game.key(entry, "ctrl+Return", "alt+Return", "ctrl+KP_Enter")
        game.type(entry, "X")
        game.key(entry, "Return")
        score = 1800 - 10 * mismatches
        expected = leads_bytes([(b"AdaX", score)] + [(b"none", 0)] * 9)
        wait_for("the result in Leads.dat", lambda: game.leads() == expected)
        wait_for("the name entry to close", lambda: not game.windows_of_process(r"^Input your name$"))
        leaders = game.wait_other_window("the leaders window")
        check(game.net_wm_name(leaders) == "", "the leaders window's title bar shows text")
        check_window(game, "leaders window", leaders, window)
        x, y, w, h = game.geometry(leaders)
        game.click(x + w // 2, y + 40)
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")
        check(game.leads() == expected, "Leads.dat changed at exit")


# The scoreboard of a game of several players, on the board below its last row left of the
# score: two players take a line each, 23 pixels high, the one on turn marked by a purple
# triangle at its start.
SCOREBOARD_LEFT, SCOREBOARD_TOP, SCOREBOARD_LINE = 4, 458, 23
PURPLE = (128, 0, 128)


def marked_players(game, shot, players=2):
    """The lines of the scoreboard whose marker shows."""
    def purple(x, y):
        return all(abs(a - b) <= 40 for a, b in zip(game.pixel(shot, x, y), PURPLE))
    marked = []
    for line in range(players):
        x = game.origin[0] + (SCOREBOARD_LEFT + 4) * game.scale
        y = game.origin[1] + (SCOREBOARD_TOP + SCOREBOARD_LINE * line + 11) * game.scale
        if purple(x, y):
            marked.append(line)
    return marked


def below_board(game):
    """The screen's pixels below the board's last row: the score and the scoreboard."""
    shot = game.screenshot()
    return [game.pixel(shot, game.origin[0] + x, game.origin[1] + y)
            for y in range(456, 505, 2) for x in range(0, 500, 2)]


def open_players_window(game, window):
    """Opens the players window from the Game menu by its keys."""
    game.key(window, "alt+g")
    menu = wait_for("the Game menu", lambda: [w for w in game.windows_of_process("") if w != window])[0]
    game.key(menu, "p")
    return game.wait_window("the players window", r"^Players$")


def choose_players(game, window, count, names=()):
    """Opens the players window from the Game menu by its keys and chooses count players."""
    players = open_players_window(game, window)
    game.type(players, str(count))
    for name in names:
        game.key(players, "Tab")
        game.type(players, name)
    game.key(players, "Return")
    wait_for("the players window to close", lambda: not game.windows_of_process(r"^Players$"))
    return players


def scenario_players(args):
    """Two players take turns by the mouse to the end of a game: a mismatch hands the turn on, a
    pair keeps it; the end names the winner and leaves the leaders table alone. Back to one
    player, the window below the board is the solo game's again, pixel for pixel."""
    with desktop_game(args) as game:
        game.start()
        window = game.wait_main_window()
        # A window manager may show the window a moment after it is mapped.
        wait_for("the board face down", lambda: game.board() == [0] * 36)
        solo = wait_for("the score drawn twice alike",
                        lambda: (lambda a, b: a if a == b else None)(below_board(game), below_board(game)))
        leads = game.leads()

        players = open_players_window(game, window)
        check_window(game, "Players", players, window)
        game.type(players, "2")
        for name in ("Anna", "Ben"):
            game.key(players, "Tab")
            game.type(players, name)
        game.key(players, "Return")
        wait_for("the players window to close", lambda: not game.windows_of_process(r"^Players$"))
        wait_for("Anna on turn", lambda: marked_players(game, game.screenshot()) == [0])
        game.save_screenshot("players-dealt")
        with open(os.path.join(game.config_home, "tavilo", "tavilo.conf"), encoding="utf-8") as f:
            stored = f.read()
        check("count=2" in stored and "name1=Anna" in stored and "name2=Ben" in stored,
              "the players are not kept: %r" % stored)

        # Before each turn, the board tells whether the last turn found a pair: the marker must
        # have stayed after a pair and moved on after a mismatch.
        turns = {"on turn": 0, "pairs up": None, "passes": 0}

        def turn_first(cell):
            shot = game.screenshot()
            pairs_up = sum(1 for c in range(1, 37) if game.shown(shot, c) not in (0, None)) // 2
            if pairs_up == turns["pairs up"]:
                turns["on turn"] = 1 - turns["on turn"]
                turns["passes"] += 1
            turns["pairs up"] = pairs_up
            wait_for("the marker on player %d alone" % (turns["on turn"] + 1),
                     lambda: marked_players(game, game.screenshot()) == [turns["on turn"]])
            game.click_cell(cell)

        mismatches = game.learn_and_play(turn_first=turn_first)
        check(turns["passes"] == mismatches,
              "the turn passed %d times for %d mismatches" % (turns["passes"], mismatches))
        box = game.wait_other_window("the final message")
        game.save_screenshot("players-end")
        game.key(box, "Return")
        wait_for("the final message to close", lambda: box not in game.windows_of_process(r"^$"))
        time.sleep(1)
        check(not game.windows_of_process(r"^Input your name$"), "a game of two asked for a name")
        check(game.leads() == leads, "a game of two changed Leads.dat")

        choose_players(game, window, 1)
        wait_for("the solo game's score and no scoreboard", lambda: below_board(game) == solo)
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_queuedclicks(args):
    """A click made during the mismatch pause waits and counts once the pair has turned back."""
    with desktop_game(args) as game:
        game.start()
        window = game.wait_main_window()
        game.find_two_that_differ(window)
        # Known now: 1 and 2 differ. Turn them up and click 3 while the pair is on show.
        game.click_cell(1)
        wait_for("tile 1 to turn up", lambda: game.shown(game.screenshot(), 1))
        game.click_cell(2)
        game.click_cell(3)
        board = wait_for("the queued click", lambda: (lambda b: b if b[2] not in (0, None) and b[0] == 0 and b[1] == 0 else None)(game.board()))
        check(all(s == 0 for i, s in enumerate(board) if i != 2), "other tiles changed")
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_options(args):
    """Another picture set chosen as a player would: the caption changes at once, the board on OK."""
    with desktop_game(args) as game:
        other = game.gfx("Bravo")
        shutil.copytree(game.gfx("Animals"), other)
        bravo_back = (0, 0, 0)
        write_bmp(os.path.join(other, "Space.bmp"), bravo_back)
        game.colours[-1] = bravo_back
        game.start()
        window = game.wait_main_window()
        game.key(window, "alt+o")
        options = game.wait_window("the options window", r"^Options$")
        game.key(options, "Tab", "Down")
        wait_for("the caption to name the chosen set",
                 lambda: game.window_name(window) == "Tavilo: Bravo")
        board = game.board(covered_by=options)
        check(set(board) == {0, None} and board.count(0) >= 18, "the board changed before OK")
        game.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        wait_for("the new set on the board", lambda: game.board() == [-1] * 36)
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


# Fresh runs of the Options scenario below, each on a desktop of its own: mutter lost the new
# deal only now and then, and only on the first opening of Options after a start.
FIRST_TURN_RUNS = 20
OPTIONS_DEAL_RUNS = 30


def window_board(game, window):
    """What every tile shows in the window's own pixels, whatever the compositor has made of them."""
    x, y, w, h = game.geometry(window)
    raw = subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"], env=game.desktop.env,
                         capture_output=True, check=True).stdout
    check(len(raw) == w * h * 3, "unexpected size of the window's picture")
    shown = []
    for cell in range(1, 37):
        cx, cy = game.cell_centre(cell)
        i = ((cy - y) * w + cx - x) * 3
        colour = tuple(raw[i:i + 3])
        shown.append(next((key for key, expected in game.colours.items()
                           if all(abs(a - b) <= 24 for a, b in zip(colour, expected))), None))
    return shown


def scenario_optionsdeal(args):
    """OK in Options after a change deals a new game, and the screen shows it: in fresh runs, a tile
    turned up, Options opened for the first time, the set (even runs) or the delay (odd runs)
    changed, OK; then every tile on the screen, as the compositor shows it, is a face-down back."""
    stale = []
    for run in range(OPTIONS_DEAL_RUNS):
        change_set = run % 2 == 0
        with desktop_game(args) as game:
            other = game.gfx("Bravo")
            shutil.copytree(game.gfx("Animals"), other)
            write_bmp(os.path.join(other, "Space.bmp"), (0, 0, 0))
            game.colours[-1] = (0, 0, 0)
            game.start()
            window = game.wait_main_window()
            wait_for("the whole board", lambda: game.board() == [0] * 36)
            game.click_cell(1)
            # The window's own pixels tell that the turn was taken, whatever the screen shows.
            wait_for("tile 1 to turn up", lambda: window_board(game, window)[0] not in (0, None))
            game.key(window, "alt+o")
            options = game.wait_window("the options window", r"^Options$")
            if change_set:
                game.key(options, "Tab", "Down")
                wait_for("the caption to name the chosen set",
                         lambda: game.window_name(window) == "Tavilo: Bravo")
            else:
                game.key(options, "Tab", "Tab", "Right")
            game.key(options, "Return")
            wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
            back = -1 if change_set else 0
            wait_for("run %d: a new deal in the window" % (run + 1),
                     lambda: window_board(game, window) == [back] * 36)
            try:
                wait_for("the new deal on the screen", lambda: game.board() == [back] * 36, timeout=3)
            except Failure:
                screen = game.board()
                stale.append("run %d (%s): tiles %s" % (run + 1, "set" if change_set else "delay",
                                                        [c for c in range(1, 37) if screen[c - 1] != back]))
            game.key(window, "F10")
            check(game.wait_exit() == 0, "exit code is not 0")
    check(not stale, "the screen kept the old board in %d of %d runs: %s"
          % (len(stale), OPTIONS_DEAL_RUNS, "; ".join(stale)))


def scenario_firstturn(args):
    """The first tile turned after the start shows on the screen, as the compositor shows it, and
    not only in the window's own pixels: in fresh runs, one after another."""
    missed = []
    for run in range(FIRST_TURN_RUNS):
        with desktop_game(args) as game:
            game.start()
            window = game.wait_main_window()
            wait_for("the whole board", lambda: game.board() == [0] * 36)
            game.click_cell(1)
            wait_for("tile 1 to turn up in the window", lambda: window_board(game, window)[0] not in (0, None))
            try:
                wait_for("tile 1 up on the screen", lambda: game.board()[0] not in (0, None), timeout=3)
            except Failure:
                missed.append(run + 1)
            game.key(window, "F10")
            check(game.wait_exit() == 0, "exit code is not 0")
    check(not missed, "the screen kept tile 1 face down in %d of %d runs: %s"
          % (len(missed), FIRST_TURN_RUNS, missed))


def scenario_nobackset(args):
    """A set without a back chosen in Options: the player is told, and the game in progress goes on
    with the set it had."""
    with desktop_game(args) as game:
        shutil.copytree(game.gfx("Animals"), game.gfx("Bravo"))
        os.remove(game.gfx("Bravo", "Space.bmp"))
        game.start()
        window = game.wait_main_window()
        game.click_cell(1)
        wait_for("tile 1 to turn up", lambda: game.board()[0] not in (None, 0))
        game.key(window, "alt+o")
        options = game.wait_window("the options window", r"^Options$")
        game.key(options, "Tab", "Down")
        wait_for("the caption to name the chosen set", lambda: game.window_name(window) == "Tavilo: Bravo")
        game.key(options, "Return")
        box = game.wait_window("the message naming the set", r"^Tavilo$")
        game.key(box, "Return")
        wait_for("the caption to name the set in play again",
                 lambda: game.window_name(window) == "Tavilo: Animals")
        check(game.process.poll() is None, "the program ended")
        board = game.board()
        check(board[0] not in (None, 0), "the game in progress was dealt anew: tile 1 shows " + repr(board[0]))
        # The game goes on: a second tile turns, by the set the board shows.
        game.click_cell(2)
        wait_for("tile 2 to turn up", lambda: game.board()[1] not in (None, 0) or game.board()[0] == 0)
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_windows(args):
    """Every window where it belongs, the title-bar buttons, and the keys that close or do not."""
    with desktop_game(args) as game:
        game.start()
        window = game.wait_main_window()
        check_window(game, "main window", window)
        if game.desktop.wm == "openbox":
            # The main window cannot be maximised, whatever openbox draws.
            openbox_buttons_do_no_harm(game, window, window, [OPENBOX_MAXIMISE])

        def show_about():
            game.key(window, "alt+h", "a")
            return game.wait_window("the About box", r"^About$")

        def show_options():
            game.key(window, "alt+o")
            return game.wait_window("the options window", r"^Options$")

        def show_leaders():
            game.key(window, "F3")
            return game.wait_other_window("the leaders window")

        def closed_by_enter(name_regex):
            def hide(shown):
                game.key(shown, "Return")
                wait_for("a window to close", lambda: shown not in game.windows_of_process(name_regex))
            return hide

        about = show_about()
        check_window(game, "About", about, window)
        if game.desktop.wm == "openbox":
            # The About box has a close button, so this shows where openbox draws them.
            click_frame_button(game, about, OPENBOX_CLOSE)
        else:
            game.key(about, "Return")
        wait_for("the About box to close", lambda: not game.windows_of_process(r"^About$"))

        game.key(window, "alt+o")
        options = game.wait_window("the options window", r"^Options$")
        check_window(game, "Options", options, window)
        if game.desktop.wm == "openbox":
            # openbox draws close and minimise on Options, which has neither. Close does nothing;
            # minimise takes the whole program down with it, and it all comes back together.
            openbox_buttons_do_no_harm(game, window, options, [OPENBOX_CLOSE, OPENBOX_MAXIMISE])
        elif game.desktop.wm == "icewm":
            # The main window minimised with Options open: both come back together.
            game.xdotool("windowminimize", str(window))
            wait_for("the program to be minimised",
                     lambda: game.desktop.wm_state(window) == "Iconic" and game.desktop.wm_state(options) == "Iconic")
            game.xdotool("windowactivate", str(window))
            wait_for("the options window to come back",
                     lambda: game.windows_of_process(r"^Options$") and game.desktop.wm_state(options) == "Normal")
        game.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))

        game.key(window, "F3")
        leaders = game.wait_other_window("the leaders window")
        check_window(game, "leaders window", leaders, window)
        # Enter with Ctrl or Alt does nothing: "Clear", pressed after them, still finds the window.
        game.key(leaders, "ctrl+Return", "alt+Return", "alt+KP_Enter")
        x, y, _, _ = game.geometry(leaders)
        game.click(x + 8 + 36, y + 200 + 12)
        question = wait_for("the question", lambda: [w for w in game.windows_of_process(r"^Tavilo$") if w != window])[0]
        game.key(question, "Escape")
        wait_for("the question to close", lambda: question not in game.windows_of_process(r"^Tavilo$"))
        check(leaders in game.windows_of_process(r"^$"), "the leaders window closed")
        game.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        if game.desktop.wm in ("mutter", "mutter-wayland"):
            # Shown again and again, the windows stay put, though mutter hands each one back at
            # its frame's corner when it is hidden.
            for what, show, name_regex in (("About", show_about, r"^About$"),
                                           ("Options", show_options, r"^Options$"),
                                           ("leaders window", show_leaders, r"^$")):
                hide = closed_by_enter(name_regex)
                hide(check_steady(game, what, show(), show, hide))

        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def wait_centred(game, what, box, owner):
    """The box's frame centred over its owner's within 2 pixels, once the window manager has
    placed it."""
    def probe():
        try:
            check_centred(what, game.frame(box), game.frame(owner))
            return True
        except Failure:
            return False
    try:
        wait_for("%s centred over its window" % what, probe, timeout=5)
    except Failure:
        check_centred(what, game.frame(box), game.frame(owner))
    game.save_screenshot(what.replace(" ", "-"))


def scenario_boxes(args):
    """Every message box opens over its own window, wherever that window stands: the
    congratulation over the main window in two places, Clear's question over the leaders window in
    two places."""
    with desktop_game(args) as game:
        game.start()
        window = game.wait_main_window()
        places = [(40, 30), (SCREEN_W - 700, SCREEN_H - 640)]
        for game_number, (x, y) in enumerate(places, start=1):
            game.xdotool("windowmove", str(window), str(x), str(y))
            wait_for("the main window to move",
                     lambda: abs(game.frame(window)[0] - x) <= 60 and abs(game.frame(window)[1] - y) <= 60)
            wait_for("the main window to settle", lambda: stable_geometry(game, window))
            window = game.wait_main_window()
            if game_number > 1:
                game.key(window, "F2")
                wait_for("a new game", lambda: all(s == 0 for s in game.board()))
            game.learn_and_play()
            box = game.wait_other_window("the congratulation")
            wait_centred(game, "congratulation %d" % game_number, box, window)
            game.key(box, "Return")
            entry = game.wait_window("the name entry", r"^Input your name$")
            game.type(entry, "Ada")
            game.key(entry, "Return")
            leaders = game.wait_other_window("the leaders window")
            game.key(leaders, "Return")
            wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))

        game.key(window, "F3")
        leaders = game.wait_other_window("the leaders window")
        for asking in (1, 2):
            if asking > 1:
                # Dragged elsewhere, as a player would.
                before = game.frame(leaders)
                game.xdotool("windowmove", str(leaders), "120", "140")
                wait_for("the leaders window to move", lambda: game.frame(leaders)[:2] != before[:2])
                wait_for("the leaders window to settle", lambda: stable_geometry(game, leaders))
            x, y, _, _ = game.geometry(leaders)
            game.click(x + 8 + 36, y + 200 + 12)
            question = wait_for("the question", lambda: [
                w for w in game.windows_of_process(r"^Tavilo$") if w != window])[0]
            wait_centred(game, "question %d" % asking, question, leaders)
            game.key(question, "Escape")
            wait_for("the question to close", lambda: question not in game.windows_of_process(r"^Tavilo$"))
        game.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


def board_origin(game, shot):
    """Where the board's client area starts on a screen where no window system can say it: found
    by the first tile's back, the topmost and leftmost of them all."""
    back = bytes(game.colours[0])
    row_bytes = SCREEN_W * 3
    for y in range(SCREEN_H):
        row = shot[y * row_bytes:(y + 1) * row_bytes]
        x = row.find(back)
        while x >= 0 and x % 3:
            x = row.find(back, x + 1)
        if x >= 0:
            return (x // 3 - BOARD_LEFT - PICTURE_INSET, y - BOARD_TOP - PICTURE_INSET)
    return None


def window_box(before, after, least=100):
    """The box (x, y, width, height) of a window that appears or goes between two screenshots:
    the rows and columns in which at least that many pixels differ, so that the pointer, a tile
    or a caret does not count. None when there are none."""
    rows, columns = [], {}
    row_bytes = SCREEN_W * 3
    for y in range(SCREEN_H):
        a, b = before[y * row_bytes:(y + 1) * row_bytes], after[y * row_bytes:(y + 1) * row_bytes]
        if a == b:
            continue
        changed = [x for x in range(SCREEN_W) if a[3 * x:3 * x + 3] != b[3 * x:3 * x + 3]]
        if len(changed) >= least:
            rows.append(y)
        for x in changed:
            columns[x] = columns.get(x, 0) + 1
    wide = [x for x, n in columns.items() if n >= least]
    if not rows or not wide:
        return None
    return (min(wide), rows[0], max(wide) - min(wide) + 1, rows[-1] - rows[0] + 1)


def press_until(game, window, key, what, probe):
    """Presses key until probe() returns something true, at most three times: weston's window on
    the Xvfb now and then loses a key sent with xdotool. Only for a key that does nothing more when
    it is pressed again while what it should do has not happened."""
    for _ in range(2):
        game.key(window, key)
        try:
            return wait_for(what, probe, timeout=3)
        except Failure:
            pass
    game.key(window, key)
    return wait_for(what, probe)


def settled_screenshot(game):
    """A screenshot once the screen has stopped changing (weston fades its desktop in)."""
    def probe():
        shot = game.screenshot()
        time.sleep(0.2)
        return shot if game.screenshot() == shot else None
    return wait_for("the screen to settle", probe)


# Where Qt's own title bar on Wayland has its minimise button, from the window's top right corner.
QT_WAYLAND_MINIMISE = (-62, 14)


def scenario_wayland(args):
    """Natively on Wayland (weston): the game starts, plays a turn and ends. The leaders window,
    minimised by the button that Qt's title bar draws (the compositor does not tell the program),
    comes back when the player clicks the board, so the game is never locked."""
    check(args.wm == "weston", "this scenario runs on weston")
    with desktop_game(args) as game:
        game.start()
        keys = game.desktop.compositor_window
        game.origin = wait_for("the board", lambda: board_origin(game, game.screenshot()))
        wait_for("the whole board", lambda: game.board() == [0] * 36)
        game.find_two_that_differ(keys)

        board_alone = settled_screenshot(game)
        box = press_until(game, keys, "F3", "the leaders window",
                          lambda: window_box(board_alone, game.screenshot()))
        game.click(box[0] + box[2] + QT_WAYLAND_MINIMISE[0], box[1] + QT_WAYLAND_MINIMISE[1])
        wait_for("the leaders window to be minimised",
                 lambda: not window_box(board_alone, game.screenshot()))
        # The leaders window holds the game busy: a click on the board brings it back and turns
        # no tile.
        game.click_cell(3)
        wait_for("the leaders window to come back", lambda: window_box(board_alone, game.screenshot()))
        press_until(game, keys, "Return", "the leaders window to close",
                    lambda: not window_box(board_alone, game.screenshot()))
        check(game.board() == [0] * 36, "a tile turned while the leaders window was open")
        game.click_cell(3)
        wait_for("tile 3 to turn up", lambda: game.shown(game.screenshot(), 3) not in (0, None))

        press_until(game, keys, "F10", "the program to end", lambda: game.process.poll() is not None)
        check(game.wait_exit() == 0, "exit code is not 0")


def scenario_readme(args):
    """Not a test: the README's picture of a game in progress, taken with --pictures and --shots."""
    check(args.pictures and args.shots, "needs --pictures and --shots")
    with desktop_game(args) as game:
        game.start()
        window = game.wait_main_window()
        check(game.board() == [0] * 36, "not every tile shows its back")
        game.learn_and_play(pairs=9)
        game.click_cell(next(c for c in range(1, 37) if game.shown(game.screenshot(), c) == 0))
        game.xdotool("mousemove", "0", "0")
        wait_for("the last tile to turn up", lambda: game.board().count(0) == 17)
        game.save_screenshot("screenshot", game.frame(window))
        game.key(window, "F10")
        check(game.wait_exit() == 0, "exit code is not 0")


SCENARIOS = tavilo_driver.scenarios_of(globals())


if __name__ == "__main__":
    parser = tavilo_driver.arguments(SCENARIOS)
    parser.add_argument("--wm", choices=WINDOW_MANAGERS, default="none")
    parser.add_argument("--shots", help="a folder to keep screenshots of the windows in")
    parser.add_argument("--pictures", help="a real picture set to play with in place of the test's")
    sys.exit(tavilo_driver.main(SCENARIOS, lambda args: "%s (%s)" % (args.scenario, args.wm), parser))
