// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input scripts: text files of timed input for the headless back end, and
// recordings of everything a session took from outside (each clock reading and
// each message, in order) that replay it frame for frame. The format is
// described in docs/input-script.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/backend.h"
#include "platform/window.h"

namespace br::platform {

struct ScriptEntry {
    enum class Kind : uint8_t { Timed, Tick, Taken, Seed };
    Kind kind;
    uint32_t at;  // Timed: milliseconds of the simulated clock; Tick, Seed: the value read
    Message message;
    // A timed pointer message aimed at a board cell ("tap-cell 4 3"): message.x
    // and .y hold the cell's column and row until the entry is played, when the
    // player's cell hook gives the point.
    bool onCell = false;
    uint32_t line = 0;  // the file's line it was read from (1 the first; 0 not from a file)
};

// The largest column or row a script's cell may name; the board in play
// decides, when the entry is played, whether it has that cell.
constexpr int32_t SCRIPT_CELL_LIMIT = 255;

struct InputScript {
    std::vector<ScriptEntry> entries;
    char version[32] = "";
    // The languages the recorded run was asked for ("de_DE.UTF-8:fr"; "C" for
    // English), so that a replay shows the same texts; empty when not given.
    char languages[64] = "";
    bool recorded = false;  // holds clock readings: replays exactly
    bool rests = false;     // recorded by a run that rested while nothing moved
};

// Reads a script; on failure error names the line and what is wrong.
bool loadInputScript(const char* path, InputScript& script, char* error, size_t errorCap);
// Parses one line (comments and blank lines give no entries) and appends what
// it says to script.entries.
bool parseScriptLine(const char* line, InputScript& script, char* error, size_t errorCap);
// Writes one message as script text ("press 10 20", "keydown 65", ...).
void formatMessage(const Message& message, char* out, size_t cap);

// Appends each clock reading and each taken message to an open file.
class InputRecorder {
public:
    // rests: the run rests while nothing moves, and so must its replay.
    bool open(const char* path, const char* version, bool rests = false, const char* languages = "");
    void close();
    bool active() const { return file_ != nullptr; }
    void tick(uint32_t value);
    void seed(uint32_t value);
    void taken(const Message& message);

private:
    std::FILE* file_ = nullptr;
};

// A back end's clock whose every reading goes to a recorder (when it has one).
class RecordingClock : public Clock {
public:
    RecordingClock(Clock& source, InputRecorder* recorder) : source_(source), recorder_(recorder) {}
    uint32_t tickCount() override {
        const uint32_t now = source_.tickCount();
        if (recorder_) recorder_->tick(now);
        return now;
    }
    void sleep(uint32_t ms) override { source_.sleep(ms); }
    bool launchNoise(uint32_t& out) override {
        if (!source_.launchNoise(out)) return false;
        if (recorder_) recorder_->seed(out);
        return true;
    }

private:
    Clock& source_;
    InputRecorder* recorder_;
};

// Plays a script or a recording: the headless back end's clock and input.
// A timed script's clock advances only when the program sleeps; a recording's
// clock returns the readings it holds.
class ScriptPlayer : public Clock {
public:
    // Where a cell's entries go: the centre of that cell of the board in play,
    // on the picture; false when the board has no such cell. The program
    // installs it (the platform knows nothing of the board).
    using CellCentre = bool (*)(int32_t col, int32_t row, int32_t& x, int32_t& y);

    void load(const InputScript* script) {
        script_ = script;
        cursor_ = 0;
        now_ = 0;
        diverged_ = false;
        refused_ = false;
    }
    void placeCellsWith(CellCentre cellCentre) { cellCentre_ = cellCentre; }
    uint32_t tickCount() override;
    // A recording's launch noise where it took one; a timed script, and a
    // recording made before recordings kept it, take none (start-up then
    // seeds from the clock, as those runs did).
    bool launchNoise(uint32_t& out) override;
    // The clock as last read or slept, without taking a reading.
    uint32_t now() const { return now_; }
    void sleep(uint32_t ms) override;
    // The next message due: a timed entry whose time has come, or in a
    // recording the next taken message (none while a clock reading is next).
    bool nextMessage(Message& out);
    // A timed script's next entry has come due (nothing is taken).
    bool messageDue() const;
    // The recording was made resting: its replay rests at the same places.
    bool recordingRests() const { return script_ && script_->rests; }
    // True once a replay asked for something other than what was recorded.
    bool diverged() const { return diverged_; }
    // True once an entry aimed at a cell the board in play does not have came
    // due: nothing more is played. refusedEntry() is that entry.
    bool refused() const { return refused_; }
    const ScriptEntry* refusedEntry() const { return refused_ ? &script_->entries[cursor_] : nullptr; }
    size_t position() const { return cursor_; }
    bool finished() const;
    // Plays a recording, whose messages come where they were taken.
    bool replaying() const { return script_ && script_->recorded; }
    // A recording has been played to its end or has diverged.
    bool replayEnded() const { return script_ && script_->recorded && (diverged_ || finished()); }
    bool scriptCloses() const;

private:
    const InputScript* script_ = nullptr;
    size_t cursor_ = 0;
    uint32_t now_ = 0;
    bool diverged_ = false;
    bool refused_ = false;
    CellCentre cellCentre_ = nullptr;
};

}  // namespace br::platform
