#include "platform/save_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tarnholt {

namespace {

std::function<bool(SaveStep)>& StepHook() {
  static std::function<bool(SaveStep)> hook;
  return hook;
}

// False when the test seam makes Step fail, with the error a failing disk gives.
bool MayRun(SaveStep step) {
  const std::function<bool(SaveStep)>& hook = StepHook();
  if (!hook || hook(step)) return true;
  errno = EIO;
  return false;
}

constexpr std::size_t kMaxFileNameLength = 255;
constexpr std::string_view kTemporaryMark = ".tn-save-";
constexpr std::size_t kUniqueLength = 6;  // the "XXXXXX" that mkstemp fills
constexpr std::time_t kStaleAge = 60 * 60;
constexpr int kMaxLinkDepth = 40;  // as the kernel allows
constexpr std::size_t kWriteChunk = 65536;

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The start of every temporary name that a save of Target uses, so that a
// later save can tell its own leftovers: ".Unit1.cd.tn-save-", the name cut
// where the whole, with a Suffix after the unique part, would not fit in a
// file name.
std::string TemporaryPrefix(const std::string& target, std::string_view suffix = {}) {
  std::string name = NameOf(target);
  const std::size_t fixed = 1 + kTemporaryMark.size() + kUniqueLength + suffix.size();
  const std::size_t room = fixed < kMaxFileNameLength ? kMaxFileNameLength - fixed : 0;
  if (name.size() > room) name.resize(room);
  return "." + name + std::string(kTemporaryMark);
}

// The extension of Path's file name with its point (".dcr"); empty for none.
std::string ExtensionOf(const std::string& path) {
  const std::string name = NameOf(path);
  const auto point = name.rfind('.');
  if (point == std::string::npos || point == 0) return "";
  return name.substr(point);
}

// Where Path leads through its symbolic links; Path itself when it is none,
// or the name a dangling link gives. Nothing for a loop of links.
std::optional<std::string> FollowLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::vector<char> buffer(256);
    ssize_t length;
    while ((length = ::readlink(current.c_str(), buffer.data(), buffer.size())) >= 0 &&
           static_cast<std::size_t>(length) == buffer.size())
      buffer.resize(buffer.size() * 2);
    if (length <= 0) return current;
    std::string next(buffer.data(), static_cast<std::size_t>(length));
    current = next.front() == '/' ? std::move(next) : FolderOf(current) + next;
  }
  return std::nullopt;
}

// mkstemp with the descriptor kept open; -1 when the file cannot be made.
// The "XXXXXX" that is made unique is followed by SuffixLength characters.
int CreateUnique(std::string& pattern, std::size_t suffixLength = 0) {
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkostemps(buffer.data(), static_cast<int>(suffixLength), O_CLOEXEC);
  if (fd >= 0) pattern = buffer.data();
  return fd;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The saved file gets the mode the target had, or the usual one for a new
// file (mkstemp makes it private to its maker).
void GiveUsualMode(int fd, const std::string& target) {
  struct stat existing {};
  mode_t mode;
  if (::stat(target.c_str(), &existing) == 0) {
    mode = existing.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A copy of File under a new name made from Pattern, with its data on the
// disk, its mode and its times; nothing when it cannot be made.
std::optional<std::string> CopyAside(const std::string& file, std::string pattern) {
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return std::nullopt;
  const int out = CreateUnique(pattern);
  bool ok = out >= 0;
  struct stat info {};
  ok = ok && ::fstat(in, &info) == 0;
  char buffer[kWriteChunk];
  ssize_t got = 0;
  while (ok && (got = ::read(in, buffer, sizeof buffer)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    ok = got > 0 && WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(got)));
  }
  if (ok) {
    ::fchmod(out, info.st_mode & 07777);
    const timespec times[2] = {info.st_atim, info.st_mtim};
    ::futimens(out, times);
    ok = ::fsync(out) == 0;
  }
  ::close(in);
  if (out >= 0 && ::close(out) != 0) ok = false;
  if (!ok) {
    if (out >= 0) ::unlink(pattern.c_str());
    return std::nullopt;
  }
  return pattern;
}

// A second name for File, made from Pattern, to put it back from: a hard
// link, or a copy where the file system has no links; nothing when neither
// can be made.
std::optional<std::string> KeepAside(const std::string& file, const std::string& pattern) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    std::optional<std::string> name = CreateUniqueFile(pattern);
    if (!name) return std::nullopt;
    // The free name is taken over by the link; another save may take it in
    // between, hence the next attempt.
    ::unlink(name->c_str());
    if (::link(file.c_str(), name->c_str()) == 0) return name;
    if (errno != EEXIST) break;
  }
  return CopyAside(file, pattern);
}

