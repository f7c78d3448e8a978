#!/usr/bin/env python3
"""The game as `cmake --install` lays it out in a prefix, and the installed game started under
Xvfb from another folder: from a shell by bin/tavilo, and by the desktop entry's command.

Usage: installed_game.py install|shell|menu --build BUILD_DIR --prefix PREFIX --app-id ID
         [--cmake CMAKE] [--source SOURCE_DIR --files-url URL_OF_ITS_FILES]
  install  installs BUILD_DIR into PREFIX (emptied first) and checks the layout
  shell    starts PREFIX/bin/tavilo from a fresh folder: "Leads.dat" lands in that folder
  menu     starts the desktop entry's command: "Leads.dat" lands in $XDG_DATA_HOME/tavilo
"""

import argparse
import os
import shlex
import shutil
import struct
import subprocess
import sys
from xml.etree import ElementTree

# The desktop and the player of the end-to-end drivers.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import tavilo_driver  # noqa: E402
from tavilo_driver import DEFAULT_LEADS, Tavilo, check, report  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SETS = ("Animals", "Fruits", "Nature", "Numbers", "Sports", "Vehicles")
# The sets whose faces have partner pictures, "1b.bmp" to "18b.bmp".
PARTNERED = ("Numbers",)
# The languages of the game's translations: each set names its faces in each of them.
LANGUAGES = ("de", "fr", "es", "it", "pt_BR", "nl", "pl", "cs", "ru", "uk", "el", "tr", "ja", "zh_CN",
             "ko", "ar", "he")


def wait_for(what, probe, timeout=30.0):
    """Polls probe() until it returns something true, for 30 seconds unless told otherwise: the
    installed game may start slower than the one in the build."""
    return tavilo_driver.wait_for(what, probe, timeout=timeout)


def desktop_entry(prefix, app_id):
    path = os.path.join(prefix, "share", "applications", app_id + ".desktop")
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep:
                entry[key] = value
    return entry


def check_translated_texts(entry, metainfo):
    """A menu and a software centre in each of the game's languages name and describe it in it."""
    summaries = {}
    for summary in ElementTree.parse(metainfo).getroot().findall("./summary"):
        summaries[summary.get("{http://www.w3.org/XML/1998/namespace}lang")] = summary.text
    for language in LANGUAGES:
        for key in ("GenericName", "Comment", "Keywords"):
            value = entry.get("%s[%s]" % (key, language), "")
            check(value and value != entry[key], "the desktop entry has no %s[%s]" % (key, language))
        check(summaries.get(language, summaries[None]) != summaries[None],
              "the metainfo has no summary in %s" % language)


XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def check_translated_description(metainfo):
    """A software centre shows the description and the screenshots' captions in each of the
    game's languages: every English paragraph, item and caption is followed at once by its
    translations, one in each language in the order of LANGUAGES."""
    root = ElementTree.parse(metainfo).getroot()
    parents = root.findall("./description") + root.findall("./description/ul")
    parents += root.findall("./screenshots/screenshot")
    check(len(parents) > 2, "the metainfo has no description or no screenshots")
    for parent in parents:
        texts = [child for child in parent if child.tag in ("p", "li", "caption")]
        for at, english in enumerate(texts):
            if english.get(XML_LANG) is not None:
                continue
            original = " ".join(english.text.split())
            after = texts[at + 1:at + 1 + len(LANGUAGES)]
            languages = tuple(t.get(XML_LANG) for t in after)
            check(languages == LANGUAGES, "the metainfo's %s %r is followed by %s, not by %s"
                  % (english.tag, original, languages, LANGUAGES))
            for translation in after:
                text = " ".join((translation.text or "").split())
                check(text and text != original, "the metainfo's %s %r has no translation in %s"
                      % (english.tag, original, translation.get(XML_LANG)))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", path + " is no PNG")
    return struct.unpack(">II", head[16:24])


