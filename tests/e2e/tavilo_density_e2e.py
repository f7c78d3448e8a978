#!/usr/bin/env python3
"""The real program on a high-density screen: QT_SCALE_FACTOR=2 on a 2560 x 2048 Xvfb.

The bundled pictures are 120 x 120: at 200 % a tile of 60 x 60 points shows them one screen
pixel per picture pixel, and every window keeps its layout at twice its size. With
--screenshots DIR it also writes the README's pictures of a game at 100 % and 200 %.

Usage: tavilo_density_e2e.py --exe build/tavilo --gfx build/Gfx [--screenshots docs]
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tavilo_e2e as e2e  # noqa: E402
from tavilo_e2e import Failure, check, wait_for  # noqa: E402

WIDTH, HEIGHT = 2560, 2048
BOARD_LEFT, BOARD_TOP, PITCH, INSET, PANEL_HEIGHT = 32, 24, 72, 5, 505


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


class Screen:
    def __init__(self):
        self.process, self.name = e2e.start_xvfb(WIDTH, HEIGHT)
        self.env = dict(os.environ, DISPLAY=self.name)
        wait_for("Xvfb to start", lambda: subprocess.run(
            ["xdotool", "getdisplaygeometry"], env=self.env, capture_output=True).returncode == 0)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)

    def run(self, *command):
        return e2e.run(*command, env=self.env)

    def geometry(self, window):
        return e2e.client_geometry(self.env, window)

    def shot(self):
        return e2e.screenshot(self.env, WIDTH, HEIGHT)

    @staticmethod
    def pixel(shot, x, y):
        return e2e.pixel_at(shot, WIDTH, x, y)


class Game:
    def __init__(self, args, screen, scale):
        self.screen = screen
        self.root = tempfile.mkdtemp(prefix="tavilo-density-")
        bin_dir = os.path.join(self.root, "bin")
        self.work = os.path.join(self.root, "work")
        os.makedirs(self.work)
        shutil.copytree(args.gfx, os.path.join(bin_dir, "Gfx"))
        shutil.copy2(args.exe, bin_dir)
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(screen.env, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale), XDG_RUNTIME_DIR=runtime)
        self.scale = scale
        self.process = e2e.start_program("tavilo at %d %%" % (scale * 100), [os.path.join(bin_dir, "tavilo")],
                                         cwd=self.work, env=env)

    def windows(self, name_regex):
        return e2e.windows_of_process(self.screen.env, self.process, name_regex)

    def key(self, window, *keys):
        e2e.send_keys(self.screen.env, window, *keys)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def layout(args, screen, scale, screenshots):
    """Starts the game at scale; returns the sizes of its windows in screen pixels."""
    game = Game(args, screen, scale)
    try:
        window = wait_for("the main window", lambda: game.windows(r"^Tavilo: Animals$"))[0]
        x, y, w, h = screen.geometry(window)
        origin = (x, y + h - PANEL_HEIGHT * scale)

        def picture_at(cell):
            row, column = divmod(cell - 1, 6)
            return (origin[0] + (BOARD_LEFT + PITCH * column + INSET) * scale,
                    origin[1] + (BOARD_TOP + PITCH * row + INSET) * scale)
        back = read_bmp(os.path.join(args.gfx, "Animals", "Space.bmp"))
        side = 60 * scale
        if scale == 2:
            check(len(back) == 120, "the bundled back is not 120 pixels high")
            # Every screen pixel of the tile is the picture's own pixel, nothing smoothed.
            shot = wait_for("the board", lambda: (lambda s: s if Screen.pixel(s, *picture_at(1)) == back[0][0] else None)(screen.shot()))
            for cell in (1, 36):
                px, py = picture_at(cell)
                for yy in range(side):
                    for xx in range(side):
                        got = Screen.pixel(shot, px + xx, py + yy)
                        if got != back[yy][xx]:
                            raise Failure("tile %d differs at %d,%d: %r, not %r" % (cell, xx, yy, got, back[yy][xx]))
        sizes = {"main": (w, h)}
        if screenshots:
            # A game in progress: one tile waits face up, the keyboard's frame beside it.
            px, py = picture_at(8)
            e2e.run("xdotool", "mousemove", str(px + side // 2), str(py + side // 2), "click", "1",
                    "mousemove", "0", "0", env=screen.env)
            wait_for("tile 8 to turn up", lambda: Screen.pixel(screen.shot(), px + side // 2, py + 4 * scale) != back[4 * scale][side // 2])
            game.key(window, "Right", "Right")
            fx, fy = picture_at(9)
            wait_for("the frame on tile 9", lambda: Screen.pixel(screen.shot(), fx, fy + side // 2) == (0, 0, 0))
            screen.run("import", "-window", str(window), os.path.join(screenshots, "screenshot-%d.png" % (scale * 100)))
        game.key(window, "F3")
        leaders = wait_for("the leaders window", lambda: [v for v in game.windows(r"^$") if v != window])[0]
        sizes["leaders"] = screen.geometry(leaders)[2:]
        game.key(leaders, "Return")
        wait_for("the leaders window to close", lambda: leaders not in game.windows(r"^$"))
        game.key(window, "alt+o")
        options = wait_for("the options window", lambda: game.windows(r"^Options$"))[0]
        sizes["options"] = screen.geometry(options)[2:]
        game.key(options, "Return")
        wait_for("the options window to close", lambda: not game.windows(r"^Options$"))
        game.key(window, "F10")
        game.process.wait(timeout=10)
        return sizes
    finally:
        game.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--gfx", required=True)
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    screen = Screen()
    try:
        normal = layout(args, screen, 1, args.screenshots)
        dense = layout(args, screen, 2, args.screenshots)
        check(normal["leaders"] == (204, 235) and normal["options"] == (314, 172),
              "the windows at 100 %% are %r" % normal)
        for window in normal:
            check(tuple(2 * v for v in normal[window]) == tuple(dense[window]),
                  "the %s window is %r at 100 %% but %r at 200 %%" % (window, normal[window], dense[window]))
    except Failure as failure:
        print("FAIL: density: %s" % failure)
        e2e.print_error_logs()
        return 1
    finally:
        screen.close()
        e2e.remove_error_logs()
    print("PASS: density")
    return 0


if __name__ == "__main__":
    sys.exit(main())
