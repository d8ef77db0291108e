#pragma once

#include <optional>
#include <string>

namespace tarnholt {

// The whole of the file at Path; nothing when it cannot be opened or read to
// its end, a folder included, so that a caller never takes part of a file for
// all of it, and nothing for what is no regular file (a FIFO, a device).
std::optional<std::string> ReadFileContents(const std::string& path);

// Why the file at Path cannot be opened for reading, to follow its name in
// a message (": No such file or directory", ": Is a directory", ": Not a
// regular file"); empty when it can be opened.
std::string OpenFailureReason(const std::string& path);

}  // namespace tarnholt
