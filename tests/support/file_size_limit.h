#pragma once
// A full disk for a test: the process's file size limit is lowered for the
// life of the object, with SIGXFSZ ignored, so that writes past it fail.

#include <sys/resource.h>

#include <cstddef>

namespace tarnholt::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*previousHandler_)(int) = nullptr;
};

}  // namespace tarnholt::testing
