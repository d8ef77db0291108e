#include "platform/file_contents.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/text.h"

namespace tarnholt {

std::optional<std::string> ReadFileContents(const std::string& path) {
  // Opening a FIFO would wait for a writer and a device may never end.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !(S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)))
    return std::nullopt;
  std::FILE* file = std::fopen(path.c_str(), "rbe");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
  // A stream would take a failed read for the end of the file; ferror does
  // not, and tells a folder (EISDIR) from an empty file too.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

std::string OpenFailureReason(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return SystemReason(errno);
  if (S_ISDIR(info.st_mode)) return SystemReason(EISDIR);
  if (!S_ISREG(info.st_mode)) return ": Not a regular file";
  // Not opened for real: the file's permissions answer without side effects.
  if (::access(path.c_str(), R_OK) != 0) return SystemReason(errno);
  return "";
}

ContentStamp StampOf(std::string_view bytes) {
  // FNV-1a: a change of any byte changes the hash.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return {bytes.size(), hash};
}

std::optional<ContentStamp> StampOfFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileContents(path);
  if (!bytes) return std::nullopt;
  return StampOf(*bytes);
}

}  // namespace tarnholt