def check_screenshots(args, metainfo):
    """Every screenshot of the metainfo is an image of the repository, of the size it states."""
    images = ElementTree.parse(metainfo).getroot().findall("./screenshots/screenshot/image")
    check(images, "the metainfo shows no screenshot")
    for image in images:
        url = image.text.strip()
        check(url.startswith(args.files_url + "/"), "the screenshot %s is not in the repository" % url)
        path = os.path.join(args.source, url[len(args.files_url) + 1:])
        check(os.path.isfile(path), "the screenshot %s is no file of the repository" % url)
        stated = (int(image.get("width")), int(image.get("height")))
        check(png_size(path) == stated, "%s is %r, not %r" % (path, png_size(path), stated))


# The licences' short names in the copyright file, as SPDX writes them in the AppStream metadata.
SPDX_NAMES = {"GPL-3+": "GPL-3.0-or-later", "OFL-1.1": "OFL-1.1", "CC0-1.0": "CC0-1.0"}
METAINFO_SOURCE = "packaging/tavilo.metainfo.xml.in"


def copyright_paragraphs(path):
    """The paragraphs of a machine-readable copyright file, each a dict of its fields; a field's
    continuation lines follow its first line, one per line."""
    paragraphs = []
    with open(path, encoding="utf-8") as f:
        for block in f.read().split("\n\n"):
            fields, name = {}, None
            for line in block.splitlines():
                if line[:1] in (" ", "\t") and name:
                    fields[name] += "\n" + line.strip()
                elif ":" in line:
                    name, _, value = line.partition(":")
                    fields[name] = value.strip()
            if fields:
                paragraphs.append(fields)
    return paragraphs


def check_licences(copyright_path, metainfo):
    """The copyright file is machine-readable, gives the text of every licence it names, and
    agrees with the metainfo: the metadata's licence is that of the metainfo's source, and the
    project's licence is every other licence of the files, joined by AND."""
    paragraphs = copyright_paragraphs(copyright_path)
    check(paragraphs and paragraphs[0].get("Format", "").startswith(
        "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"),
        "the copyright file is not in the machine-readable format")
    texts = {fields["License"].split("\n")[0] for fields in paragraphs
             if "License" in fields and "\n" in fields["License"]}
    project, metadata = set(), set()
    for fields in paragraphs:
        if "Files" not in fields:
            continue
        check("License" in fields, "the files %s have no licence" % fields["Files"])
        names = fields["License"].split("\n")[0].split(" and ")
        for name in names:
            check(name in texts, "the copyright file names %s without its text" % name)
            check(name in SPDX_NAMES, "no SPDX name is known for %s" % name)
        spdx = {SPDX_NAMES[name] for name in names}
        (metadata if fields["Files"].split() == [METAINFO_SOURCE] else project).update(spdx)

    root = ElementTree.parse(metainfo).getroot()
    stated = set(root.findtext("project_license", "").split(" AND "))
    check(stated == project, "the metainfo's project licence is %r, the files' %r" % (stated, project))
    stated = {root.findtext("metadata_license", "")}
    check(stated == metadata, "the metainfo's metadata licence is %r, its source's %r" % (stated, metadata))


