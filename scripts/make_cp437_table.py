#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the table of Unicode characters and their code page 437 bytes.

    scripts/make_cp437_table.py          rewrite src/convert/cp437_encoding_table.h
    scripts/make_cp437_table.py --check  only tell whether the checked-in table is current

The characters code page 437 has in 0x80-0xFF come from Python's cp437 codec; the
transliterations of characters it lacks are the rules below. ASCII is not in the
table: 0x20-0x7E and TAB stay what they are. No character is ever given a byte
0x00-0x1F or 0x7F: on a board those bytes are control codes (colour codes, 0x1A
ends the data), so the characters whose glyph sits there (the smileys, the
arrows, the pilcrow...) are left to the fallback "?" like any other character
without a form.
"""

import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "src", "convert", "cp437_encoding_table.h")

# Common characters without a form, written as the nearest ASCII or glyph.
SPELLED = {
    "\u2018": "'", "\u2019": "'", "\u201a": "'", "\u2032": "'",
    "\u201c": '"', "\u201d": '"', "\u201e": '"', "\u2033": '"',
    "\u2013": "-", "\u2014": "-", "\u2015": "-", "\u2212": "-",
    "\u2026": "...",
    "\u2022": "\u2219",  # bullet: the bullet operator's 0xF9
    "\u2122": "TM", "\u00a9": "(C)", "\u00ae": "(R)",
    "\u20ac": "EUR",
}

# The arms a box-drawing character's name gives it.
ARM_WORDS = {"UP": "u", "DOWN": "d", "LEFT": "l", "RIGHT": "r",
             "HORIZONTAL": "lr", "VERTICAL": "ud"}
# The light character of each shape; a half line is drawn as the whole one.
LIGHT_SHAPES = {
    "lr": "\u2500", "du": "\u2502", "dr": "\u250c", "dl": "\u2510", "ru": "\u2514",
    "lu": "\u2518", "dru": "\u251c", "dlu": "\u2524", "dlr": "\u252c", "lru": "\u2534",
    "dlru": "\u253c", "l": "\u2500", "r": "\u2500", "u": "\u2502", "d": "\u2502",
}


def cp437_byte(character):
    """The byte of a character code page 437 has in 0x80-0xFF, or None."""
    try:
        encoded = character.encode("cp437")
    except UnicodeEncodeError:
        return None
    return encoded[0] if encoded[0] >= 0x80 else None


def box_shape(name):
    """The light box-drawing character of a heavy, dashed, mixed, rounded or half one."""
    if not name.startswith("BOX DRAWINGS ") or "DOUBLE " in name.replace("DOUBLE DASH", ""):
        return None
    if "DIAGONAL" in name:
        return None
    arms = set()
    for word in name.split()[2:]:
        arms.update(ARM_WORDS.get(word, ""))
    return LIGHT_SHAPES.get("".join(sorted(arms)))


def unaccented(character):
    """The base letter of an accented Latin-1 letter, or None."""
    decomposed = unicodedata.normalize("NFD", character)
    if len(decomposed) > 1 and decomposed[0].isascii() and decomposed[0].isalpha():
        return decomposed[0]
    return None


def entries():
    """(code point, bytes, why) for every character the table holds, in order."""
    table = {}
    for byte in range(0x80, 0x100):
        character = bytes([byte]).decode("cp437")
        table[ord(character)] = (bytes([byte]), "code page 437")
    def spell(code, text, why):
        if code in table:
            return
        encoded = b"".join(bytes([ord(c)]) if ord(c) < 0x80 else bytes([cp437_byte(c)])
                           for c in text)
        table[code] = (encoded, why)
    for character, text in SPELLED.items():
        spell(ord(character), text, "spelled")
    for code in range(0xC0, 0x100):
        base = unaccented(chr(code))
        if base:
            spell(code, base, "unaccented")
    for code in range(0x2500, 0x2580):
        light = box_shape(unicodedata.name(chr(code), ""))
        if light:
            spell(code, light, "light box line")
    for code in range(0xFF01, 0xFF5F):
        spell(code, chr(code - 0xFF01 + 0x21), "full width")
    for code, (encoded, _) in table.items():
        assert 1 <= len(encoded) <= 3, hex(code)
        assert all(0x20 <= b != 0x7F for b in encoded), hex(code)
    return [(code, *table[code]) for code in sorted(table)]


def render():
    rows = []
    for code, encoded, why in entries():
        literal = ", ".join("'\\x%02x'" % b for b in encoded)
        name = unicodedata.name(chr(code), "U+%04X" % code).lower()
        rows.append("    {0x%04X, {%s}, %d},  // %s: %s" % (code, literal, len(encoded), why, name))
    return """// SPDX-License-Identifier: MIT
// Written by scripts/make_cp437_table.py: change the script, not this file.
#pragma once

#include <array>

namespace tintwell {

// A character and the code page 437 bytes it is written as (one to three).
struct Cp437Form {
  char32_t codePoint;
  char bytes[3];
  unsigned char size;
};

// Every character outside ASCII that has a form, in ascending order.
// clang-format off
inline constexpr std::array<Cp437Form, %d> cp437Forms = {{
%s
}};
// clang-format on

}  // namespace tintwell
""" % (len(rows), "\n".join(rows))


def main():
    text = render()
    if sys.argv[1:] == ["--check"]:
        with open(TABLE, encoding="utf-8") as current:
            if current.read() != text:
                print("%s is not what %s writes: run it" % (TABLE, sys.argv[0]), file=sys.stderr)
                return 1
        return 0
    with open(TABLE, "w", encoding="utf-8") as out:
        out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
