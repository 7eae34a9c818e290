// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message catalogs: every text the player sees is looked up by its English
// original in the catalog of the language in use (tr). Catalogs are GNU .mo
// files that the build compiles from po/, one per language, read from the
// data folder (locale/<code>.mo). Their texts are UTF-8 and are kept here in
// Latin-1, the font's encoding. A text a catalog lacks shows in English, and so
// does a translation whose printf directives differ from the original's (a
// format the program would pass the wrong arguments to).
#pragma once

#include <cstddef>
#include <cstdint>

// Marks a text of a table for the catalog template (scripts/pot.sh): tr() translates it where it is shown.
#define N_(text) text

namespace br {

struct LanguageInfo {
    const char* code;  // as in po/ and in the settings file: "de", "pt_BR"
    const char* name;  // in the language itself, Latin-1
};
constexpr int LANGUAGE_COUNT = 7;
constexpr int LANGUAGE_ENGLISH = 0;  // the texts of the program itself, no catalog
extern const LanguageInfo LANGUAGES[LANGUAGE_COUNT];

// The translation of text in the language in use, or text itself.
const char* tr(const char* text);

// Makes language's catalog from the bytes of a .mo file (either byte order);
// false, leaving that language in English, when they are not a catalog.
bool loadCatalogBytes(int language, const uint8_t* bytes, size_t size);
// The same from a file of the data folder; false when it cannot be read.
bool loadCatalogFile(int language, const char* path);
// Chooses the language tr() answers in; one without a catalog shows English.
void useLanguage(int language);
int languageInUse();
// The language "Automatic" stands for: the desktop's or the browser's, found at start-up.
void setAutomaticLanguage(int language);
int automaticLanguage();
// How many texts language's catalog holds (0 for English or none).
int catalogSize(int language);

// The first language of a list like the desktop's and the browser's
// ("de_DE.UTF-8:fr", "pt-BR,en") that the game has: exact region first, then
// the language alone (any Portuguese gets the Brazilian catalog, the only one);
// -1 when none. "C" and "POSIX" are English.
int languageOfList(const char* list);
// The language of a code as stored in the settings ("de"), or -1.
int languageOfCode(const char* code);

}  // namespace br