def scenario_install(args):
    """cmake --install into an empty prefix gives the whole layout, and nothing in odd places."""
    shutil.rmtree(args.prefix, ignore_errors=True)
    # Every install rule is in the default component; naming it makes cmake write the list of
    # installed files to install_manifest_Unspecified.txt, so install_manifest.txt, which lists
    # the developer's own install, is left alone.
    result = subprocess.run([args.cmake, "--install", args.build, "--prefix", args.prefix,
                             "--component", "Unspecified"], capture_output=True, text=True)
    check(result.returncode == 0, "cmake --install failed: " + result.stderr)
    p = lambda *parts: os.path.join(args.prefix, *parts)

    game = p("lib", "tavilo", "tavilo")
    check(os.path.isfile(game) and os.access(game, os.X_OK), "no executable lib/tavilo/tavilo")
    link = p("bin", "tavilo")
    check(os.path.islink(link), "bin/tavilo is not a link")
    check(not os.path.isabs(os.readlink(link)), "bin/tavilo is an absolute link, wrong under DESTDIR")
    check(os.path.realpath(link) == os.path.realpath(game), "bin/tavilo does not lead to the game")
    maker = p("lib", "tavilo", "tavilo-makeset")
    check(os.path.isfile(maker) and os.access(maker, os.X_OK), "no executable lib/tavilo/tavilo-makeset")
    check(os.path.realpath(p("bin", "tavilo-makeset")) == os.path.realpath(maker),
          "bin/tavilo-makeset does not lead to the set maker")
    for name in SETS:
        pictures = sorted(os.listdir(p("lib", "tavilo", "Gfx", name)))
        names = ["names.txt"] + ["names.%s.txt" % language for language in LANGUAGES]
        partners = ["%db.bmp" % n for n in range(1, 19)] if name in PARTNERED else []
        check(pictures == sorted(["Space.bmp"] + names + ["%d.bmp" % n for n in range(1, 19)] + partners),
              "the set %s is incomplete: %s" % (name, pictures))
    check(sorted(os.listdir(p("lib", "tavilo", "Gfx"))) == sorted(SETS), "Gfx holds more than the sets")

    launcher = p("lib", "tavilo", "tavilo-launcher")
    check(os.access(launcher, os.X_OK), "the launcher is not executable")
    entry = desktop_entry(args.prefix, args.app_id)
    exec_line = shlex.split(entry.get("Exec", ""))
    check(exec_line == [launcher], "the desktop entry starts %r" % entry.get("Exec"))
    check(entry.get("Icon") == args.app_id, "the desktop entry's icon is %r" % entry.get("Icon"))
    check_translated_texts(entry, p("share", "metainfo", args.app_id + ".metainfo.xml"))
    check_translated_description(p("share", "metainfo", args.app_id + ".metainfo.xml"))
    check_screenshots(args, p("share", "metainfo", args.app_id + ".metainfo.xml"))

    for size in SIZES:
        icon = p("share", "icons", "hicolor", "%dx%d" % (size, size), "apps", args.app_id + ".png")
        check(os.path.isfile(icon), "no %d pixel icon" % size)
        check(png_size(icon) == (size, size), "the %d pixel icon is %r" % (size, png_size(icon)))
    check(os.path.isfile(p("share", "icons", "hicolor", "scalable", "apps", args.app_id + ".svg")),
          "no scalable icon")
    check(os.path.isfile(p("share", "man", "man6", "tavilo.6.gz")), "no manual page")
    check(os.path.isfile(p("share", "doc", "tavilo", "copyright")), "no copyright file")
    check_licences(p("share", "doc", "tavilo", "copyright"),
                   p("share", "metainfo", args.app_id + ".metainfo.xml"))

    top = sorted(os.listdir(args.prefix))
    check(top == ["bin", "lib", "share"], "unexpected folders in the prefix: %r" % top)
    with open(os.path.join(args.build, "install_manifest_Unspecified.txt")) as f:
        listed = set(f.read().split("\n"))
    check(os.path.join(args.prefix, "share", "applications", args.app_id + ".desktop") in listed,
          "the desktop entry is missing from the list of installed files")


def play(game, command, cwd, env, wm_class=None):
    """Starts command in cwd, waits for the main window, turns up a tile, ends the game by F10,
    and returns what the game wrote to its error output. With wm_class, the window's class must
    be that, for the desktop to tie it to its entry."""
    game.start(command=command, cwd=cwd, env=env)
    main = game.wait_main_window(timeout=30)
    if wm_class:
        classes = game.desktop.xprop("-id", str(main), "WM_CLASS")
        check('"%s"' % wm_class in classes.split("=")[-1].split(",")[-1], "the window's " + classes)
    tile = game.cell_centre(1)
    back = game.pixel(game.screenshot(), *tile)
    game.click_cell(1)
    wait_for("the first tile to turn up", lambda: game.pixel(game.screenshot(), *tile) != back, timeout=10)
    game.key(main, "F10")
    check(game.process.wait(timeout=30) == 0, "the game did not end with exit code 0")
    return game.error_output()


