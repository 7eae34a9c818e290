// Short notices from the program itself (a screenshot written, a save that
// failed): one panel with a line or two of text over the lower part of
// whatever screen shows, for a few seconds, without stopping play or taking
// input. A new notice replaces the one on show.
#pragma once

#include <cstdint>

namespace br {

constexpr uint32_t NOTICE_MS = 3000;
constexpr int NOTICE_TEXT_SIZE = 160;

// Shows text (wrapped to the panel; longer texts are cut) from now on.
void showNotice(const char* text);
// Once per frame, after the screen has drawn itself: the notice on show, if any.
void drawNotice();
// The text on show, empty when none.
const char* noticeOnShow();

}  // namespace br
