#pragma once
// Files and folders that nobody can write for the life of the object, as on
// a read-only mount: their write permissions go, and where that is not
// enough (root passes over permissions) they are made immutable, which
// holds for root too. Everything is put back afterwards.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tarnholt::testing {

class ReadOnlyFiles {
 public:
  explicit ReadOnlyFiles(std::vector<std::string> paths) {
    for (std::string& path : paths) {
      Entry entry{std::move(path)};
      struct stat info {};
      if (::stat(entry.path.c_str(), &info) != 0) {
        held_ = false;
        continue;
      }
      entry.mode = info.st_mode & 07777;
      ::chmod(entry.path.c_str(), entry.mode & ~0222);
      if (::access(entry.path.c_str(), W_OK) == 0) entry.immutable = SetImmutable(entry.path, true);
      if (::access(entry.path.c_str(), W_OK) == 0) held_ = false;
      entries_.push_back(std::move(entry));
    }
  }
  ~ReadOnlyFiles() {
    for (const Entry& entry : entries_) {
      if (entry.immutable) SetImmutable(entry.path, false);
      ::chmod(entry.path.c_str(), entry.mode);
    }
  }
  ReadOnlyFiles(const ReadOnlyFiles&) = delete;
  ReadOnlyFiles& operator=(const ReadOnlyFiles&) = delete;

  // Whether every path now refuses to be written; a test without it skips.
  bool Held() const { return held_; }

 private:
  struct Entry {
    std::string path;
    mode_t mode = 0;
    bool immutable = false;
  };

  static bool SetImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::vector<Entry> entries_;
  bool held_ = true;
};

}  // namespace tarnholt::testing
