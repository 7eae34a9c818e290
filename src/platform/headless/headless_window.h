// The headless back end's window system and clock: no window, input from a
// script, and a simulated clock that advances only when the program sleeps,
// so a run is deterministic and much faster than real time. A recording
// replays instead: the clock returns the readings it holds and messages come
// exactly where they were taken.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/backend.h"
#include "platform/input_script.h"
#include "platform/key_release_hold.h"
#include "platform/window.h"

namespace br::platform {

// The headless back end's clock.
class ScriptPlayer : public Clock {
public:
    void load(const InputScript* script) {
        script_ = script;
        cursor_ = 0;
        now_ = 0;
        diverged_ = false;
    }
    uint32_t tickCount() override;
    // The clock as last read or slept, without taking a reading.
    uint32_t now() const { return now_; }
    void sleep(uint32_t ms) override;
    // The next message due: a timed entry whose time has come, or in a
    // recording the next taken message (none while a clock reading is next).
    bool nextMessage(Message& out);
    // True once a replay asked for something other than what was recorded.
    bool diverged() const { return diverged_; }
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
};

class HeadlessWindowSystem : public WindowSystem {
public:
    explicit HeadlessWindowSystem(ScriptPlayer& player) : player_(player) {}
    bool createWindow(const char*, int, int) override {
        open_ = true;
        return true;
    }
    void destroyWindow() override;

protected:
    bool pollOutside(Message& out) override;

private:
    ScriptPlayer& player_;
    // A timed script's "key" (down and up at once) is a one-frame tap, as on the desktop.
    KeyReleaseHold keyReleases_;
    bool open_ = false;
    bool closeSent_ = false;
};

}  // namespace br::platform