def leads(path):
    """The bytes of a leaders table, or None when there is no such file."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def fresh_env(root):
    """A home of its own and no XDG_DATA_HOME."""
    home = os.path.join(root, "home")
    os.makedirs(home)
    return {"HOME": home, "XDG_DATA_HOME": None}, home


def scenario_shell(args, game, root):
    """bin/tavilo started from a shell in another folder keeps the table in that folder."""
    env, _ = fresh_env(root)
    work = os.path.join(root, "somewhere else")
    os.makedirs(work)
    play(game, [os.path.join(args.prefix, "bin", "tavilo")], work, env)
    check(leads(os.path.join(work, "Leads.dat")) == DEFAULT_LEADS, "no default table in the working folder")
    check(not os.path.exists(os.path.join(args.prefix, "lib", "tavilo", "Leads.dat")),
          "a table was made beside the executable")


def scenario_menu(args, game, root):
    """The desktop entry's command starts the game in $XDG_DATA_HOME/tavilo, made when missing."""
    entry = desktop_entry(args.prefix, args.app_id)
    command = shlex.split(entry["Exec"])
    env, home = fresh_env(root)

    # No XDG_DATA_HOME: ~/.local/share/tavilo, and no table in the home folder.
    play(game, command, home, env, wm_class=entry["StartupWMClass"])
    check(leads(os.path.join(home, ".local", "share", "tavilo", "Leads.dat")) == DEFAULT_LEADS,
          "no table in ~/.local/share/tavilo")
    check(not os.path.exists(os.path.join(home, "Leads.dat")), "the menu start littered the home folder")

    # XDG_DATA_HOME set: its tavilo folder, also when its parents do not exist yet.
    data = os.path.join(root, "data home", "not yet there")
    play(game, command, home, dict(env, XDG_DATA_HOME=data))
    check(leads(os.path.join(data, "tavilo", "Leads.dat")) == DEFAULT_LEADS, "no table in $XDG_DATA_HOME/tavilo")

    # A relative XDG_DATA_HOME is invalid and ignored; the table of the first start is reused.
    stored = os.path.join(home, ".local", "share", "tavilo", "Leads.dat")
    with open(stored, "r+b") as f:
        f.write(b"\x03Ann")
    play(game, command, home, dict(env, XDG_DATA_HOME="relative"))
    check(leads(stored)[:4] == b"\x03Ann", "the stored table was replaced")
    check(not os.path.exists(os.path.join(home, "relative")), "a relative XDG_DATA_HOME was used")

    # A data folder that cannot be made (a file stands in its way): the game still starts, in
    # the folder the menu started it from, and the launcher says why on its error output.
    blocked = os.path.join(root, "a file")
    open(blocked, "w").close()
    elsewhere = os.path.join(root, "menu folder")
    os.makedirs(elsewhere)
    errors = play(game, command, elsewhere, dict(env, XDG_DATA_HOME=blocked))
    check(leads(os.path.join(elsewhere, "Leads.dat")) == DEFAULT_LEADS, "the game did not start in place")
    check("cannot use " + os.path.join(blocked, "tavilo") in errors, "the launcher said %r" % errors)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=("install", "shell", "menu"))
    parser.add_argument("--build", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--source", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--files-url", default="")
    args = parser.parse_args()
    args.prefix = os.path.abspath(args.prefix)

    def scenario():
        if args.scenario == "install":
            scenario_install(args)
            return
        # The installed game is started by its command: nothing is copied.
        with Tavilo() as game:
            {"shell": scenario_shell, "menu": scenario_menu}[args.scenario](args, game, game.root)
    return report(args.scenario, scenario, stream=sys.stderr)


if __name__ == "__main__":
    sys.exit(main())
