#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the table of Unicode characters and their code page 437 bytes.

    scripts/make_cp437_table.py          rewrite src/convert/cp437_encoding_table.h
    scripts/make_cp437_table.py --check  only tell whether the checked-in table is current

Where the data comes from: Python's own `unicodedata` module (the Unicode Character
Database of the Python that runs this script: the version is written into the
table) for decompositions, general categories, names and compositions, and Python's
cp437 codec for the characters code page 437 has in 0x80-0xFF. Nothing is
downloaded. The Unicode data is under the Unicode licence, whose notice the
package's copyright file carries.

A character outside ASCII takes, in this order:
  1. its code page 437 byte in 0x80-0xFF;
  2. a spelling below (quotes, dashes, arrows, signs whose glyph is at a control
     position, ...);
  3. a space for every space separator; nothing for a format character or a
     combining mark (a mark is first composed with the letter before it, at run
     time, from the composition list);
  4. for a letter, the code page 437 letter its base letter makes with one of its
     marks (ệ: ê), else its canonical decomposition's base letter's form (Ő: O);
     for any character, the form of the one character it is canonically the same as;
  5. for a Latin letter that has no decomposition, its conventional spelling (Œ: OE,
     Þ: TH, ı: i) or else the letter its name says it is made from ("L WITH
     STROKE": L);
  6. its compatibility decomposition's forms (ligatures, super- and subscripts,
     full-width and other width forms, fractions), at most three bytes;
  7. a light box line for a heavy, dashed, rounded or half one;
  or else no form: "?" at run time.
ASCII is not in the table: 0x20-0x7E and TAB stay what they are. No character is
ever given a byte 0x00-0x1F or 0x7F: on a board those bytes are control codes
(colour codes, 0x1A ends the data), so the characters whose glyph sits there (the
smileys, the arrows, the pilcrow...) are spelled or left to "?".
"""

import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "src", "convert", "cp437_encoding_table.h")

# The longest form a character is given.
WIDEST = 3

# Characters without a form of their own, written as the nearest ASCII or glyph.
SPELLED = {
    "\u2018": "'", "\u2019": "'", "\u201a": "'", "\u201b": "'", "\u2032": "'",
    "\u02bc": "'", "\u00b4": "'", "\u0060": "`",
    "\u201c": '"', "\u201d": '"', "\u201e": '"', "\u201f": '"', "\u2033": '"',
    "\u00a8": '"',
    "\u2039": "<", "\u203a": ">",
    "\u2010": "-", "\u2011": "-", "\u2012": "-", "\u2013": "-", "\u2014": "-",
    "\u2015": "-", "\u2212": "-", "\u00af": "-",
    "\u2026": "...",
    "\u2022": "\u2219",  # bullet: the bullet operator's 0xF9
    "\u2122": "TM", "\u00a9": "(C)", "\u00ae": "(R)",
    "\u20ac": "EUR",
    "\u2192": "->", "\u2190": "<-",
    "\u2605": "*", "\u2606": "*",
    "\u00be": "3/4", "\u2044": "/",
    "\u00a7": "S", "\u00b6": "P",
    "\u00a6": "|", "\u00d7": "x", "\u00b8": ",", "\u02dc": "~", "\u02c6": "^",
}

# Latin letters with no decomposition whose name does not give their base letter.
CONVENTIONAL = {
    "\u00d0": "D", "\u00f0": "d",    # eth
    "\u00de": "TH", "\u00fe": "th",  # thorn
    "\u0152": "OE", "\u0153": "oe",
    "\u0131": "i", "\u0237": "j",    # dotless i and j
    "\u0138": "k",                   # kra
    "\u014a": "N", "\u014b": "n",    # eng
    "\u018f": "E", "\u0259": "e",    # schwa
    "\u1e9e": "SS",                  # capital sharp s
    "\u1efa": "LL", "\u1efb": "ll",  # Middle Welsh
    "\u1efc": "V", "\u1efd": "v",
}

# The compatibility decompositions that stand for the same text; circled, squared,
# vertical and positional forms do not.
COMPATIBLE_TAGS = {"<compat>", "<super>", "<sub>", "<wide>", "<narrow>", "<fraction>",
                   "<font>", "<noBreak>", "<small>"}

# The arms a box-drawing character's name gives it.
ARM_WORDS = {"UP": "u", "DOWN": "d", "LEFT": "l", "RIGHT": "r",
             "HORIZONTAL": "lr", "VERTICAL": "ud"}
# The light character of each shape; a half line is drawn as the whole one.
LIGHT_SHAPES = {
    "lr": "\u2500", "du": "\u2502", "dr": "\u250c", "dl": "\u2510", "ru": "\u2514",
    "lu": "\u2518", "dru": "\u251c", "dlu": "\u2524", "dlr": "\u252c", "lru": "\u2534",
    "dlru": "\u253c", "l": "\u2500", "r": "\u2500", "u": "\u2502", "d": "\u2502",
}

# A form that is dropped: no bytes at all.
DROPPED = b""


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


def is_mark(character):
    return unicodedata.category(character) in ("Mn", "Me")


def named_base(character):
    """The letter a Latin letter's name says it is made from: "... L WITH STROKE": L."""
    name = unicodedata.name(character, "")
    if not name.startswith("LATIN ") or " WITH " not in name:
        return None
    try:
        return unicodedata.lookup(name.split(" WITH ")[0])
    except KeyError:
        return None


