// SPDX-FileCopyrightText: 2026 The BeadRanks developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Standard error sent to nothing for a while: see quiet_stderr.h.
#include "platform/posix/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace br::platform {

// Points the standard error descriptor at /dev/null until the destructor puts the saved one back.
// The descriptor belongs to the whole process, so other threads' output is dropped meanwhile too.
QuietStandardError::QuietStandardError() {
    std::fflush(stderr);
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing < 0) return;
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && dup2(nothing, STDERR_FILENO) < 0) {
        close(saved_);
        saved_ = -1;
    }
    close(nothing);
}

QuietStandardError::~QuietStandardError() {
    if (saved_ < 0) return;
    // Text still buffered goes to /dev/null before the switch back.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace br::platform
