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
    enum class Kind : uint8_t { Timed, Tick, Taken };
    Kind kind;
    uint32_t at;  // Timed: milliseconds of the simulated clock; Tick: the value read
    Message message;
};

struct InputScript {
    std::vector<ScriptEntry> entries;
    char version[32] = "";
    bool recorded = false;  // holds clock readings: replays exactly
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
    bool open(const char* path, const char* version);
    void close();
    bool active() const { return file_ != nullptr; }
    void tick(uint32_t value);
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

private:
    Clock& source_;
    InputRecorder* recorder_;
};

}  // namespace br::platform
