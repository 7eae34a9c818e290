#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Derives the computed parts of the known files in tests/formats/ from the
layouts written down in those tests, with Python's own hashlib and zlib and
none of the game's code: the coded strings of "scores.vhs", the digest
trailers of "scores.vhs" and "back.dat", of the Small and Large rule sets'
own saved games ("back-small.dat", "back-large.dat") and tables
("scores-small.dat", "scores-large.dat"), Small's move log and hint
marks ("moves-small.dat", "hints-small.dat"), and the zlib streams of the sprite
packages. Run it and compare its output with the tables in the tests; a change
of format is made here and in the tables together, on purpose.
"""
import hashlib
import struct
import zlib

NO_VALUE = 0x7FFFFFFF


def coded(text: bytes) -> bytes:
    """A string of "scores.vhs": each byte, the terminator included, plus 0x4B
    plus its position, modulo 256."""
    return bytes((c + 0x4B + i) & 0xFF for i, c in enumerate(text + b"\0"))


def trailer(body: bytes) -> bytes:
    """The 32-byte trailer: the body's MD5 as lowercase hex, last character
    first, each character c stored as (0xB7 - c) modulo 256."""
    hex_digest = hashlib.md5(body).hexdigest().encode()
    return bytes((0xB7 - c) & 0xFF for c in reversed(hex_digest))


def table(name: str, data: bytes) -> None:
    print(f"{name} ({len(data)} bytes):")
    for at in range(0, len(data), 16):
        print("    " + " ".join(f"0x{b:02X}," for b in data[at:at + 16]))


def scores_body(random_word: int) -> bytes:
    le32 = lambda v: struct.pack("<I", v & 0xFFFFFFFF)
    body = b"VGRS" + le32(random_word) + b"\x01" + coded(b"BEADRANKS1") + b"\x01VHSB\x00" + le32(5) + le32(0)
    marker = b"beadranks:entry"
    entries = [
        (4321, marker, b"Mira", [900, 3, 12, NO_VALUE, NO_VALUE]),
        (0, marker, b"Tilda Brook", [500, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE]),
        (17, marker, b"Zo\xEB", [480, 2, 7, NO_VALUE, NO_VALUE]),
        (NO_VALUE, b"", b"", [NO_VALUE] * 5),
        (NO_VALUE, b"", b"", [NO_VALUE] * 5),
    ]
    for entry_id, entry_marker, name, values in entries:
        body += le32(entry_id) + le32(0) + coded(entry_marker) + b"\x05"
        body += coded(name) + coded(b"") * 4
        body += b"\x05" + b"".join(le32(v) for v in values)
        body += b"\x01" + le32(0) + le32(0)
    return body + b"BING" + bytes(16) + b"BONG"


def saved_game_body() -> bytes:
    cells = bytearray()
    special = {(0, 0): (0, 100), (0, 8): (9, 100), (4, 2): (5, 40), (8, 3): (8, 100)}  # (row, col): (colour, alpha)
    for row in range(9):
        for col in range(9):
            colour, alpha = special.get((row, col), (-1, 0))
            cells += bytes([colour & 0xFF, alpha])
    queue = bytes([1, 2, 3, 4, 0, 9, 5, 6, 7, 8])
    counts = struct.pack("<iiiihHi", 37, 123456, 25, 2, 4, 11, 987654)
    body = b"\x01\x06" + cells + queue + counts
    assert len(body) == 198
    return body + b" " * (4968 - 198)


def rule_set_header(tag: bytes, key: bytes, columns: int, rows: int) -> bytes:
    """The header of a rule set's own files: four letters, version 1, the key
    padded with zeros to eight bytes, the board's columns and rows."""
    return tag + b"\x01" + key.ljust(8, b"\0") + bytes([columns, rows])


def rule_set_saved_game_body(key: bytes, columns: int, rows: int, balls: dict, landing: list) -> bytes:
    """A rule set's saved game: the header, 1 (a game is held), the cells
    column by column as (colour, alpha), the ten coming balls, the five
    landing cells (-1 none), then the counts as in "back.dat"."""
    cells = bytearray()
    for col in range(columns):
        for row in range(rows):
            colour, alpha = balls.get((col, row), (-1, 0))
            cells += bytes([colour & 0xFF, alpha])
    queue = bytes([1, 2, 3, 0, 0, 9, 1, 2, 3, 0])
    counts = struct.pack("<iiiihHi", 37, 12345, 25, 2, 4, 11, 987654)
    body = rule_set_header(b"BRSG", key, columns, rows) + b"\x01" + cells + queue
    body += bytes(cell & 0xFF for cell in landing) + counts
    assert len(body) == 55 + 2 * columns * rows
    return body


