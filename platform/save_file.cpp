#include "platform/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tarnholt {

namespace {
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// The temporary file is private to its maker; the saved file gets the mode
// the target had, or the usual one for a new file.
void GiveUsualMode(const std::string& temporary, const std::string& target) {
  struct stat existing {};
  mode_t mode;
  if (::stat(target.c_str(), &existing) == 0) {
    mode = existing.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::chmod(temporary.c_str(), mode);
}

void SyncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {
  std::optional<std::string> created = CreateUniqueFile(FolderOf(path_) + ".tn-save-XXXXXX");
  if (!created) throw WriteError("Could not create a file beside " + path_);
  temporary_ = std::move(*created);
  GiveUsualMode(temporary_, path_);
  if (!file_.Open(temporary_)) {
    std::remove(temporary_.c_str());
    throw WriteError("Could not create a file beside " + path_);
  }
}

SaveFile::~SaveFile() {
  if (!committed_) {
    if (file_.IsOpen()) {
      try {
        file_.Close();
      } catch (...) {
      }
    }
    std::remove(temporary_.c_str());
  }
}

void SaveFile::TargetWriter::Put(std::string_view bytes) {
  try {
    file_.Write(bytes);
  } catch (const WriteError&) {
    throw WriteError("Could not write to " + target_);
  }
}

void SaveFile::Close() {
  if (closed_) return;
  try {
    file_.Close();
  } catch (const WriteError&) {
    throw WriteError("Could not write to " + path_);
  }
  SyncFile(temporary_);
  closed_ = true;
}

void SaveFile::Commit() {
  Close();
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0)
    throw WriteError("Could not write to " + path_);
  committed_ = true;
}

std::optional<std::string> CreateUniqueFile(const std::string& pattern) {
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkstemp(buffer.data());
  if (fd < 0) return std::nullopt;
  ::close(fd);
  return std::string(buffer.data());
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  SaveFile file(path);
  file.Writer().Write(bytes);
  file.Commit();
}

}  // namespace tarnholt
