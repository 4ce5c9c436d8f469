#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Pictures of the program's screen for the README, made from the real program.

Runs the built program in a tmux pane of 80 columns, takes the final frame of the
pane with its colours, writes it as an ANSI file in code page 437 and renders that
to PNG with ansilove (tmux and ansilove are installed from Debian's packages
when missing):

    scripts/screen_pictures.py [BINARY] [OUTPUT_DIR]

BINARY defaults to build/tintwell, OUTPUT_DIR to docs/. Three pictures: the closing
screen of a run over the bundled example, the alert of a run whose bulletin is
missing, and a bulletin written in UTF-8 as the program's --utf8 --wrap output
shows on a board (that output itself rendered by ansilove).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

ROWS, COLUMNS = 25, 80
SOCKET = "tintwell-pictures-%d" % os.getpid()
SGR = re.compile(r"\x1b\[([0-9;]*)m")
# The glyphs that code page 437 shows for bytes the codec takes as control codes.
LOW_GLYPHS = "\u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9\u2642\u2640\u266a\u266b\u263c\u25ba\u25c4\u2195\u203c\u00b6\u00a7\u25ac\u21a8\u2191\u2193\u2192\u2190\u221f\u2194\u25b2\u25bc"
# Bytes an ANSI file cannot hold as glyphs: LF, CR, end of file and ESC.
UNSAFE = {0x0A, 0x0D, 0x1A, 0x1B}


def tmux(*arguments, **options):
    return subprocess.run(["tmux", "-L", SOCKET, "-f", "/dev/null", *arguments],
                          check=True, **options)


def final_frame(binary, folder):
    """The pane's top 25 rows with their colours once the program has ended."""
    command = "%s -nm; tmux -L %s wait-for -S ended; sleep 600" % (binary, SOCKET)
    # Rows to spare below the picture, so that the shell's line after the run
    # scrolls nothing away.
    tmux("new-session", "-d", "-x", str(COLUMNS), "-y", str(ROWS + 3), "-c", folder,
         "-e", "TERM=xterm-256color", command)
    try:
        subprocess.run(["timeout", "60", "tmux", "-L", SOCKET, "wait-for", "ended"], check=True)
        return tmux("capture-pane", "-p", "-e", "-N", "-S", "0", "-E", str(ROWS - 1),
                    capture_output=True, text=True).stdout
    finally:
        tmux("kill-server")


def colour_of(codes, fg, bg):
    """The foreground and background palette indexes (0 to 15) after one SGR."""
    numbers = [int(n) if n else 0 for n in codes.split(";")]
    i = 0
    while i < len(numbers):
        n = numbers[i]
        if n == 0:
            fg, bg = 7, 0
        elif 30 <= n <= 37:
            fg = n - 30
        elif 90 <= n <= 97:
            fg = n - 90 + 8
        elif 40 <= n <= 47:
            bg = n - 40
        elif 100 <= n <= 107:
            bg = n - 100 + 8
        elif n == 39:
            fg = 7
        elif n == 49:
            bg = 0
        elif n in (38, 48) and i + 2 < len(numbers) and numbers[i + 1] == 5:
            if n == 38:
                fg = numbers[i + 2] % 16
            else:
                bg = numbers[i + 2] % 16
            i += 2
        i += 1
    return fg, bg


def cells_of(frame):
    """Rows of (character, foreground, background) cells."""
    fg, bg = 7, 0
    rows = []
    for line in frame.split("\n")[:ROWS]:
        row = []
        at = 0
        while at < len(line):
            match = SGR.match(line, at)
            if match:
                fg, bg = colour_of(match.group(1), fg, bg)
                at = match.end()
                continue
            row.append((line[at], fg, bg))
            at += 1
        row += [(" ", fg, bg)] * (COLUMNS - len(row))
        rows.append(row[:COLUMNS])
    while len(rows) < ROWS:
        rows.append([(" ", 7, 0)] * COLUMNS)
    return rows


def cp437_byte(character):
    if character in LOW_GLYPHS:
        byte = LOW_GLYPHS.index(character) + 1
        return b"?" if byte in UNSAFE else bytes([byte])
    try:
        return character.encode("cp437")
    except UnicodeEncodeError:
        return b"?"


