// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input scripts and recordings: see input_script.h.
#include "platform/input_script.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/typed_text.h"

namespace br::platform {

namespace {

// Turns script text into entries, plays the entries as a clock and a source of messages, and
// writes a session's readings and messages out in the same words. loadInputScript feeds each line
// to parseScriptLine, which fills an InputScript. ScriptPlayer walks its entries with one cursor
// shared by tickCount and nextMessage, so a replay has to ask for readings and messages in the
// order they were recorded.
constexpr char HEADER[] = "beadranks-script 1";

// Serves both directions: parseMessages finds a row by its word, formatMessage by its type.
// largest counts only where one number follows; positions have their range in readPosition.
struct Name {
    const char* word;
    MessageType type;
    int numbers;       // how many numbers follow the word
    uint32_t largest;  // the largest value of a single number
};

// Messages by their script word. press/release carry x, y and an optional button.
constexpr Name NAMES[] = {
    {"close", MessageType::Close, 0, 0},
    {"hibernate", MessageType::Hibernate, 0, 0},
    {"focus-gained", MessageType::SetFocus, 0, 0},
    {"focus-lost", MessageType::KillFocus, 0, 0},
    {"paint", MessageType::Paint, 0, 0},
    {"keydown", MessageType::KeyDown, 1, 0xFFFF},
    {"keyup", MessageType::KeyUp, 1, 0xFFFF},
    {"char", MessageType::Char, 1, 0xFF},  // a byte: the program's text is Latin-1
    {"char-refused", MessageType::CharRefused, 0, 0},
    {"move", MessageType::MouseMove, 2, 0},
    {"press", MessageType::ButtonDown, 2, 0},
    {"release", MessageType::ButtonUp, 2, 0},
    {"controller-used", MessageType::ControllerUsed, 0, 0},
    {"controller-lost", MessageType::ControllerLost, 0, 0},
};

// Answers false so that a parser can report and return in one statement.
bool fail(char* error, size_t cap, const char* what) {
    if (error && cap) std::snprintf(error, cap, "%s", what);
    return false;
}

// Reads a decimal or 0x-prefixed number; advances p. A leading zero is not
// octal: "0810" is 810, as a person writing times means it.
bool readNumber(const char*& p, long& value) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) return false;
    const char* digits = p + (*p == '-' || *p == '+');
    // The base is chosen past the sign, so "-0x10" reads as -16.
    const int base = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') ? 16 : 10;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(p, &end, base);
    // A number has to end at a blank or at the end of the line: "12ab" is refused, and so is a
    // bare "0x", where strtol stops at the x. errno catches values too large for a long.
    if (end == p || errno != 0 || (*end && *end != ' ' && *end != '\t')) return false;
    p = end;
    return true;
}

// A word too long for the buffer is cut, but p still passes all of it, so the next read starts at
// the next word. At the end of the line the word is empty.
const char* readWord(const char*& p, char* word, size_t cap) {
    while (*p == ' ' || *p == '\t') ++p;
    size_t n = 0;
    while (*p && *p != ' ' && *p != '\t') {
        if (n + 1 < cap) word[n++] = *p;
        ++p;
    }
    word[n] = 0;
    return word;
}

bool restIsBlank(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return *p == 0;
}

// Reads a pointer position. A tap is recorded as a press and a release, so it
// takes the same range as they do and reads back the same from a recording.
bool readPosition(const char*& p, long& x, long& y) {
    // The range takes in 16-bit coordinates in both their signed and unsigned readings.
    return readNumber(p, x) && readNumber(p, y) && x >= -32768 && x <= 65535 && y >= -32768 && y <= 65535;
}

// Reads a board cell's column and row: where on the picture it lies is known
// only when the entry is played.
bool readCell(const char*& p, long& col, long& row) {
    return readNumber(p, col) && readNumber(p, row) && col >= 0 && col <= SCRIPT_CELL_LIMIT && row >= 0 &&
           row <= SCRIPT_CELL_LIMIT;
}

static_assert(SCRIPT_CELL_LIMIT == 255, "the messages below name the limit");
constexpr char CELL_SUFFIX[] = "-cell";
constexpr size_t CELL_SUFFIX_LENGTH = sizeof CELL_SUFFIX - 1;

