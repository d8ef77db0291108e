#pragma once
// A limit for a test that could hang: when it passes, SIGALRM ends the test
// program, so a hang fails the run instead of stalling it.

#include <unistd.h>

namespace tarnholt::testing {

class TimeLimit {
 public:
  explicit TimeLimit(unsigned seconds) { ::alarm(seconds); }
  ~TimeLimit() { ::alarm(0); }
  TimeLimit(const TimeLimit&) = delete;
  TimeLimit& operator=(const TimeLimit&) = delete;
};

}  // namespace tarnholt::testing
