// The headless back end's window system and script player: see headless_window.h.
#include "platform/headless/headless_window.h"

#include "platform/instance.h"

namespace br::platform {

uint32_t ScriptPlayer::tickCount() {
    if (!script_ || !script_->recorded || diverged_ || cursor_ >= script_->entries.size()) return now_;
    const ScriptEntry& e = script_->entries[cursor_];
    if (e.kind != ScriptEntry::Kind::Tick) {
        diverged_ = true;  // the program read the clock where it took a message before
        return now_;
    }
    ++cursor_;
    now_ = e.at;
    return now_;
}

void ScriptPlayer::sleep(uint32_t ms) {
    // A recording's readings already hold the time slept; once it has run
    // out (or diverged) the clock goes on as a simulated one.
    if (!script_ || !script_->recorded || diverged_ || cursor_ >= script_->entries.size()) now_ += ms;
}

bool ScriptPlayer::nextMessage(Message& out) {
    if (!script_ || cursor_ >= script_->entries.size() || diverged_) return false;
    const ScriptEntry& e = script_->entries[cursor_];
    if (e.kind == ScriptEntry::Kind::Tick) return false;
    if (e.kind == ScriptEntry::Kind::Timed && e.at > now_) return false;
    out = e.message;
    ++cursor_;
    return true;
}

bool ScriptPlayer::finished() const { return !script_ || cursor_ >= script_->entries.size(); }

bool ScriptPlayer::scriptCloses() const {
    if (!script_) return false;
    for (const ScriptEntry& e : script_->entries)
        if (e.message.type == MessageType::Close || e.message.type == MessageType::Hibernate) return true;
    return false;
}

void HeadlessWindowSystem::destroyWindow() {
    if (!open_) return;
    open_ = false;
    postMessage({MessageType::Destroy, 0, 0, 0});
}

bool HeadlessWindowSystem::pollOutside(Message& out) {
    if (closeSignalled()) {
        out = {MessageType::Close, 0, 0, 0};
        return true;
    }
    // A recording's releases were held back already when it was made.
    if (!player_.replaying()) return keyReleases_.next(out, [this](Message& m) { return player_.nextMessage(m); });
    if (player_.nextMessage(out)) return true;
    // A recording that has run out (or gone its own way) ends the replay.
    if (player_.replayEnded() && open_ && !closeSent_) {
        closeSent_ = true;
        out = {MessageType::Close, 0, 0, 0};
        return true;
    }
    return false;
}

}  // namespace br::platform
