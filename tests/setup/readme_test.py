#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the README tells a player to do works, run as it is written.

- Each "for example `VAR=VALUE ... beadranks`" the README gives for choosing the
  game's language is run headless with exactly that environment (and nothing
  else of the test's own): the first screen must show the texts of that
  language's catalog in po/.
- Each setting the README places on the Options screen (Options › "Name", or
  "the Name option") is a button there, "Name: value", read from the state dump
  of a headless run that opens Options.

Usage: readme_test.py README GAME DATA_DIR PO_DIR"""
import json
import os
import re
import subprocess
import sys
import tempfile


def catalog_text(po_dir, language, msgid):
    """The msgstr of msgid in po/LANGUAGE.po (English when the language is English)."""
    if language in ("C", "en"):
        return msgid
    text = open(os.path.join(po_dir, language + ".po"), encoding="utf-8").read()
    found = re.search(r'^msgid "' + re.escape(msgid) + r'"\nmsgstr "(.*)"$', text, re.M)
    if not found:
        sys.exit(f"po/{language}.po has no {msgid!r}")
    return found.group(1)


def run(game, data, folder, script, env, at_ms):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "config.xml"), "w") as f:  # past the first launches: the title itself
        f.write('<?xml version="1.0" encoding="UTF-8" ?>\n<VantorXML>\n\t<Plays>8</Plays>\n</VantorXML>\n')
    with open(os.path.join(folder, "script.txt"), "w") as f:
        f.write(script)
    dump = os.path.join(folder, "state.json")
    done = subprocess.run([game, "--headless", "--save-dir", folder, "--data-dir", data, "--script",
                           os.path.join(folder, "script.txt"), "--state-at", str(at_ms), dump],
                          env=env, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        sys.exit(f"the game ended with {done.returncode}: {done.stderr}")
    return json.load(open(dump, encoding="utf-8"))


def main():
    readme, game, data, po_dir = sys.argv[1:5]
    text = open(readme, encoding="utf-8").read()
    flat = " ".join(text.split())
    failures = []
    work = tempfile.mkdtemp(prefix="beadranks-readme-")

    examples = re.findall(r"for example `((?:[A-Z_]+=\S+ )+)beadranks`", flat)
    if not examples:
        failures.append("the README gives no example of choosing a language")
    for i, assignments in enumerate(examples):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "SDL_AUDIODRIVER": "dummy"}
        env.update(a.split("=", 1) for a in assignments.split())
        language = re.match(r"[a-z]+", env.get("LANGUAGE", env.get("LC_ALL", env.get("LANG", "C")))).group(0)
        language = {"pt": "pt_BR"}.get(language, language)
        state = run(game, data, os.path.join(work, f"example-{i}"), "1500 close\n", env, 1000)
        want = catalog_text(po_dir, language, "Play Game")
        shown = [w["text"] for w in state["widgets"]]
        if want not in shown:
            failures.append(f"`{assignments}beadranks` shows {shown}, not the {language} {want!r}")

    named = set(re.findall(r'Options › "([^"]+)"', flat)) | set(re.findall(r"\bthe ([A-Z][a-z]+(?: [A-Z][a-z]+)?) option\b", flat))
    state = run(game, data, os.path.join(work, "options"), "1200 tap 120 176\n3000 close\n",
                {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "SDL_AUDIODRIVER": "dummy", "LANG": "C"}, 2500)
    labels = [w["text"].split(":")[0] for w in state["widgets"]]
    if state.get("screen") != 10:
        failures.append(f"the tap meant for Options reached screen {state.get('screen')}")
    for name in sorted(named):
        if name not in labels:
            failures.append(f'the README names the option "{name}", which Options does not show (it shows {labels})')

    for f in failures:
        print("FAIL:", f)
    print(f"{len(examples)} language example(s), {len(named)} option name(s) checked")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