// Parses "<word> numbers..." into one or more messages (tap, key and text
// expand). A pointer message's word with "-cell" after it ("tap-cell 4 3")
// names a board cell in place of a point: onCell is set and each message
// holds the column and row as its x and y.
bool parseMessages(const char*& p, std::vector<Message>& out, bool& onCell, char* error, size_t cap) {
    char word[32];
    readWord(p, word, sizeof word);
    const size_t length = std::strlen(word);
    onCell = length > CELL_SUFFIX_LENGTH && std::strcmp(word + length - CELL_SUFFIX_LENGTH, CELL_SUFFIX) == 0;
    if (onCell) {
        word[length - CELL_SUFFIX_LENGTH] = 0;
        if (std::strcmp(word, "tap") != 0 && std::strcmp(word, "press") != 0 && std::strcmp(word, "release") != 0 &&
            std::strcmp(word, "move") != 0)
            return fail(error, cap, "unknown message");
    }
    const auto readPlace = [&](const char*& q, long& x, long& y) {
        return onCell ? readCell(q, x, y) : readPosition(q, x, y);
    };
    long a = 0, b = 0, c = 0;
    if (std::strcmp(word, "tap") == 0) {
        if (!readPlace(p, a, b))
            return fail(error, cap, onCell ? "tap-cell needs a column and a row 0-255" : "tap needs x and y");
        if (!restIsBlank(p)) return fail(error, cap, "unexpected text after the message");
        out.push_back({MessageType::ButtonDown, 0, int32_t(a), int32_t(b)});
        out.push_back({MessageType::ButtonUp, 0, int32_t(a), int32_t(b)});
        return true;
    }
    if (std::strcmp(word, "key") == 0) {
        if (!readNumber(p, a) || a < 0 || a > 255) return fail(error, cap, "key needs a key code 0-255");
        if (!restIsBlank(p)) return fail(error, cap, "unexpected text after the message");
        out.push_back({MessageType::KeyDown, uint32_t(a), 0, 0});
        out.push_back({MessageType::KeyUp, uint32_t(a), 0, 0});
        return true;
    }
    if (std::strcmp(word, "text") == 0) {
        if (*p == ' ' || *p == '\t') ++p;  // one separator; the rest is the text, blanks included
        // UTF-8, typed as the window types it: what Latin-1 cannot hold is refused.
        typedTextMessages(p, [&out](const Message& m) { out.push_back(m); });
        return true;
    }
    for (const Name& n : NAMES) {
        if (std::strcmp(word, n.word) != 0) continue;
        Message m{n.type, 0, 0, 0};
        if (n.numbers == 1) {
            if (!readNumber(p, a) || a < 0 || a > long(n.largest))
                return fail(error, cap, n.largest == 0xFF ? "expected a byte 0-255" : "expected a code 0-65535");
            m.param = uint32_t(a);
        } else if (n.numbers == 2) {
            if (!readPlace(p, a, b))
                return fail(error, cap, onCell ? "expected a column and a row 0-255" : "expected x and y");
            m.x = int32_t(a);
            m.y = int32_t(b);
            if (m.type != MessageType::MouseMove && !restIsBlank(p)) {
                if (!readNumber(p, c) || c < 0 || c > 6) return fail(error, cap, "button must be 0-6");
                m.param = uint32_t(c);
            }
        }
        if (!restIsBlank(p)) return fail(error, cap, "unexpected text after the message");
        out.push_back(m);
        return true;
    }
    return fail(error, cap, "unknown message");
}

enum LineRead { LINE_READ, LINE_END, LINE_TOO_LONG, LINE_WITH_NUL };

// Reads one line without its end ("\n", "\r\n") into line, terminated.
LineRead readLine(std::FILE* f, char* line, size_t cap) {
    size_t n = 0;
    bool nul = false;
    int c = 0;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
        // One byte is kept for the terminator: a 1024-byte buffer takes 1023 bytes before the
        // '\n', a '\r' included.
        if (n + 1 >= cap) return LINE_TOO_LONG;
        nul |= c == 0;
        line[n++] = char(c);
    }
    // A last line without a '\n' still counts as a line; only an end with nothing read before it
    // is the end of the script.
    if (c == EOF && n == 0) return LINE_END;
    while (n > 0 && line[n - 1] == '\r') --n;
    line[n] = 0;
    return nul ? LINE_WITH_NUL : LINE_READ;
}

}  // namespace

