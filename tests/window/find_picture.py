#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finds the game's picture in a capture of the compositor's output, and
compares it there with the headless program's frame.

  find_picture.py locate CAPTURE FRAME SCALE BOX...
      Prints "X Y", the place of the frame's top-left corner in the capture
      where every BOX (WxH+X+Y in the frame's pixels) of the frame, scaled by
      SCALE, matches the capture exactly; exits 1 when there is no such place.
      Boxes are chosen where the picture stands still (buttons, the logo, the
      board), so that a scrolling backdrop does not matter.
  find_picture.py compare CAPTURE FRAME SCALE X Y
      Prints the number of the frame's pixels that differ from the capture's
      SCALE x SCALE blocks at X Y (a block that is not of one colour counts as
      differing), then the largest difference of one channel.

  find_picture.py still BEFORE FRAME...
      Prints boxes to locate a screen by: up to eight 16 x 16 tiles, spread
      over the picture, where every FRAME (the screen at moments some time
      apart) is the same as the first and differs from BEFORE (the screen
      before it); exits 1 when no tile is.

CAPTURE, FRAME and BEFORE are binary PPM files (ImageMagick: convert IN.png ppm:OUT)."""
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:  # magic, width, height, maximum; comments skipped
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:pos + 1 + width * height * 3]
    return width, height, pixels


def scaled_row(frame, y, x0, w, scale):
    """Row y of the frame from x0, w pixels wide, each pixel repeated scale times."""
    width, _, pixels = frame
    start = (y * width + x0) * 3
    row = pixels[start:start + w * 3]
    return b"".join(row[i:i + 3] * scale for i in range(0, len(row), 3))


def box_matches(capture, frame, scale, box, ox, oy):
    w, h, bx, by = box
    cw, ch, cpixels = capture
    if ox + (bx + w) * scale > cw or oy + (by + h) * scale > ch:
        return False
    for y in range(by, by + h):
        want = scaled_row(frame, y, bx, w, scale)
        for r in range(scale):
            start = ((oy + y * scale + r) * cw + ox + bx * scale) * 3
            if cpixels[start:start + len(want)] != want:
                return False
    return True


def parse_box(text):
    size, x, y = text.split("+")
    w, h = size.split("x")
    return int(w), int(h), int(x), int(y)


def locate(capture, frame, scale, boxes):
    cw, ch, cpixels = capture
    first = boxes[0]
    w, _, bx, by = first
    want = scaled_row(frame, by, bx, w, scale)
    # Each capture row is searched for the first box's top row; the places found are checked whole.
    for cy in range(ch):
        row = cpixels[cy * cw * 3:(cy + 1) * cw * 3]
        at = row.find(want)
        while at >= 0:
            if at % 3 == 0:
                ox, oy = at // 3 - bx * scale, cy - by * scale
                if ox >= 0 and oy >= 0 and all(box_matches(capture, frame, scale, b, ox, oy) for b in boxes):
                    return ox, oy
            at = row.find(want, at + 1)
    return None


def compare(capture, frame, scale, ox, oy):
    cw, ch, cpixels = capture
    fw, fh, fpixels = frame
    if ox < 0 or oy < 0 or ox + fw * scale > cw or oy + fh * scale > ch:
        return fw * fh, 255
    differ = 0
    largest = 0
    for y in range(fh):
        for x in range(fw):
            want = fpixels[(y * fw + x) * 3:(y * fw + x) * 3 + 3]
            bad = False
            for r in range(scale):
                start = ((oy + y * scale + r) * cw + ox + x * scale) * 3
                block = cpixels[start:start + scale * 3]
                if block != want * scale:
                    bad = True
                    for i in range(0, len(block), 3):
                        largest = max(largest, *(abs(block[i + c] - want[c]) for c in range(3)))
            differ += bad
    return differ, largest


def tile(frame, x, y, size):
    width, _, pixels = frame
    return b"".join(pixels[((y + r) * width + x) * 3:((y + r) * width + x + size) * 3] for r in range(size))


def still(before, frames, size=16, most=8):
    width, height, _ = frames[0]
    found = []
    for y in range(0, height - size + 1, size):
        for x in range(0, width - size + 1, size):
            first = tile(frames[0], x, y, size)
            if first != tile(before, x, y, size) and all(tile(f, x, y, size) == first for f in frames[1:]):
                found.append(f"{size}x{size}+{x}+{y}")
    step = max(1, len(found) // most)
    return found[::step][:most]


def main():
    if sys.argv[1:2] == ["still"] and len(sys.argv) > 3:
        boxes = still(read_ppm(sys.argv[2]), [read_ppm(path) for path in sys.argv[3:]])
        if not boxes:
            sys.exit(1)
        print(*boxes)
        return
    mode, capture_path, frame_path, scale = sys.argv[1:5]
    capture, frame, scale = read_ppm(capture_path), read_ppm(frame_path), int(scale)
    if mode == "locate":
        place = locate(capture, frame, scale, [parse_box(b) for b in sys.argv[5:]])
        if not place:
            sys.exit(1)
        print(*place)
    elif mode == "compare":
        print(*compare(capture, frame, scale, int(sys.argv[5]), int(sys.argv[6])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
