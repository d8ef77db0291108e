#pragma once
// The second-copy marker: an exclusive lock on a lock file. The kernel drops
// the lock when the holding process ends, also when it crashes, so a stale
// file never blocks the next copy.

#include <string>

namespace tarnholt {

class InstanceLock {
 public:
  // $XDG_RUNTIME_DIR/tarnholt.lock, else /tmp/tarnholt-<uid>.lock.
  static std::string DefaultPath();

  explicit InstanceLock(std::string path);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  enum class Outcome {
    Acquired,      // this object holds the lock until it is destroyed
    HeldElsewhere, // another holder has it
    Failed,        // the file could not be opened or locked
  };
  Outcome TryAcquire();
  bool Held() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace tarnholt
