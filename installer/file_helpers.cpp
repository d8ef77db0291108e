/*
 * POSIX file helpers for the installer. CopyFileKeepDate streams a source through an owned
 * descriptor into a SaveFile temporary and commits it; the other helpers make folders and turn
 * paths into parent, absolute or canonical forms.
 */
#include "installer/file_helpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/run_program.h"
#include "platform/save_file.h"

namespace tarnholt {

namespace {

// Owns one descriptor and closes it on scope exit, also when a read throws; copying is deleted, so
// it is closed only once.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

bool CopyFileKeepDate(const std::string& source, const std::string& dest) {
  std::optional<SaveFile> target;
  try {
    // The target is prepared before the source is opened, so a Dest that cannot be written returns
    // false without any reading.
    target.emplace(dest);
  } catch (const WriteError&) {
    return false;
  }
  const Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (in.get() < 0 || ::fstat(in.get(), &info) != 0)
    throw FileReadError("Could not open " + MessageText::Path(source));
  char buffer[64 * 1024];
  std::size_t copied = 0;
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
    // A read interrupted by a signal is retried, not taken as a failure.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileReadError("Could not read " + MessageText::Path(source));
    if (got == 0) break;
    target->Writer().Write(std::string_view(buffer, static_cast<std::size_t>(got)));
    copied += static_cast<std::size_t>(got);
  }
  // An empty source is taken for a broken one; Dest stays as it was.
  if (copied == 0) return false;
  target->Close();
  const std::string& temporary = target->TemporaryPath();
  // The installed programs must stay executable.
  ::chmod(temporary.c_str(), info.st_mode & 0777);
  // UTIME_OMIT leaves the access time alone while the modification time becomes the source's; both
  // are set on the temporary file before Commit puts it in place.
  const struct timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
  ::utimensat(AT_FDCWD, temporary.c_str(), times, 0);
  try {
    target->Commit();
  } catch (const WriteError&) {
    return false;
  }
  return true;
}

bool MakeInstallDir(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // Errors of create_directories are not reported on their own: an existing folder counts as
  // success and a file at Dir as failure.
  return std::filesystem::is_directory(dir, error);
}

std::string ExtractDirNoSlash(const std::string& path) {
  const auto slash = path.rfind('/');
  // "/etc/x" gives "" and "a/b/c" gives "a/b".
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string ShortPathOf(const std::string& path) {
  const std::string shortPath = ShortPathName(path);
  return shortPath.empty() ? shortPath : WithoutTrailingSlash(shortPath);
}

std::string CanonicalPath(const std::string& path) {
  std::error_code error;
  // An empty path is taken as the root. When absolute() fails the given path comes back; when
  // weakly_canonical fails, the lexically normalized absolute path does, so "a/../b/" in /home/u
  // gives /home/u/b either way.
  const std::filesystem::path absolute = std::filesystem::absolute(path.empty() ? "/" : path, error);
  if (error) return WithoutTrailingSlash(path);
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
  return WithoutTrailingSlash((error ? absolute.lexically_normal() : canonical).string());
}

std::string AbsolutePath(const std::string& path) {
  if (path.starts_with('/')) return path;
  std::string rest = path;
  while (rest.starts_with("./")) rest.erase(0, 2);
  std::error_code error;
  std::string folder = std::filesystem::current_path(error).string();
  if (error) return path;
  if (rest == "." || rest.empty()) return folder;
  if (!folder.ends_with('/')) folder += '/';
  return folder + rest;
}

}  // namespace tarnholt