bool parseScriptLine(const char* line, InputScript& script, char* error, size_t cap) {
    const char* p = line;
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p || *p == '#' || *p == '\r' || *p == '\n') return true;
    if (std::strncmp(p, HEADER, sizeof HEADER - 1) == 0 && restIsBlank(p + sizeof HEADER - 1)) return true;
    char word[32];
    const char* q = p;
    readWord(q, word, sizeof word);
    if (std::strcmp(word, "version") == 0) {
        readWord(q, script.version, sizeof script.version);
        return true;
    }
    if (std::strcmp(word, "languages") == 0) {
        readWord(q, script.languages, sizeof script.languages);
        if (!script.languages[0] || !restIsBlank(q)) return fail(error, cap, "languages takes one list, like de_DE:fr");
        return true;
    }
    if (std::strcmp(word, "rests") == 0) {
        if (!restIsBlank(q)) return fail(error, cap, "rests takes nothing after it");
        script.rests = true;
        return true;
    }
    long value = 0;
    // A recording's readings: a clock reading, or the launch noise start-up took.
    const bool tick = std::strcmp(word, "tick") == 0, seed = std::strcmp(word, "seed") == 0;
    if (tick || seed) {
        if (!readNumber(q, value) || value < 0 || value > long(UINT32_MAX) || !restIsBlank(q))
            return fail(error, cap, tick ? "tick needs a value 0-4294967295" : "seed needs a value 0-4294967295");
        script.entries.push_back({tick ? ScriptEntry::Kind::Tick : ScriptEntry::Kind::Seed, uint32_t(value), {}});
        script.recorded = true;
        return true;
    }
    std::vector<Message> messages;
    ScriptEntry::Kind kind = ScriptEntry::Kind::Taken;
    uint32_t at = 0;
    bool onCell = false;
    if (std::strcmp(word, "take") == 0) {
        if (!parseMessages(q, messages, onCell, error, cap)) return false;
        // A recording holds the points the program took, which replay on any board.
        if (onCell) return fail(error, cap, "a recording takes points, not cells");
        script.recorded = true;
    } else {
        q = p;
        if (!readNumber(q, value) || value < 0 || value > long(UINT32_MAX))
            return fail(error, cap, "a line starts with a time in milliseconds, 'tick', 'take' or 'version'");
        if (!parseMessages(q, messages, onCell, error, cap)) return false;
        kind = ScriptEntry::Kind::Timed;
        at = uint32_t(value);
        if (!script.entries.empty() && script.entries.back().kind == ScriptEntry::Kind::Timed &&
            script.entries.back().at > at)
            return fail(error, cap, "times must not decrease");
    }
    for (const Message& m : messages) script.entries.push_back({kind, at, m, onCell});
    return true;
}

bool loadInputScript(const char* path, InputScript& script, char* error, size_t cap) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::snprintf(error, cap, "cannot open %s", path);
        return false;
    }
    script = InputScript{};
    char line[1024];
    int number = 0;
    bool ok = true;
    for (LineRead read; ok && (read = readLine(f, line, sizeof line)) != LINE_END;) {
        ++number;
        const size_t before = script.entries.size();
        char why[128];
        if (read == LINE_TOO_LONG) {
            std::snprintf(error, cap, "%s:%d: line too long", path, number);
            ok = false;
        } else if (read == LINE_WITH_NUL) {
            // The text after a NUL byte would go unseen.
            std::snprintf(error, cap, "%s:%d: a NUL byte in the line", path, number);
            ok = false;
        } else if (!parseScriptLine(line, script, why, sizeof why)) {
            std::snprintf(error, cap, "%s:%d: %s", path, number, why);
            ok = false;
        }
        for (size_t i = before; i < script.entries.size(); ++i) script.entries[i].line = uint32_t(number);
    }
    std::fclose(f);
    bool mixed = false;
    for (const ScriptEntry& e : script.entries) mixed |= script.recorded && e.kind == ScriptEntry::Kind::Timed;
    if (ok && mixed) {
        std::snprintf(error, cap, "%s: a recording cannot also hold timed lines", path);
        ok = false;
    }
    return ok;
}

// Button 0 is left out, as the parser assumes it: a press at 10, 20 with param 2 gives "press 10
// 20 2", with param 0 "press 10 20".
void formatMessage(const Message& m, char* out, size_t cap) {
    for (const Name& n : NAMES) {
        if (n.type != m.type) continue;
        if (n.numbers == 0)
            std::snprintf(out, cap, "%s", n.word);
        else if (n.numbers == 1)
            std::snprintf(out, cap, "%s %u", n.word, unsigned(m.param));
        else if (m.type == MessageType::MouseMove || m.param == 0)
            std::snprintf(out, cap, "%s %d %d", n.word, int(m.x), int(m.y));
        else
            std::snprintf(out, cap, "%s %d %d %u", n.word, int(m.x), int(m.y), unsigned(m.param));
        return;
    }
    std::snprintf(out, cap, "# unknown message %d", int(m.type));
}