void RemoveQuietly(const std::optional<std::string>& path) {
  if (path) ::unlink(path->c_str());
}

// Syncs each folder, so that the names just given in it last; false when
// one fails.
bool SyncFolders(std::initializer_list<std::string> folders) {
  if (!MayRun(SaveStep::SyncFolder)) return false;
  std::vector<std::string> synced;
  for (const std::string& folder : folders) {
    if (std::find(synced.begin(), synced.end(), folder) != synced.end()) continue;
    synced.push_back(folder);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not read cannot be synced by us.
    if (fd < 0) continue;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // EINVAL: syncs no folders
    ::close(fd);
    if (!ok) return false;
  }
  return true;
}

// Leftovers of saves of this target that were killed: the temporary names
// that the target's prefix, a unique part and Suffix make, older than an hour.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix,
                            std::string_view suffix) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + kUniqueLength + suffix.size() ||
        name.substr(0, prefix.size()) != prefix || !name.ends_with(suffix))
      continue;
    const std::string path = folder + std::string(name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        now - info.st_mtime > kStaleAge)
      ::unlink(path.c_str());
  }
  ::closedir(dir);
}

}  // namespace

void SetSaveStepHook(std::function<bool(SaveStep)> hook) { StepHook() = std::move(hook); }

SaveFile::SaveFile(std::string path, TemporaryName naming) : path_(std::move(path)) {
  std::optional<std::string> target = FollowLinks(path_);
  if (!target) throw WriteError("Could not write to " + MessageText::Path(path_), ELOOP);
  target_ = std::move(*target);
  const std::string folder = FolderOf(target_);
  const std::string suffix = naming == TemporaryName::KeepsExtension ? ExtensionOf(target_) : "";
  const std::string prefix = TemporaryPrefix(target_, suffix);
  RemoveStaleTemporaries(folder, prefix, suffix);
  temporary_ = folder + prefix + std::string(kUniqueLength, 'X') + suffix;
  fd_ = CreateUnique(temporary_, suffix.size());
  if (fd_ < 0) {
    const int error = errno;
    temporary_.clear();
    throw WriteError("Could not create a file beside " + MessageText::Path(path_), error);
  }
  GiveUsualMode(fd_, target_);
}

SaveFile::~SaveFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void SaveFile::Fail(int error) const {
  throw WriteError("Could not write to " + MessageText::Path(path_), error);
}

void SaveFile::TargetWriter::Put(std::string_view bytes) {
  if (file_.closed_) file_.Fail(0);
  file_.pending_ += bytes;
  if (file_.pending_.size() >= kWriteChunk) file_.Flush();
}

void SaveFile::Flush() {
  const bool written = fd_ >= 0 && WriteAll(fd_, pending_);
  const int error = fd_ >= 0 ? errno : EBADF;
  pending_.clear();
  if (written) return;
  // A file that missed a write is never committed, not even by a retry.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  Fail(error);
}

void SaveFile::Close() {
  if (closed_) return;
  Flush();
  // Only data that reached the disk may replace the target.
  const bool synced = MayRun(SaveStep::SyncFile) && ::fsync(fd_) == 0;
  int error = synced ? 0 : errno;
  const int fd = fd_;
  fd_ = -1;
  const bool closed = ::close(fd) == 0;
  if (!closed && error == 0) error = errno;
  if (!synced || !closed) Fail(error);
  closed_ = true;
}

