#!/usr/bin/env python3
"""Writes leaders/codepagetables.cpp: the upper halves (bytes 0x80-0xFF) of the Windows ANSI code
pages in which leader names are stored, taken from Python's own cp125x codecs.

The tables are generated once and committed, so the program needs neither Python nor a system
conversion library at run time. Run it again from the repository root only to change the set of
pages:  python3 tools/gen_codepages.py
"""

import pathlib

CODE_PAGES = [
    (1250, "Central European"),
    (1251, "Cyrillic"),
    (1252, "Western"),
    (1253, "Greek"),
    (1254, "Turkish"),
    (1257, "Baltic"),
]

OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "leaders" / "codepagetables.cpp"


def upper_half(code_page):
    """The character of each byte 0x80-0xFF, 0 where the code page leaves the byte undefined."""
    codec = f"cp{code_page}"
    result = []
    for byte in range(0x80, 0x100):
        try:
            text = bytes([byte]).decode(codec)
        except UnicodeDecodeError:
            result.append(0)
            continue
        assert len(text) == 1 and ord(text) <= 0xFFFF and ord(text) != 0
        result.append(ord(text))
    return result


def table_lines(code_page, name):
    values = upper_half(code_page)
    lines = [f"// {code_page} {name}", f"constexpr char16_t Cp{code_page}[128] = {{"]
    for row in range(0, 128, 8):
        cells = ", ".join(f"0x{v:04X}" for v in values[row : row + 8])
        lines.append(f"    {cells}, // 0x{0x80 + row:02X}")
    lines.append("};")
    return lines


def main():
    out = [
        "// Written by tools/gen_codepages.py from Python's cp125x codecs; change the script, not this file.",
        "",
        "// own",
        '#include "codepage.h"',
        "",
        "namespace {",
        "",
    ]
    for code_page, name in CODE_PAGES:
        out += table_lines(code_page, name)
        out.append("")
    out += [
        "} // namespace",
        "",
        "const char16_t* CodePageDetail::UpperHalf(int codePage)",
        "{",
        "    switch (codePage) {",
    ]
    for code_page, _ in CODE_PAGES:
        out.append(f"    case {code_page}:")
        out.append(f"        return Cp{code_page};")
    out += [
        "    default:",
        "        return nullptr;",
        "    }",
        "}",
        "",
    ]
    OUTPUT.write_text("\n".join(out), encoding="ascii")


if __name__ == "__main__":
    main()
