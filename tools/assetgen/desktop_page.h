// The playing screen's background page ("desktop-pda.vtp", 240 × 320): the
// display of score, level and best score, the board frame and the tray; and,
// under the place where the board tiles are drawn, the ball pictures of both
// looks with their shared masks, the tray's shadow mask and the picture of the
// first instructions page.
#pragma once

#include "canvas.h"
#include "content/page_layout.h"

namespace assetgen {

Image renderDesktopPage();

// The picture of a line of five being made (INSTRUCTION_PICTURE's size).
Image renderInstructionPicture();

}  // namespace assetgen
