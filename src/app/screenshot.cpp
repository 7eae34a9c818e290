// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// F12's screenshot: see screenshot.h.
#include "app/screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/startup.h"
#include "base/catalog.h"
#include "base/file_layer.h"
#include "base/run_reset.h"
#include "base/strings.h"
#include "content/sprite_slots.h"
#include "gfx/sprites.h"
#include "platform/png_writer.h"
#include "ui/notice.h"

namespace br {

namespace {

// Turns a request into one PNG of the back buffer. requestScreenshot only sets this flag;
// takeRequestedScreenshot clears it, writes the file into the save folder and shows a notice with
// the outcome. Several requests before that call give one picture.
bool wanted = false;

// The save folder as the player knows it: the home folder as "~".
void folderForPeople(char* out, size_t cap) {
    const char* folder = saveFolder();
    const char* home = std::getenv("HOME");
    const size_t homeLength = home ? strLength(home) : 0;
    // The slash test keeps a home of /home/ann from matching /home/anna/, where character 9 is
    // 'a'. With no HOME, or one of a single character such as "/", the folder is shown in full.
    if (homeLength > 1 && strFind(folder, home, 1) == folder && folder[homeLength] == '/')
        formatText(out, cap, "~%s", folder + homeLength);
    else
        strCopy(out, cap, folder);
}

}  // namespace

void requestScreenshot() { wanted = true; }

void takeRequestedScreenshot() {
    if (!wanted) return;
    // Cleared before the checks below, so a picture that cannot be taken is dropped, not tried
    // again at the next call.
    wanted = false;
    const Sprite* picture = validSprite(SPRITE_BACK_BUFFER);
    // The pixels are read as 16-bit values below, so any other depth ends here, without a notice.
    if (!picture || picture->bytesPerPixel != 2) return;
    char name[64];
    const std::time_t now = std::time(nullptr);
    if (!std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", std::localtime(&now)))
        strCopy(name, sizeof name, "screenshot.png");
    char path[PATH_CAPACITY + sizeof name];
    formatText(path, sizeof path, "%s%s", saveFolder(), name);
    char folder[NOTICE_TEXT_SIZE];
    folderForPeople(folder, sizeof folder);
    char note[NOTICE_TEXT_SIZE];
    if (platform::writePng565(path, reinterpret_cast<const uint16_t*>(picture->pixels), picture->width, picture->height,
                              size_t(picture->width) * 2)) {
        std::fprintf(stderr, "beadranks: screenshot written to %s\n", path);
        formatText(note, sizeof note, tr("Screenshot saved:\n%s\n%s"), folder, name);
    } else {
        std::fprintf(stderr, "beadranks: cannot write %s\n", path);
        formatText(note, sizeof note, tr("The screenshot could not be saved in\n%s"), folder);
    }
    showNotice(note);
}

namespace {
const ResetHook moduleReset([] { wanted = false; });
}  // namespace

}  // namespace br
