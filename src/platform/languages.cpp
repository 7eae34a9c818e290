// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's languages: see languages.h.
#include "platform/languages.h"

#include <cstdlib>
#include <cstring>

namespace br::platform {

// Takes the first non-empty of LC_ALL, LC_MESSAGES and LANG as the locale and puts LANGUAGE's list
// ahead of it; a variable set to an empty string counts as unset.
std::string desktopLanguages(const char* (*getenv)(const char*)) {
    auto read = [getenv](const char* name) -> const char* {
        const char* value = getenv ? getenv(name) : std::getenv(name);
        return value && value[0] ? value : nullptr;
    };
    const char* locale = read("LC_ALL");
    if (!locale) locale = read("LC_MESSAGES");
    if (!locale) locale = read("LANG");
    const bool plain =
        locale && (!std::strcmp(locale, "C") || !std::strncmp(locale, "C.", 2) || !std::strcmp(locale, "POSIX"));
    if (plain) return "C";
    std::string list;
    // LANGUAGE counts only beside a locale: with LANG=de_DE, LANGUAGE=fr gives "fr:de_DE", but
    // alone it gives an empty list.
    if (const char* language = read("LANGUAGE"); language && locale) list = language;
    if (locale) list += (list.empty() ? "" : ":") + std::string(locale);
    return list;
}

}  // namespace br::platform
