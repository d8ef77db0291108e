#pragma once
// The blank 24 by 24 palette bitmap that every new component gets, written as
// the data block of a resource script.

#include <string>

#include "platform/line_writer.h"

namespace tarnholt {

// The 1,654-byte bitmap file image (8 bits per pixel, 256-entry palette): a
// white square with a dark blue outline.
const std::string& BlankBitmapImage();

// Writes "BEGIN", the image as 104 lines of quoted hexadecimal bytes, and
// "END". The caller has written the script's first line and closes the file.
void WriteBlankBitmapRc(LineWriter& out);

}  // namespace tarnholt
