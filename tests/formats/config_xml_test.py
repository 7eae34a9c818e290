#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""config.xml read and written by a real XML parser (Python's ElementTree, not
the game's reader), with names that hold letters beyond ASCII.

1. The name-entry demo's session (tests/golden/name-entry) with another name
   typed, in UTF-8 as the desktop's window hands typed text over: the
   config.xml the game writes is well-formed XML in its declared UTF-8 and holds
   the name, and scores.vhs holds the name's Latin-1 bytes (its string coding
   done here, independently of the game).
2. A config.xml written by ElementTree: the game reads its names as the Latin-1
   characters they are ('?' for one beyond Latin-1), as its state dump shows,
   and writes them back so that ElementTree reads the same text again.

Usage: config_xml_test.py GAME_PROGRAM DATA_DIR
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO = os.path.join(HERE, "..", "golden", "name-entry")
TYPED = "Zo\u00eb & <J\u00f8>"  # ten characters: one frame's worth of the character queue
STRING_CODE_START = 0x4B  # scores.vhs: byte i of a string is stored as (byte + 0x4B + i) modulo 256

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


def run(program, data, save, *arguments):
    result = subprocess.run([program, "--headless", "--save-dir", save, "--data-dir", data, *arguments],
                            capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        sys.exit(f"the game ended with {result.returncode}: {result.stderr}")


def name_in_config(save):
    try:
        root = ET.parse(os.path.join(save, "config.xml")).getroot()  # refuses bytes that are not UTF-8
    except ET.ParseError as error:
        check(False, f"config.xml is well-formed XML in UTF-8: {error}")
        return None
    return root.findtext("LastNameEntry")


def coded(text):
    data = text.encode("latin-1") + b"\0"
    return bytes((b + STRING_CODE_START + i) % 256 for i, b in enumerate(data))


def typed_into_the_table(program, data, work):
    save = os.path.join(work, "typed")
    shutil.copytree(os.path.join(DEMO, "start"), save)
    with open(os.path.join(DEMO, "input.txt"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    typing = [i for i, line in enumerate(lines) if " text " in line]
    assert len(typing) == 1, "the demo types its name in one line of text"
    lines[typing[0]] = lines[typing[0]].split(" text ")[0] + " text " + TYPED
    script = os.path.join(work, "typed.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    run(program, data, save, "--script", script)

    check(name_in_config(save) == TYPED, f"ElementTree reads the typed name {TYPED!r} from config.xml")
    with open(os.path.join(save, "config.xml"), "rb") as f:
        raw = f.read()
    check(b"Zo\xc3\xab &amp; &lt;J\xc3\xb8&gt;" in raw, "config.xml holds the name in UTF-8, its markup escaped")
    with open(os.path.join(save, "scores.vhs"), "rb") as f:
        scores = f.read()
    check(coded(TYPED) in scores, "scores.vhs holds the name's Latin-1 bytes")


def written_by_elementtree(program, data, work):
    cases = [
        ("\u00c5sa \u00d3lafsd\u00f3ttir", "\u00c5sa \u00d3lafsd\u00f3ttir"),
        ("\u0141ukasz", "?ukasz"),  # beyond Latin-1
        ("Robin", "Robin"),  # ASCII, as every older file holds
    ]
    for number, (written, read) in enumerate(cases):
        save = os.path.join(work, f"written-{number}")
        os.makedirs(save)
        root = ET.Element("VantorXML")
        for key, value in (("SoundVolume", "Quiet"), ("Plays", "7"), ("LastNameEntry", written)):
            ET.SubElement(root, key).text = value
        ET.ElementTree(root).write(os.path.join(save, "config.xml"), encoding="UTF-8", xml_declaration=True)
        dump = os.path.join(work, "dump.json")
        run(program, data, save, "--quit-at", "500", "--state-at", "400", dump)
        with open(dump, encoding="ascii") as f:  # each byte of the game's text as \u00XX
            state = json.load(f)
        check(state["playerName"] == read, f"the game reads {written!r} as {read!r}")
        check(state["options"]["SoundVolume"] == "Quiet", f"... and the other values beside {written!r}")
        check(name_in_config(save) == read, f"ElementTree reads {read!r} back from the file the game wrote")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, data = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="beadranks-config-xml-")
    try:
        typed_into_the_table(program, data, work)
        written_by_elementtree(program, data, work)
    finally:
        shutil.rmtree(work)
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")


if __name__ == "__main__":
    main()