def small_saved_game_body() -> bytes:
    balls = {(0, 0): (0, 100), (6, 0): (9, 100), (2, 4): (3, 40), (3, 6): (2, 100)}  # (col, row): (colour, alpha)
    return rule_set_saved_game_body(b"small", 7, 7, balls, [8, 40, -1, -1, -1])


def large_saved_game_body() -> bytes:
    balls = {(0, 0): (0, 100), (10, 0): (9, 100), (2, 4): (3, 40), (3, 10): (2, 100)}
    return rule_set_saved_game_body(b"large", 11, 11, balls, [12, 60, 120, -1, -1])


def small_move_log_body() -> bytes:
    """"moves-small.dat": the header, the hints (259), the first move's number
    (1) and the count (2), big-endian, the board the log ends on (one byte a
    cell, column by column), then each move: the level, the count of the
    tray's balls, their five colours (-1 past the count), five landing cells,
    the board before it and the move (from column, row, to column, row)."""
    def board(balls: dict) -> bytes:
        return bytes(balls.get((col, row), -1) & 0xFF for col in range(7) for row in range(7))

    first = {(0, 0): 1, (6, 6): 9}
    second = {(3, 3): 1, (6, 6): 9, (2, 3): 4, (4, 2): 0}  # the tray's balls landed on 17 and 30
    end = {(3, 3): 1, (6, 6): 9, (2, 3): 4, (5, 0): 0, (1, 1): 2, (1, 2): 9, (1, 3): 5}
    body = rule_set_header(b"BRML", b"small", 7, 7) + struct.pack(">HiH", 259, 1, 2) + board(end)
    body += bytes([3, 2, 4, 0, 0xFF, 0xFF, 0xFF, 17, 30, 0xFF, 0xFF, 0xFF]) + board(first) + bytes([0, 0, 3, 3])
    body += bytes([4, 3, 2, 9, 5, 0xFF, 0xFF, 8, 9, 10, 0xFF, 0xFF]) + board(second) + bytes([4, 2, 5, 0])
    assert len(body) == 72 + 2 * 65
    return body


def small_hint_marks_body() -> bytes:
    """"hints-small.dat": the header, the count, then each mark: the hints
    used, the score, the level and the lines (big-endian), the name's length
    in a byte and its bytes."""
    body = rule_set_header(b"BRHM", b"small", 7, 7) + b"\x02"
    body += struct.pack(">Hiii", 258, 4321, 3, 12) + b"\x04Mira"
    body += struct.pack(">Hiii", 1, 480, 2, 7) + b"\x03Zo\xEB"
    return body


def main() -> None:
    for text in (b"BEADRANKS1", b"beadranks:entry", b"Mira", b"Tilda Brook", b"Zo\xEB", b""):
        table(f"coded {text!r}", coded(text))
    table("trailer of the empty body", trailer(b""))
    table("trailer of the body \"a\"", trailer(b"a"))
    table("scores.vhs trailer", trailer(scores_body(0x2557)))
    table("back.dat trailer", trailer(saved_game_body()))
    table("back-small.dat trailer", trailer(small_saved_game_body()))
    table("back-large.dat trailer", trailer(large_saved_game_body()))
    table("back-small.dat emptied, trailer", trailer(rule_set_header(b"BRSG", b"small", 7, 7) + bytes(153 - 15)))
    table("scores-small.dat trailer", trailer(rule_set_header(b"BRHS", b"small", 7, 7) + scores_body(0x2557)))
    table("scores-large.dat trailer", trailer(rule_set_header(b"BRHS", b"large", 11, 11) + scores_body(0x2557)))
    table("moves-small.dat trailer", trailer(small_move_log_body()))
    table("hints-small.dat", small_hint_marks_body())
    table("hints-small.dat trailer", trailer(small_hint_marks_body()))
# 16 - bit pixels 0x1234, 0xABCD, 0xFFFF(little - endian), and a 2 x 1 colour picture.
    table("zlib of the 16-bit pixels", zlib.compress(bytes([0x34, 0x12, 0xCD, 0xAB, 0xFF, 0xFF]), 9))
    table("zlib of the colour pixels", zlib.compress(bytes([0xF8, 0x00, 0x00, 0x80, 0x00, 0xA8]), 9))


if __name__ == "__main__":
    main()
