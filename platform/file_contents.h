#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnholt {

// The whole of the file at Path; nothing when it cannot be opened or read to
// its end, a folder included, so that a caller never takes part of a file for
// all of it, and nothing for what is no regular file (a FIFO, a device).
std::optional<std::string> ReadFileContents(const std::string& path);

// Why the file at Path cannot be opened for reading, to follow its name in
// a message (": No such file or directory", ": Is a directory", ": Not a
// regular file"); empty when it can be opened.
std::string OpenFailureReason(const std::string& path);

// What a file holds, in brief: its size and a 64-bit hash of its bytes, to
// notice that another program has changed it. A file rewritten with the
// same bytes counts as unchanged.
struct ContentStamp {
  std::size_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const ContentStamp&) const = default;
};
ContentStamp StampOf(std::string_view bytes);
// That of the file at Path; nothing when it cannot be read whole (a file
// that is not there among them).
std::optional<ContentStamp> StampOfFile(const std::string& path);

}  // namespace tarnholt
