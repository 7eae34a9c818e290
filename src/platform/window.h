// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window system part of the back end (backend.h): one window, and a queue
// of the messages the window procedure handles (focus, paint, close, keys,
// typed characters and the pointer), polled without waiting. Key messages
// carry the codes of key_codes.h.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace br::platform {

enum class MessageType : uint8_t {
    None,
    Close,      // the user or the program asks the window to close
    Hibernate,  // the system is short of memory: closes like Close
    Destroy,    // the window is gone
    SetFocus,
    KillFocus,
    Paint,
    KeyDown,         // param: key code
    KeyUp,           // param: key code
    Char,            // param: character byte: printable Latin-1 (typed_text.h), 8 Backspace, 13 Enter
    CharRefused,     // a character was typed that the program's text cannot hold (typed_text.h)
    MouseMove,       // x, y in the picture's coordinates
    ButtonDown,      // param: pointer button; x, y
    ButtonUp,        // param: pointer button; x, y
    ControllerUsed,  // a game controller's button is about to press its key: keyboard play starts
    ControllerLost,  // a game controller was unplugged
};

struct Message {
    MessageType type;
    uint32_t param;
    int32_t x;
    int32_t y;
};

// Messages in the order they came, up to a fixed number: one that finds the
// queue full is dropped.
template <int CAPACITY>
class MessageQueue {
public:
    void push(const Message& message) {
        if (count_ < CAPACITY) items_[count_++] = message;
    }
    bool pop(Message& out) {
        if (count_ == 0) return false;
        out = items_[0];
        for (int i = 1; i < count_; ++i) items_[i - 1] = items_[i];
        --count_;
        return true;
    }
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }
    // Puts message in place of the newest one when that is of the given type.
    bool replaceLast(MessageType type, const Message& message) {
        if (count_ == 0 || items_[count_ - 1].type != type) return false;
        items_[count_ - 1] = message;
        return true;
    }

private:
    Message items_[CAPACITY] = {};
    int count_ = 0;
};

class InputRecorder;

// Messages the program posts to itself come first and are not recorded;
// messages from outside (the user, the system, a script) are handed to the
// recorder when one is set, so that a recording holds only what the program
// cannot reproduce by itself.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual bool createWindow(const char* title, int width, int height) = 0;
    // Closes the window; a Destroy message follows.
    virtual void destroyWindow() = 0;
    virtual void setTitle(const char*) {}
    // The whole screen or a window. A window system that has no screen keeps
    // the choice it is given, so that it is written back unchanged.
    virtual void setFullscreen(bool on) { fullscreen_ = on; }
    virtual bool fullscreen() const { return fullscreen_; }

    bool pollMessage(Message& out);
    void postMessage(const Message& message);
    // Whether the program may rest between frames on this window system:
    // wait for a message instead of running frames that change nothing.
    virtual bool mayRest() const { return false; }
    // Waits, after pollMessage found nothing, until a message may have come or
    // timeoutMs have passed (UINT32_MAX: no limit); it may return early. A
    // simulated clock moves on stepMs at a time, as the frames' sleeps would.
    virtual void waitForMessage(uint32_t /*timeoutMs*/, uint32_t /*stepMs*/) {}
    void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }

protected:
    // Forgets the messages the program posted and has not taken yet.
    void dropPostedMessages() { posted_.clear(); }
    // The next message from outside, without waiting.
    virtual bool pollOutside(Message& out) = 0;

private:
    MessageQueue<16> posted_;
    InputRecorder* recorder_ = nullptr;
    bool fullscreen_ = false;
};

}  // namespace br::platform
