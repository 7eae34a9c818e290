// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one reset: see run_reset.h.
#include "base/run_reset.h"

#include <initializer_list>

namespace br {

namespace {
// Constant-initialised, so it is ready before any module's hook registers.
const ResetHook* firstHook = nullptr;
}  // namespace

ResetHook::ResetHook(void (*reset)(), ResetStage stage) : reset_(reset), stage_(stage), next_(firstHook) {
    firstHook = this;
}

void resetAllModules() {
    for (const ResetStage stage : {RESET_MODULE, RESET_STORAGE})
        for (const ResetHook* h = firstHook; h; h = h->next_)
            if (h->stage_ == stage && h->reset_) h->reset_();
}

}  // namespace br