// Messages the program posted to itself go first and are not recorded: a replayed program posts
// them again, and a recorded copy would arrive twice.
bool WindowSystem::pollMessage(Message& out) {
    if (posted_.pop(out)) return true;
    if (!pollOutside(out)) return false;
    if (recorder_) recorder_->taken(out);
    return true;
}

void WindowSystem::postMessage(const Message& message) { posted_.push(message); }

// Ends a recording still open and empties an existing file at path. The "rests" and "languages"
// lines are written only when they apply.
bool InputRecorder::open(const char* path, const char* version, bool rests, const char* languages) {
    close();
    file_ = std::fopen(path, "wb");
    if (!file_) return false;
    std::fprintf(file_, "%s\nversion %s\n%s", HEADER, version, rests ? "rests\n" : "");
    if (languages && languages[0]) std::fprintf(file_, "languages %s\n", languages);
    return true;
}

// The null pointer turns later calls of tick, taken and close into no-ops.
void InputRecorder::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void InputRecorder::tick(uint32_t value) {
    if (file_) std::fprintf(file_, "tick %u\n", unsigned(value));
}

void InputRecorder::seed(uint32_t value) {
    if (file_) std::fprintf(file_, "seed %u\n", unsigned(value));
}

void InputRecorder::taken(const Message& message) {
    if (!file_) return;
    char text[64];
    formatMessage(message, text, sizeof text);
    std::fprintf(file_, "take %s\n", text);
}

// Only a recording still under way gives out its readings; otherwise the answer is now_,
// unchanged. With "tick 100", "take paint", "tick 116", the first call answers 100, and the next
// answers 116 only if the paint was taken in between.
uint32_t ScriptPlayer::tickCount() {
    if (!script_ || !script_->recorded || diverged_ || cursor_ >= script_->entries.size()) return now_;
    const ScriptEntry& e = script_->entries[cursor_];
    if (e.kind != ScriptEntry::Kind::Tick) {
        // This lasts until the next load: no more entries are given out, and sleep moves the clock
        // again.
        diverged_ = true;  // the program read the clock where it took a message before
        return now_;
    }
    ++cursor_;
    now_ = e.at;
    return now_;
}

bool ScriptPlayer::launchNoise(uint32_t& out) {
    if (!script_ || !script_->recorded || diverged_ || cursor_ >= script_->entries.size()) return false;
    const ScriptEntry& e = script_->entries[cursor_];
    if (e.kind != ScriptEntry::Kind::Seed) return false;
    ++cursor_;
    out = e.at;
    return true;
}

void ScriptPlayer::sleep(uint32_t ms) {
    // A recording's readings already hold the time slept; once it has run
    // out (or diverged) the clock goes on as a simulated one.
    if (!script_ || !script_->recorded || diverged_ || cursor_ >= script_->entries.size()) now_ += ms;
}

bool ScriptPlayer::nextMessage(Message& out) {
    if (!script_ || cursor_ >= script_->entries.size() || diverged_ || refused_) return false;
    const ScriptEntry& e = script_->entries[cursor_];
    if (e.kind == ScriptEntry::Kind::Tick || e.kind == ScriptEntry::Kind::Seed) return false;
    if (e.kind == ScriptEntry::Kind::Timed && e.at > now_) return false;
    out = e.message;
    // A cell's place is asked for now: the board in play may have changed
    // since the script was read.
    if (e.onCell && (!cellCentre_ || !cellCentre_(e.message.x, e.message.y, out.x, out.y))) {
        refused_ = true;
        return false;
    }
    ++cursor_;
    return true;
}

bool ScriptPlayer::messageDue() const {
    if (!script_ || cursor_ >= script_->entries.size() || diverged_ || refused_) return false;
    const ScriptEntry& e = script_->entries[cursor_];
    return e.kind == ScriptEntry::Kind::Timed && e.at <= now_;
}

// True without a script as well. A diverged replay stops short of its end, so replayEnded tests
// for that separately.
bool ScriptPlayer::finished() const { return !script_ || cursor_ >= script_->entries.size(); }

// Looks through the whole script, wherever the cursor stands; a hibernate message counts as
// closing too.
bool ScriptPlayer::scriptCloses() const {
    if (!script_) return false;
    for (const ScriptEntry& e : script_->entries)
        if (e.message.type == MessageType::Close || e.message.type == MessageType::Hibernate) return true;
    return false;
}

}  // namespace br::platform