void SaveFile::SyncWrittenByOther() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pending_.clear();
  const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = fd >= 0 && MayRun(SaveStep::SyncFile) && ::fsync(fd) == 0;
  const int error = synced ? 0 : errno;
  if (fd >= 0) ::close(fd);
  if (!synced) Fail(error);
  closed_ = true;
}

void SaveFile::Commit() {
  Close();
  const std::string pattern = FolderOf(target_) + TemporaryPrefix(target_) + "XXXXXX";
  std::optional<std::string> previous;
  if (IsRegularFile(target_)) {
    if (!MayRun(SaveStep::KeepPrevious) || !(previous = KeepAside(target_, pattern))) Fail(errno);
  }
  if (!MayRun(SaveStep::ReplaceTarget) || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    RemoveQuietly(previous);
    Fail(error);
  }
  committed_ = true;
  if (!SyncFolders({FolderOf(target_)})) {
    const int error = errno;
    // The new name may not last: the previous file goes back.
    if (previous)
      ::rename(previous->c_str(), target_.c_str());
    else
      ::unlink(target_.c_str());
    Fail(error);
  }
  RemoveQuietly(previous);
}

void SaveFile::CommitWithBackup(const std::string& backupPath) {
  Close();
  // Only a file is kept; a folder of that name makes the commit fail
  // instead. A file saved under its backup name is its own backup.
  if (!IsRegularFile(target_) || IsSameFile(target_, backupPath)) {
    Commit();
    return;
  }
  const std::string pattern = FolderOf(backupPath) + TemporaryPrefix(target_) + "XXXXXX";
  const MessageText renameFailure =
      "Could not rename " + MessageText::Path(path_) + " to " + MessageText::Path(backupPath);
  // The backup is made as a second name of the target, so that the target
  // never goes missing; the older backup keeps a name of its own until the
  // new file is in place.
  if (!MayRun(SaveStep::KeepPrevious)) throw WriteError(renameFailure, errno);
  std::optional<std::string> olderBackup;
  if (Exists(backupPath) && !(olderBackup = KeepAside(backupPath, pattern)))
    throw WriteError(renameFailure, errno);
  std::optional<std::string> newBackup = KeepAside(target_, pattern);
  if (!newBackup) {
    const int error = errno;
    RemoveQuietly(olderBackup);
    throw WriteError(renameFailure, error);
  }
  if (!MayRun(SaveStep::ReplaceBackup) ||
      ::rename(newBackup->c_str(), backupPath.c_str()) != 0) {
    const int error = errno;
    RemoveQuietly(newBackup);
    RemoveQuietly(olderBackup);
    throw WriteError(renameFailure, error);
  }
  if (!MayRun(SaveStep::ReplaceTarget) || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    if (olderBackup)
      ::rename(olderBackup->c_str(), backupPath.c_str());
    else
      ::unlink(backupPath.c_str());
    Fail(error);
  }
  committed_ = true;
  if (!SyncFolders({FolderOf(target_), FolderOf(backupPath)})) {
    const int error = errno;
    // The new names may not last: the previous files go back.
    ::rename(backupPath.c_str(), target_.c_str());
    if (olderBackup) ::rename(olderBackup->c_str(), backupPath.c_str());
    Fail(error);
  }
  RemoveQuietly(olderBackup);
}

std::optional<std::string> CreateUniqueFile(const std::string& pattern) {
  std::string name = pattern;
  const int fd = CreateUnique(name);
  if (fd < 0) return std::nullopt;
  ::close(fd);
  return name;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  const auto absoluteA = std::filesystem::absolute(a, error).lexically_normal();
  const auto absoluteB = std::filesystem::absolute(b, error).lexically_normal();
  if (absoluteA == absoluteB) return true;
  return std::filesystem::equivalent(a, b, error);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  SaveFile file(path);
  file.Writer().Write(bytes);
  file.Commit();
}

}  // namespace tarnholt
