/*
 * Takes a per-user lock file with a non-blocking exclusive flock and keeps its descriptor open
 * while the object lives, so closing it in the destructor releases the lock.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tarnholt {

std::string InstanceLock::DefaultPath() {
  // An empty XDG_RUNTIME_DIR counts as unset.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0')
    return std::string(runtime) + "/tarnholt.lock";
  return "/tmp/tarnholt-" + std::to_string(getuid()) + ".lock";
}

InstanceLock::InstanceLock(std::string path) : path_(std::move(path)) {}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

InstanceLock::Outcome InstanceLock::TryAcquire() {
  if (fd_ >= 0) return Outcome::Acquired;
  // O_CLOEXEC keeps programs started by exec from inheriting the descriptor, and with it the lock.
  const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Outcome::Failed;
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // errno is read before close, which may change it; on either failure fd_ stays -1, so a later
    // call tries again.
    const bool busy = errno == EWOULDBLOCK;
    close(fd);
    return busy ? Outcome::HeldElsewhere : Outcome::Failed;
  }
  fd_ = fd;
  return Outcome::Acquired;
}

}  // namespace tarnholt
