#!/usr/bin/python3
"""A whole game played by ear: the real program with Debian's own screen reader, Orca.

Runs inside its own D-Bus session (it starts itself again under dbus-run-session when needed),
with the accessibility bus, IceWM on a private Xvfb, Orca with a silent sound device and a debug
log, and the game with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. The player is the driver: it presses
keys and learns the board only from what Orca says, the log's "SPEECH OUTPUT:" lines. Needs
Debian's orca, speech-dispatcher, espeak-ng, at-spi2-core, python3-pyatspi and dbus.

Usage: tavilo_orca_e2e.py SCENARIO --exe build/tavilo --drawsets build/tools/bundledsets/drawsets
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tavilo_driver  # noqa: E402
from tavilo_driver import AccessibleTree, Failure, Tavilo, check, leads_bytes, wait_for  # noqa: E402

TILE_SAID = re.compile(r"Tile (\d+), (colour \d+)")
NOTIFICATION = re.compile(r"^notification ?(.*)$")
FIRST_FACE = re.compile(r"^Tile (\d+), (colour \d+)\.$")
RESULT = re.compile(r"^Tile (\d+), (colour \d+), (pair|no match)\. Points (-?\d+)\.$")
HINT = re.compile(r"^Hint: tiles? \d+( and \d+)?\.$")
HINT_COST = re.compile(r"^The hint cost 75 points\. Points (-?\d+)\.$")


def start(game):
    """Starts the game, its faces named, once Orca listens; returns the main window."""
    game.write_face_names()
    game.start()
    return game.wait_main_window()


class Player:
    """A player who hears the board and does not see it: walks the focus with the arrow keys,
    turns tiles with Space, and knows of the faces only what Orca said."""

    def __init__(self, game, window):
        self.orca = game.orca
        self.game = game
        self.window = window
        self.at = None
        self.known = {}  # cell: the face Orca named
        self.matched = set()
        self.score = 0

    def keys(self, *keys):
        self.game.key(self.window, *keys)

    def go(self, cell):
        """Walks the focus to cell, hearing each tile on the way; a face-down tile must tell
        nothing of its face."""
        keys = []
        if self.at is None:
            keys.append("Right")  # the first key shows the focus on tile 1
            self.at = 1
        row, column = divmod(self.at - 1, 6)
        to_row, to_column = divmod(cell - 1, 6)
        keys += ["Down" if to_row > row else "Up"] * abs(to_row - row)
        keys += ["Right" if to_column > column else "Left"] * abs(to_column - column)
        self.at = cell
        start = self.orca.heard
        if keys:
            self.keys(*keys)
        if keys:
            self.orca.hear(r"^Tile %d, .*push button" % cell, "tile %d taking the focus" % cell)
        for said in self.orca.since(start):
            for number, face in TILE_SAID.findall(said):
                if int(number) not in self.matched:
                    raise Failure("Orca named the face of face-down tile %s: %r" % (number, said))

    def turn_first(self, cell):
        self.go(cell)
        self.keys("space")
        face = self.orca.hear(r"^notification Tile %d, (colour \d+)\.$" % cell,
                              "the face of tile %d" % cell).group(1)
        self.known[cell] = face
        return face

    def turn_second(self, first, cell):
        """Turns the second tile of a turn and hears its face, the result and the new score."""
        self.go(cell)
        self.keys("space")
        match = self.orca.hear(r"^notification Tile %d, (colour \d+), (pair|no match)\. "
                               r"Points (-?\d+)\.$" % cell, "the turn of tile %d" % cell)
        face, result, score = match.group(1), match.group(2), int(match.group(3))
        self.known[cell] = face
        paired = self.known[first] == face
        check(result == ("pair" if paired else "no match"),
              "tiles %d and %d are %s and %s, but Orca said %r" % (first, cell, self.known[first],
                                                                   face, result))
        self.score += 100 if paired else -10
        check(score == self.score, "Orca said the score is %d, not %d" % (score, self.score))
        if paired:
            self.matched.update((first, cell))
        return paired

    def play(self, pairs=18):
        """Plays by memory until that many pairs are up; returns the number of mismatches."""
        mismatches = 0
        while len(self.matched) < 2 * pairs:
            open_cells = [c for c in range(1, 37) if c not in self.matched]
            first = next((c for c in open_cells if c not in self.known), open_cells[0])
            face = self.turn_first(first)
            partner = next((c for c in open_cells if c != first and self.known.get(c) == face), None)
            second = partner or next(c for c in open_cells if c != first and c not in self.known)
            if not self.turn_second(first, second):
                mismatches += 1
        return mismatches


def press_until(game, window, key, what, done):
    """Presses key on window and releases it only once done() holds. With a screen reader
    listening, Qt holds each key until the reader has seen it, and never frees one whose window
    is gone meanwhile (the sanitizers' runs report it as a leak): a key that closes a message box
    or ends the program is released after it has done so."""
    game.xdotool("windowfocus", "--sync", str(window))
    game.xdotool("keydown", key)
    try:
        return wait_for(what, done)
    finally:
        game.xdotool("keyup", key)


def chord(game, window, modifier, key):
    """Presses modifier+key one key at a time, as a hand does. Qt hands each key to the screen
    reader first and may deliver them out of order when the reader is slow to answer; a lone Alt
    would then open the menu bar."""
    game.xdotool("windowfocus", "--sync", str(window))
    game.xdotool("keydown", modifier)
    time.sleep(0.3)
    game.xdotool("key", key)
    time.sleep(0.3)
    game.xdotool("keyup", modifier)


def leave(game, window):
    """F10 ends the program."""
    press_until(game, window, "F10", "the program to end", lambda: game.process.poll() is not None)
    check(game.wait_exit() == 0, "exit code is not 0")


def hear_new_game(orca, framed=None):
    """Hears the deal, with the tile the keys' frame is on when it shows."""
    frame = r" The frame is on tile %d\." % framed if framed else ""
    orca.hear(r"^notification New game, Points 0\.%s$" % frame, "the new game")


def wait_quiet(orca, seconds=3, timeout=60):
    """Waits until Orca has said nothing new for that many seconds."""
    said = len(orca.said())
    quiet_since = time.monotonic()
    deadline = quiet_since + timeout
    while time.monotonic() - quiet_since < seconds:
        check(time.monotonic() < deadline, "Orca did not fall quiet")
        time.sleep(0.25)
        now = len(orca.said())
        if now != said:
            said, quiet_since = now, time.monotonic()


def follow_notifications(told):
    """Follows the game through the notifications Orca spoke, in order, as a player who only
    listens would: every first face before its turn's result, each result true to the two faces
    and stepping the score by 100 or -10, each hint's tiles before its cost of 75. Returns the
    faces told by cell, the score, and how many turns and hints were heard."""
    faces, score, turns, hints = {}, 0, 0, 0
    waiting = None  # the first tile of the turn under way
    hinted = False  # a hint's tiles heard, its cost not yet
    for said in told:
        text = NOTIFICATION.match(said).group(1)
        check(text.strip(". "), "Orca read a notification without its text: %r" % told)
        first, result = FIRST_FACE.match(text), RESULT.match(text)
        hint, cost = HINT.match(text), HINT_COST.match(text)
        if first:
            check(waiting is None and not hinted, "%r came before the turn or the hint before it "
                  "was told whole: %r" % (text, told))
            waiting = int(first.group(1))
            faces[waiting] = first.group(2)
        elif result:
            cell, face, outcome = int(result.group(1)), result.group(2), result.group(3)
            check(waiting is not None and not hinted,
                  "%r came without its first tile or after a hint's tiles: %r" % (text, told))
            faces[cell] = face
            paired = faces[waiting] == face
            check(outcome == ("pair" if paired else "no match"),
                  "tiles %d and %d are %s and %s, but Orca said %r" % (waiting, cell,
                                                                       faces[waiting], face, text))
            score += 100 if paired else -10
            check(int(result.group(4)) == score, "%r, but the score is %d: %r" % (text, score, told))
            waiting = None
            turns += 1
        elif hint:
            check(not hinted, "two hints' tiles without a cost between them: %r" % told)
            hinted = True
        elif cost:
            check(hinted, "a hint's cost without its tiles: %r" % told)
            score -= 75
            check(int(cost.group(1)) == score, "%r, but the score is %d: %r" % (text, score, told))
            hinted = False
            hints += 1
        else:
            raise Failure("Orca said an unexpected notification %r" % text)
    check(not hinted, "the last hint's cost was not heard: %r" % told)
    return faces, score, turns, hints


def scenario_wholegame(args):
    """A whole game by ear at the usual 500 ms: every turn, hint, deal and the end spoken, the
    name entered and the leaders table walked cell by cell with its headings."""
    with Tavilo(args.exe, drawsets=args.drawsets, wm="icewm", orca=True) as game:
        orca = game.orca
        window = start(game)
        orca.hear(r"^Tavilo: Animals frame", "the main window")
        orca.hear(r"^A memory game of pairs", "the main window's description")
        player = Player(game, window)
        player.go(1)
        # A hint tells its tiles, then its cost with the score.
        player.keys("F4")
        orca.hear(r"^notification Hint: tiles 1 and \d+\.$", "the hint's tiles")
        player.score -= 75
        orca.hear(r"^notification The hint cost 75 points\. Points %d\.$" % player.score,
                  "the hint's cost")
        # A new game says so, with the score.
        player.turn_first(1)
        player.keys("F2")
        hear_new_game(orca, framed=1)
        player.known.clear()
        player.score = 0
        mismatches = player.play()
        check(mismatches > 0, "the game had no mismatch to hear")
        final = player.score
        orca.hear(r"^notification All pairs found\. Your final score: %d points\.$" % final,
                  "the final score")
        orca.hear(r"Congratulations!!!", "the congratulation")
        box = game.wait_other_window("the congratulation")
        press_until(game, box, "Return", "the congratulation to close",
                    lambda: box not in game.windows_of_process(r"^$"))
        orca.hear(r"^Input your name", "the name entry")
        entry = game.wait_window("the name entry", r"^Input your name$")
        game.type(entry, "Ear")
        game.key(entry, "Return")
        expected = leads_bytes([(b"Ear", final)] + [(b"none", 0)] * 9)
        wait_for("the result in Leads.dat", lambda: game.leads() == expected)

        # The leaders window: its name and description once, the table, then its first row;
        # each cell the arrows reach is read with its column's heading, a new row whole.
        start_leaders = orca.heard
        orca.hear(r"^Leaders frame", "the leaders window")
        orca.hear(r"^Enter, OK or a click anywhere closes the window", "the leaders window's description")
        orca.hear(r"^The ten best results\.$", "the table's name")
        orca.hear(r"^table with 10 rows 3 columns", "the table's size")
        for pattern in (r"^1\.$", r"^Ear\.$", r"^%d\.$" % final):
            orca.hear(pattern, "the first row's %s" % pattern)
        leaders = game.wait_other_window("the leaders window")
        for key, pattern in (("Right", r"^Name column header Ear\.$"),
                             ("Right", r"^Points column header %d\.$" % final),
                             ("Down", r"^2\.$"), ("Left", r"^Name column header none\.$"),
                             ("Left", r"^Rank column header 2\.$")):
            game.key(leaders, key)
            orca.hear(pattern, "%s to read %s" % (key, pattern))
        told = orca.since(start_leaders)
        check(sum("Enter, OK or a click anywhere" in said for said in told) == 1,
              "the leaders window's description was read %r" % told)
        game.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        # Back on the board after the congratulation, the name entry and the leaders, the
        # main window's description is not read again.
        orca.hear(r"^Tavilo: Animals frame", "the return to the board")
        time.sleep(1)
        described = [said for said in orca.said() if said.startswith("A memory game")]
        check(len(described) == 1, "the main window's description was read %d times" % len(described))
        leave(game, window)


def scenario_slowmismatch(args):
    """At the longest delay, 2 s, a mismatch is still spoken, with its face, when the pause ends."""
    with Tavilo(args.exe, drawsets=args.drawsets, wm="icewm", orca=True) as game:
        orca = game.orca
        window = start(game)
        orca.hear(r"^A memory game of pairs", "the main window's description")
        chord(game, window, "alt", "o")
        options = game.wait_window("the options window", r"^Options$")
        game.key(options, "Tab", "Tab", "End")
        orca.hear(r"^2000$", "the delay at 2000 ms")
        game.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        hear_new_game(orca)
        # The player waits for the board's window to be back before using its keys.
        orca.hear(r"^Tavilo: Animals frame", "the return to the board")
        time.sleep(0.5)
        player = Player(game, window)
        mismatches = player.play(pairs=1)
        while not mismatches:
            mismatches = player.play(pairs=len(player.matched) // 2 + 1)
        leave(game, window)


def scenario_fastplay(args):
    """A quick player: keys 50 ms apart, each turn, hint and step of the frame coming before
    Orca has read what the last one told. Every face, result and hint's cost is heard whole and
    in order, the score they tell is the board's, and no face is said that was not turned up."""
    with Tavilo(args.exe, drawsets=args.drawsets, wm="icewm", orca=True) as game:
        orca = game.orca
        window = start(game)
        orca.hear(r"^A memory game of pairs", "the main window's description")
        heard = orca.heard
        # The first key shows the frame on tile 1, each Right goes on along the first row, and
        # Down to the second. A key that comes during the hint's highlight is dropped, as
        # designed: the hints come last in a burst, and one after another as soon as each
        # highlight is over.
        for keys, delay in ((["Right", "space", "Right", "space"], 50),
                            (["Right", "space", "F4"], 50),
                            (["Right", "space", "Right", "space", "Right", "space"], 50),
                            (["F4"] * 4, 900),
                            (["Down", "space", "F4"], 50)):
            game.xdotool("windowfocus", "--sync", str(window))
            game.xdotool("key", "--delay", str(delay), *keys)
            wait_quiet(orca, seconds=1.5)
        said = orca.since(heard)
        told = [line for line in said if NOTIFICATION.match(line)]
        faces, score, turns, hints = follow_notifications(told)
        check(turns >= 2 and hints >= 3,
              "only %d turns and %d hints were heard of the keys: %r" % (turns, hints, told))
        for line in said:
            for number, face in TILE_SAID.findall(line):
                check(faces.get(int(number)) == face,
                      "Orca named the face of tile %s, which was not turned up: %r" % (number, line))
        reader = AccessibleTree()
        reader.find_app()
        shown = [o.name for o in reader.walk() if (o.name or "").startswith("Points ")]
        check(shown == ["Points %d" % score],
              "the board shows %r, but Orca told of %d points" % (shown, score))
        leave(game, window)


def scenario_frameheard(args):
    """The keys' frame by ear: an arrow at the board's edge says so, and the deal after Options
    closes with a change says which tile the frame is on, where the next arrow goes on from."""
    with Tavilo(args.exe, drawsets=args.drawsets, wm="icewm", orca=True) as game:
        orca = game.orca
        window = start(game)
        orca.hear(r"^A memory game of pairs", "the main window's description")
        player = Player(game, window)
        player.go(2)
        player.keys("Up")
        orca.hear(r"^notification Edge of the board, tile 2\.$", "the top edge")
        player.go(1)
        player.keys("Left")
        orca.hear(r"^notification Edge of the board, tile 1\.$", "the left edge")
        chord(game, window, "alt", "o")
        options = game.wait_window("the options window", r"^Options$")
        game.key(options, "Tab", "Tab", "End")
        orca.hear(r"^2000$", "the delay at 2000 ms")
        game.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        hear_new_game(orca, framed=1)
        orca.hear(r"^Tavilo: Animals frame", "the return to the board")
        time.sleep(0.5)
        game.key(window, "Right")
        orca.hear(r"^Tile 2, face down push button", "the frame going on from tile 1")
        leave(game, window)


def scenario_setbykeys(args):
    """A picture set chosen by the arrow keys on the list is heard by name and place; an arrow on
    OK leaves the focus there and the set as it was; OK deals the set heard."""
    with Tavilo(args.exe, drawsets=args.drawsets, wm="icewm", orca=True,
                sets=("Animals", "Birds", "Cars")) as game:
        orca = game.orca
        window = start(game)
        orca.hear(r"^A memory game of pairs", "the main window's description")
        chord(game, window, "alt", "o")
        options = game.wait_window("the options window", r"^Options$")
        orca.hear(r"^OK push button", "OK taking the focus")
        on_ok = orca.heard
        game.key(options, "Down", "Down")
        time.sleep(1.5)
        told = orca.since(on_ok)
        check(not any(re.search(r" of 3", said) for said in told),
              "an arrow on OK changed the set: %r" % told)
        check(game.windows_of_process(r"^Tavilo: Animals$"), "an arrow on OK changed the set")
        game.key(options, "Tab")
        orca.hear(r"combo box", "the list taking the focus")
        # Wherever the search listed the current set, End and Home each choose another.
        game.key(options, "End", "Home")
        first = orca.hear(r"^notification (\w+), 1 of 3\.$", "the first set").group(1)
        game.key(options, "Down")
        second = orca.hear(r"^notification (\w+), 2 of 3\.$", "the second set").group(1)
        check(first != second, "the first and the second set are both %s" % first)
        game.wait_window("the caption of the set heard", "^Tavilo: %s$" % second)
        game.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
        hear_new_game(orca)
        game.wait_main_window(title="Tavilo: %s" % second)
        leave(game, window)


def scenario_clearbykeys(args):
    """The leaders table cleared by keyboard alone: Tab past the table to "Clear", Space asks,
    Enter answers Yes, Tab to "OK" and Enter closes."""
    with Tavilo(args.exe, drawsets=args.drawsets, wm="icewm", orca=True) as game:
        orca = game.orca
        with open(os.path.join(game.work, "Leads.dat"), "wb") as f:
            f.write(leads_bytes([(b"Ear", 500)] + [(b"none", 0)] * 9))
        window = start(game)
        orca.hear(r"^A memory game of pairs", "the main window's description")
        game.key(window, "F3")
        orca.hear(r"^Leaders frame", "the leaders window")
        orca.hear(r"^Ear\.$", "the first row's name")
        leaders = game.wait_other_window("the leaders window")
        # Thirty cells, then the buttons.
        game.key(leaders, *["Tab"] * 30)
        orca.hear(r"^Clear push button", "Clear taking the focus")
        game.key(leaders, "space")
        orca.hear(r"Are you shure\?", "the question")
        question = wait_for("the question", lambda: [
            w for w in game.windows_of_process(r"^Tavilo$") if w != window])[0]
        press_until(game, question, "Return", "the question to close",
                    lambda: question not in game.windows_of_process(r"^Tavilo$"))
        expected = leads_bytes([(b"none", 0)] * 10)
        wait_for("the cleared table in Leads.dat", lambda: game.leads() == expected)
        check(leaders in game.windows_of_process(r"^$"), "the leaders window closed with the question")
        game.key(leaders, "Tab")
        orca.hear(r"^OK push button", "OK taking the focus")
        game.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
        leave(game, window)


class Reader(Player):
    """A player of pictures and words by ear: each tile is heard as a word or as a picture, and
    the pair of a word is the picture of the same name."""

    SIDE = r"(the word |picture of )(colour \d+)"

    def __init__(self, game, window):
        super().__init__(game, window)
        self.sides = {}  # cell: "word" or "picture"

    def heard(self, cell, match):
        self.sides[cell] = "word" if match.group(1) == "the word " else "picture"
        self.known[cell] = match.group(2)
        return match.group(2)

    def turn_first(self, cell):
        self.go(cell)
        self.keys("space")
        return self.heard(cell, self.orca.hear(r"^notification Tile %d, %s\.$" % (cell, self.SIDE),
                                               "the side of tile %d" % cell))

    def turn_second(self, first, cell):
        self.go(cell)
        self.keys("space")
        match = self.orca.hear(r"^notification Tile %d, %s, (pair|no match)\. Points (-?\d+)\.$"
                               % (cell, self.SIDE), "the turn of tile %d" % cell)
        face = self.heard(cell, match)
        paired = self.known[first] == face
        check(match.group(3) == ("pair" if paired else "no match"),
              "tiles %d and %d are %s and %s, but Orca said %r" % (first, cell, self.known[first],
                                                                   face, match.group(3)))
        if paired:
            check({self.sides[first], self.sides[cell]} == {"word", "picture"},
                  "the pair of tiles %d and %d is not a word and a picture" % (first, cell))
            self.matched.update((first, cell))
        self.score += 100 if paired else -10
        check(int(match.group(4)) == self.score, "Orca said the score is %s" % match.group(4))
        return paired


def scenario_words(args):
    """A whole game of pictures and words by ear: Orca says each tile as the word its card shows
    or as the picture it shows, and every pair found is one of each."""
    with Tavilo(args.exe, drawsets=args.drawsets, wm="icewm", orca=True) as game:
        os.makedirs(os.path.join(game.config_home, "tavilo"))
        with open(os.path.join(game.config_home, "tavilo", "tavilo.conf"), "w") as f:
            f.write("[game]\npicturesAndWords=true\n")
        orca = game.orca
        window = start(game)
        orca.hear(r"^Tavilo: Animals frame", "the main window")
        player = Reader(game, window)
        player.play()
        check(list(player.sides.values()).count("word") == 18,
              "Orca heard %d words" % list(player.sides.values()).count("word"))
        box = game.wait_other_window("the congratulation")
        press_until(game, box, "Return", "the congratulation to close",
                    lambda: box not in game.windows_of_process(r"^$"))
        leave(game, window)


class TurnTaker(Player):
    """A player of a game of several, who hears the board and whose turn it is: each result
    names the player on turn with their points, and a mismatch hands the turn on."""

    def __init__(self, game, window, names):
        super().__init__(game, window)
        self.names = names
        self.on_turn = 0
        self.scores = [0] * len(names)

    def turn_second(self, first, cell):
        self.go(cell)
        self.keys("space")
        name = self.names[self.on_turn]
        match = self.orca.hear(r"^notification Tile %d, (colour \d+), (pair|no match)\. (\w+), "
                               r"points (-?\d+)\." % cell, "the turn of tile %d" % cell)
        face, result, said_name, score = match.group(1), match.group(2), match.group(3), int(match.group(4))
        self.known[cell] = face
        paired = self.known[first] == face
        check(result == ("pair" if paired else "no match"),
              "tiles %d and %d are %s and %s, but Orca said %r" % (first, cell, self.known[first],
                                                                   face, result))
        check(said_name == name, "Orca said the turn was %s's, not %s's" % (said_name, name))
        self.scores[self.on_turn] += 100 if paired else -10
        check(score == self.scores[self.on_turn],
              "Orca said %s has %d points, not %d" % (name, score, self.scores[self.on_turn]))
        if paired:
            self.matched.update((first, cell))
        else:
            self.on_turn = (self.on_turn + 1) % len(self.names)
            following = self.names[self.on_turn]
            # The mismatch is said with the next player's turn, in one notification.
            said = self.orca.since(self.orca.heard - 1)[0]
            check(re.search(r"%s's turn, %d points\.$" % (following, self.scores[self.on_turn]), said),
                  "Orca did not say whose turn it is after the mismatch: %r" % said)
        return paired


def scenario_twoplayers(args):
    """Two players chosen by keyboard and ear in the players window, then a whole game of two by
    ear: whose turn it is after every mismatch, each result with the player's name and points,
    and the end with every score."""
    with Tavilo(args.exe, drawsets=args.drawsets, wm="icewm", orca=True) as game:
        orca = game.orca
        window = start(game)
        orca.hear(r"^Tavilo: Animals frame", "the main window")
        chord(game, window, "alt", "g")
        orca.hear(r"^New\.", "the Game menu's first command")
        game.key(window, "p")
        orca.hear(r"^Players frame", "the players window")
        orca.hear(r"^Number of players: 1 spin button", "the number of players")
        players = game.wait_window("the players window", r"^Players$")
        game.type(players, "2")
        for number, name in enumerate(("Anna", "Ben"), 1):
            game.key(players, "Tab")
            orca.hear(r"^Player %d: " % number, "player %d's name box" % number)
            game.type(players, name)
        game.key(players, "Return")
        orca.hear(r"^notification New game, Points 0(\. The frame is on tile \d+)?\. Anna's turn, "
                  r"0 points\.$", "Anna's turn")

        player = TurnTaker(game, window, ["Anna", "Ben"])
        mismatches = player.play()
        check(mismatches > 0, "the game had no mismatch to hear")
        best = max(player.scores)
        winners = [n for n, s in zip(player.names, player.scores) if s == best]
        scores = "; ".join("%s, %d points" % (n, s) for n, s in zip(player.names, player.scores))
        if len(winners) == 1:
            end = r"^notification All pairs found\. %s wins with %d points\. %s\.$" % (winners[0], best, re.escape(scores))
        else:
            end = r"^notification All pairs found\. A draw: Anna and Ben share the highest score, %d points\. %s\.$" % (best, re.escape(scores))
        orca.hear(end, "the end with every score")
        box = game.wait_other_window("the final message")
        press_until(game, box, "Return", "the final message to close",
                    lambda: box not in game.windows_of_process(r"^$"))
        time.sleep(1)
        check(not game.windows_of_process(r"^Input your name$"), "a game of two asked for a name")
        leave(game, window)


SCENARIOS = tavilo_driver.scenarios_of(globals())


if __name__ == "__main__":
    sys.exit(tavilo_driver.main(SCENARIOS, lambda args: "orca %s" % args.scenario,
                                own_session_bus=__file__))
