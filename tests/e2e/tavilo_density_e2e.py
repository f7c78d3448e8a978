#!/usr/bin/env python3
"""The real program on a high-density screen: QT_SCALE_FACTOR=2 on a 2560 x 2048 Xvfb.

The bundled pictures are 120 x 120: at 200 % a tile of 60 x 60 points shows them one screen
pixel per picture pixel, and every window keeps its layout at twice its size. With
--screenshots DIR it also writes the README's pictures of a game at 100 % and 200 %.

Usage: tavilo_density_e2e.py --exe build/tavilo --gfx build/Gfx [--screenshots docs]
"""

import argparse
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tavilo_driver import Failure, Tavilo, check, report, run, wait_for  # noqa: E402

WIDTH, HEIGHT = 2560, 2048


def read_bmp(path):
    """A 24-bit bottom-up BMP as rows of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    bits, = struct.unpack_from("<H", data, 28)
    check(bits == 24 and height > 0, "%s is not a bottom-up 24-bit BMP" % path)
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height):
        row = data[offset + (height - 1 - y) * stride:][:width * 3]
        rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, width * 3, 3)])
    return rows


def layout(game, scale, screenshots):
    """Starts the game at scale; returns the sizes of its windows in screen pixels."""
    game.start(scale=scale)
    window = game.wait_main_window()
    _, _, w, h = game.geometry(window)
    back = read_bmp(game.gfx("Animals", "Space.bmp"))
    side = 60 * scale
    if scale == 2:
        check(len(back) == 120, "the bundled back is not 120 pixels high")
        # Every screen pixel of the tile is the picture's own pixel, nothing smoothed.
        shot = wait_for("the board", lambda: (lambda s: s if game.pixel(s, *game.picture_corner(1)) == back[0][0] else None)(game.screenshot()))
        for cell in (1, 36):
            px, py = game.picture_corner(cell)
            for yy in range(side):
                for xx in range(side):
                    got = game.pixel(shot, px + xx, py + yy)
                    if got != back[yy][xx]:
                        raise Failure("tile %d differs at %d,%d: %r, not %r" % (cell, xx, yy, got, back[yy][xx]))
    sizes = {"main": (w, h)}
    if screenshots:
        # A game in progress: one tile waits face up, the keyboard's frame beside it.
        px, py = game.picture_corner(8)
        game.xdotool("mousemove", str(px + side // 2), str(py + side // 2), "click", "1",
                     "mousemove", "0", "0")
        wait_for("tile 8 to turn up", lambda: game.pixel(game.screenshot(), px + side // 2, py + 4 * scale) != back[4 * scale][side // 2])
        game.key(window, "Right", "Right")
        fx, fy = game.picture_corner(9)
        wait_for("the frame on tile 9", lambda: game.pixel(game.screenshot(), fx, fy + side // 2) == (0, 0, 0))
        run("import", "-window", str(window), os.path.join(screenshots, "screenshot-%d.png" % (scale * 100)),
            env=game.desktop.env)
    game.key(window, "F3")
    leaders = game.wait_other_window("the leaders window")
    sizes["leaders"] = game.geometry(leaders)[2:]
    game.key(leaders, "Return")
    wait_for("the leaders window to close", lambda: leaders not in game.windows_of_process(r"^$"))
    game.key(window, "alt+o")
    options = game.wait_window("the options window", r"^Options$")
    sizes["options"] = game.geometry(options)[2:]
    game.key(options, "Return")
    wait_for("the options window to close", lambda: not game.windows_of_process(r"^Options$"))
    game.key(window, "F10")
    game.process.wait(timeout=10)
    return sizes


def density(args):
    """The windows at 100 % and at 200 % on one screen: twice the size, the pictures pixel for
    pixel."""
    with Tavilo(args.exe, gfx=args.gfx, size=(WIDTH, HEIGHT)) as game:
        normal = layout(game, 1, args.screenshots)
        dense = layout(game, 2, args.screenshots)
        check(normal["leaders"] == (204, 235) and normal["options"] == (314, 172),
              "the windows at 100 %% are %r" % normal)
        for window in normal:
            check(tuple(2 * v for v in normal[window]) == tuple(dense[window]),
                  "the %s window is %r at 100 %% but %r at 200 %%" % (window, normal[window], dense[window]))


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--gfx", required=True)
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    sys.exit(report("density", lambda: density(args)))
