// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The languages the player asked their desktop for, most wanted first, as
// gettext reads them: LANGUAGE's list (unless the locale is "C" or "POSIX",
// which asks for the program's own texts), then the locale of LC_ALL,
// LC_MESSAGES or LANG, the first of them set. The web page asks the browser
// (navigator.languages) instead.
#pragma once

#include <string>

namespace br::platform {

// A list like "de_DE.UTF-8:fr"; empty when nothing is set. getenv is the
// environment to read (the process's own unless a test gives another).
std::string desktopLanguages(const char* (*getenv)(const char*) = nullptr);

}  // namespace br::platform
