// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings store and its XML file: see settings_store.h.
#include "base/settings_store.h"

#include <cstring>

#include "base/file_layer.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "platform/utf8.h"

namespace br {

namespace {

// What a character of the file stands as when Latin-1 has none for it (or
// its bytes are not UTF-8).
constexpr char NOT_LATIN1 = '?';

SettingsStore store;

SettingsEntry* findEntry(const char* name) {
    if (!name) return nullptr;
    for (int i = 0; i < store.count; ++i)
        if (store.entries[i].used && strEqual(store.entries[i].name.c_str(), name, false)) return &store.entries[i];
    return nullptr;
}

// The file's text: the three markup characters escaped, and each Latin-1
// byte above 127 as its UTF-8, as the file's declaration says.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '&') {
            out += "&amp;";
        } else if (uint8_t(c) >= 0x80) {
            uint8_t utf8[platform::UTF8_MOST_BYTES];
            out.append(reinterpret_cast<const char*>(utf8), platform::encodeUtf8(uint8_t(c), utf8));
        } else {
            out += c;
        }
    }
    return out;
}

// Gathers the bytes of a tag or a value. Up to five raw bytes stand for one
// stored character (an escape; a UTF-8 sequence, or the piece of one that
// is not UTF-8, takes at most four), so the raw room is five times the limit.
struct TextBuffer {
    char raw[5 * SETTINGS_TEXT_LIMIT + 1];
    int length = 0;

    void clear() { length = 0; }
    void add(char c) {
        if (length < int(sizeof raw) - 1) raw[length++] = c;
    }
    // Terminates, trims, decodes the escapes and the UTF-8 and cuts at the limit.
    const char* finish() {
        raw[length] = 0;
        strTrim(raw);
        const char* end = raw + std::strlen(raw);
        int out = 0;
        for (const char* p = raw; *p && out < SETTINGS_TEXT_LIMIT; ++out) {
            if (p[0] == '&' && p[1] == 'l' && p[2] == 't' && p[3] == ';') {
                raw[out] = '<';
                p += 4;
            } else if (p[0] == '&' && p[1] == 'g' && p[2] == 't' && p[3] == ';') {
                raw[out] = '>';
                p += 4;
            } else if (p[0] == '&' && p[1] == 'a' && p[2] == 'm' && p[3] == 'p' && p[4] == ';') {
                raw[out] = '&';
                p += 5;
            } else if (uint8_t(*p) >= 0x80) {
                uint32_t codePoint = 0;
                p += platform::decodeUtf8(reinterpret_cast<const uint8_t*>(p), size_t(end - p), codePoint);
                raw[out] = codePoint <= 0xFF ? char(codePoint) : NOT_LATIN1;
            } else {
                raw[out] = *p++;
            }
        }
        raw[out] = 0;
        return raw;
    }
};

TextBuffer tagText, valueText;

}  // namespace

void clearSettings() {
    for (SettingsEntry& e : store.entries) e = SettingsEntry{};
    store.count = 0;
}

namespace {

// The last entry that only a file gave, or nullptr.
SettingsEntry* lastOnlyRead() {
    for (int i = store.count - 1; i >= 0; --i)
        if (store.entries[i].used && store.entries[i].onlyRead) return &store.entries[i];
    return nullptr;
}

bool storeValue(const char* name, const char* value, bool fromFile) {
    if (!name) return false;
    if (!value) value = "";
    SettingsEntry* e = findEntry(name);
    if (!e && store.count < SETTINGS_CAPACITY) e = &store.entries[store.count++];
    if (!e && !fromFile) e = lastOnlyRead();
    if (!e) return false;
    if (!e->used) e->onlyRead = fromFile;
    if (!fromFile) e->onlyRead = false;
    e->name = name;
    e->value = value;
    e->used = true;
    return true;
}

}  // namespace

bool setSetting(const char* name, const char* value) { return storeValue(name, value, false); }

const char* getSetting(const char* name) {
    SettingsEntry* e = findEntry(name);
    return e ? e->value.c_str() : nullptr;
}

bool settingEquals(const char* name, const char* text) {
    SettingsEntry* e = findEntry(name);
    return e && text && strEqual(e->value.c_str(), text, false);
}

bool setSettingInt(const char* name, int32_t value) {
    char text[16];
    intToText(text, sizeof text, value);
    return setSetting(name, text);
}

int32_t getSettingInt(const char* name) { return parseInt(getSetting(name)); }

bool saveSettingsFile(const char* fileName, uint32_t openFlags) {
    FileHandle file = openFile(fileName, openFlags);
    if (!file) return false;
    bool ok = writeFormatted(file, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
    ok = writeFormatted(file, "<VantorXML>\n") && ok;
    for (int i = 0; i < store.count; ++i) {
        const SettingsEntry& e = store.entries[i];
        if (!e.used) continue;
        const std::string name = escaped(e.name);
        ok = writeFormatted(file, "\t<%s>%s</%s>\n", name.c_str(), escaped(e.value).c_str(), name.c_str()) && ok;
    }
    ok = writeFormatted(file, "</VantorXML>\n") && ok;
    return closeFile(file) && ok;
}

bool loadSettingsFile(const char* fileName, uint32_t openFlags) {
    FileHandle file = openFile(fileName, openFlags);
    if (!file) return false;
    bool inTag = false, haveTag = false;
    tagText.clear();
    valueText.clear();
    char chunk[32];
    for (int32_t n; (n = readFile(file, chunk, sizeof chunk)) > 0;) {
        for (int32_t i = 0; i < n; ++i) {
            char b = chunk[i];
            if (uint8_t(b) < 32) b = ' ';
            if (inTag) {
                if (b == '>') {
                    tagText.finish();
                    inTag = false;
                    haveTag = true;
                    valueText.clear();
                } else {
                    tagText.add(b);
                }
            } else if (b == '<') {
                if (haveTag) {
                    const char* value = valueText.finish();
                    if (value[0]) storeValue(tagText.raw, value, true);
                }
                haveTag = false;
                inTag = true;
                tagText.clear();
            } else if (haveTag) {
                valueText.add(b);
            }
        }
    }
    closeFile(file);
    return true;
}

const SettingsStore& settingsStore() { return store; }

namespace {
const ResetHook moduleReset(clearSettings);
}  // namespace

}  // namespace br
