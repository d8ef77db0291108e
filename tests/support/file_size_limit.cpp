/*
 * Saves the file size limit and SIGXFSZ handler, lowers the soft limit, and restores both in the
 * destructor.
 */
#include "tests/support/file_size_limit.h"

#include <csignal>

namespace tarnholt::testing {

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
  getrlimit(RLIMIT_FSIZE, &old_);
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_;
  // Only the soft limit changes; the hard limit stays as it was.
  small.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &old_);
  std::signal(SIGXFSZ, previousHandler_);
}

}  // namespace tarnholt::testing