def ansi_file(rows):
    """The cells as an ANSI file: every row placed by cursor position, colours by SGR."""
    out = bytearray(b"\x1b[0m\x1b[2J")
    for number, row in enumerate(rows, start=1):
        out += b"\x1b[%d;1H" % number
        shown = None
        for character, fg, bg in row:
            if (fg, bg) != shown:
                # Bold gives the light foregrounds; the screen uses no light background.
                bold = b"1;" if fg >= 8 else b""
                out += b"\x1b[0;%s%d;%dm" % (bold, 30 + fg % 8, 40 + bg % 8)
                shown = (fg, bg)
            out += cp437_byte(character)
    return bytes(out + b"\x1b[0m")


def ensure_tools():
    """tmux and ansilove, from Debian's packages when missing."""
    missing = [tool for tool in ("tmux", "ansilove") if not shutil.which(tool)]
    if not missing:
        return
    runner = [] if os.geteuid() == 0 else ["sudo", "-n"]
    environment = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(runner + ["apt-get", "install", "-y", "-q", *missing], check=True,
                   env=environment, stdin=subprocess.DEVNULL)


def picture(binary, folder, name, output_dir):
    ans = os.path.join(output_dir, name + ".ans")
    png = os.path.join(output_dir, name + ".png")
    with open(ans, "wb") as out:
        out.write(ansi_file(cells_of(final_frame(binary, folder))))
    subprocess.run(["ansilove", "-q", "-c", str(COLUMNS), "-o", png, ans], check=True)
    os.remove(ans)
    print("wrote", png)


# A bulletin as a Linux editor writes it: UTF-8, with accents, typographic quotes
# and dashes, box lines, pipe codes and a paragraph on one long line.
UTF8_BULLETIN = """\
┌──────────────────────────────────────────────────────────┐
│  Café Müller — the board’s “Bits & Bytes” evening        │
└──────────────────────────────────────────────────────────┘

  • |11Friday, 20:00|14 – doors open at 19:30…
  • Señor José shows |13░▒▓ ANSI art ▓▒░|14 from the old days
  • |15Entry: 5 €|14 — tea and cake included

This paragraph was typed on a single line in the editor, as paragraphs usually are, and the board still shows it whole: it is broken at the last space before the 80th column.

╭─────────╮  ┏━━━━━━━━━┓
│ rounded │  ┃  heavy  ┃   both drawn with the light lines of code page 437
╰─────────╯  ┗━━━━━━━━━┛
"""


def bulletin_picture(binary, work, output_dir):
    """A real --utf8 --wrap output with pipe codes, rendered by ansilove."""
    folder = os.path.join(work, "utf8")
    os.makedirs(folder)
    with open(os.path.join(folder, "tintwell.cfg"), "w") as config:
        config.write("board.txt board.ans yellow blue --codes=pipe\r\n")
    with open(os.path.join(folder, "board.txt"), "w", encoding="utf-8") as source:
        source.write(UTF8_BULLETIN.replace("\n", "\r\n"))
    subprocess.run([binary, "-q", "--utf8", "--wrap"], cwd=folder, check=True)
    png = os.path.join(output_dir, "utf8_bulletin.png")
    subprocess.run(["ansilove", "-q", "-c", str(COLUMNS), "-o", png,
                    os.path.join(folder, "board.ans")], check=True)
    print("wrote", png)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                             os.path.join(root, "build", "tintwell"))
    output_dir = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "docs"))
    ensure_tools()
    os.makedirs(output_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        complete = os.path.join(work, "complete")
        shutil.copytree(os.path.join(root, "examples"), complete)
        picture(binary, complete, "closing_screen", output_dir)
        missing = os.path.join(work, "missing")
        shutil.copytree(os.path.join(root, "examples"), missing)
        os.remove(os.path.join(missing, "weather.txt"))
        picture(binary, missing, "missing_bulletin_alert", output_dir)
        bulletin_picture(binary, work, output_dir)


if __name__ == "__main__":
    main()