class Forms:
    """The code page 437 bytes of each character, worked out once."""

    def __init__(self):
        self.known = {}

    def text(self, text):
        """The bytes of a text, or None when a character of it has no form."""
        out = b""
        for character in text:
            part = self.of(character)
            if part is None:
                return None
            out += part
        return out

    def of(self, character):
        """The bytes of one character (b"" when it is dropped), or None."""
        code = ord(character)
        if code < 0x80:
            return None if code < 0x20 or code == 0x7F else bytes([code])
        if code not in self.known:
            self.known[code] = None  # a decomposition never leads back here
            self.known[code] = self.work_out(character)
        return self.known[code]

    def letter_with_one_mark(self, character):
        """The code page 437 byte of the base letter with one of the character's marks,
        in their order, where there is one: ệ (e, dot below, circumflex) is ê."""
        decomposed = unicodedata.normalize("NFD", character)
        for mark in decomposed[1:]:
            composed = unicodedata.normalize("NFC", decomposed[0] + mark)
            byte = cp437_byte(composed) if len(composed) == 1 else None
            if byte is not None:
                return bytes([byte])
        return None

    def work_out(self, character):
        byte = cp437_byte(character)
        if byte is not None:
            return bytes([byte])
        if character in SPELLED:
            return self.text(SPELLED[character])
        category = unicodedata.category(character)
        if category == "Zs":
            return b" "
        if category == "Cf" or is_mark(character):
            return DROPPED
        fields = unicodedata.decomposition(character).split()
        if fields and not fields[0].startswith("<"):
            parts = [chr(int(field, 16)) for field in fields]
            if len(parts) == 1:
                return self.of(parts[0])
            if category.startswith("L") and unicodedata.category(parts[0]).startswith("L"):
                return self.letter_with_one_mark(character) or self.of(parts[0])
        if character in CONVENTIONAL:
            return self.text(CONVENTIONAL[character])
        base = named_base(character) if category.startswith("L") else None
        if base:
            return self.of(base)
        if fields and fields[0] in COMPATIBLE_TAGS:
            parts = "".join(chr(int(field, 16)) for field in fields[1:])
            if not (parts[0] == " " and len(parts) > 1 and all(map(is_mark, parts[1:]))):
                spelled = self.text(parts)
                if spelled and len(spelled) <= WIDEST:
                    return spelled
        light = box_shape(unicodedata.name(character, ""))
        if light:
            return self.of(light)
        return None


def entries(forms):
    """(code point, bytes, mark) for every character the table holds, in order."""
    table = []
    for code in range(0x80, 0x110000):
        if 0xD800 <= code <= 0xDFFF:
            continue
        character = chr(code)
        encoded = forms.of(character)
        if encoded is None:
            continue
        assert len(encoded) <= WIDEST, hex(code)
        assert all(0x20 <= b != 0x7F for b in encoded), hex(code)
        table.append((code, encoded, is_mark(character)))
    return table


def compositions(forms):
    """(base, mark, composed) where a letter and a mark after it compose into a
    character with a better form than the letter's, in order."""
    pairs = []
    for code in range(0x80, 0x110000):
        character = chr(code)
        fields = unicodedata.decomposition(character).split()
        if len(fields) != 2 or fields[0].startswith("<"):
            continue
        base, mark = (chr(int(field, 16)) for field in fields)
        if not is_mark(mark) or unicodedata.normalize("NFC", base + mark) != character:
            continue
        composed = forms.of(character)
        if composed is not None and composed != forms.of(base):
            pairs.append((ord(base), ord(mark), code))
    return sorted(pairs)


def render():
    forms = Forms()
    rows = []
    for code, encoded, mark in entries(forms):
        literal = ", ".join("'\\x%02x'" % b for b in encoded)
        name = unicodedata.name(chr(code), "U+%04X" % code).lower()
        rows.append("    {0x%04X, {%s}, %d, %s},  // %s" %
                    (code, literal, len(encoded), "true" if mark else "false", name))
    pairs = ["    {0x%04X, 0x%04X, 0x%04X},  // %s" %
             (base, mark, composed, unicodedata.name(chr(composed)).lower())
             for base, mark, composed in compositions(forms)]
    return """// SPDX-License-Identifier: MIT
// Written by scripts/make_cp437_table.py from the Unicode Character Database %s
// (Python's unicodedata): change the script, not this file.
#pragma once

#include <array>

namespace tintwell {

// A character and the code page 437 bytes it is written as (none: it is dropped;
// at most three). A combining mark is dropped unless it composes with the letter
// before it.
struct Cp437Form {
  char32_t codePoint;
  char bytes[3];
  unsigned char size;
  bool mark;
};

// Every character outside ASCII that has a form, in ascending order.
// clang-format off
inline constexpr std::array<Cp437Form, %d> cp437Forms = {{
%s
}};
// clang-format on

// A letter and a combining mark after it that compose into a character with a
// better form than the letter's own, in ascending order of letter and mark.
struct Cp437Composition {
  char32_t base;
  char32_t mark;
  char32_t composed;
};

// clang-format off
inline constexpr std::array<Cp437Composition, %d> cp437Compositions = {{
%s
}};
// clang-format on

}  // namespace tintwell
""" % (unicodedata.unidata_version, len(rows), "\n".join(rows), len(pairs), "\n".join(pairs))


def main():
    text = render()
    if sys.argv[1:] == ["--check"]:
        with open(TABLE, encoding="utf-8") as current:
            held = current.read()
        if held == text:
            return 0
        if ("Database %s\n" % unicodedata.unidata_version) not in held:
            print("%s: made from another Unicode version than this Python's %s; not compared"
                  % (TABLE, unicodedata.unidata_version), file=sys.stderr)
            return 0
        print("%s is not what %s writes: run it" % (TABLE, sys.argv[0]), file=sys.stderr)
        return 1
    with open(TABLE, "w", encoding="utf-8") as out:
        out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
