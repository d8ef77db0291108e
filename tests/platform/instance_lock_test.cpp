/*
 * Checks that InstanceLock admits one holder of a lock file at a time, within one process and
 * across processes. The lock comes free when the holding object is destroyed or its process dies,
 * and a path that cannot be opened gives Failed.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using Outcome = InstanceLock::Outcome;

TEST(InstanceLock, TheFirstHolderKeepsItUntilItGoesAway) {
  const std::string path = testing::MakeTempFolder() + "tarnholt.lock";
  {
    InstanceLock first(path);
    ASSERT_EQ(first.TryAcquire(), Outcome::Acquired);
    InstanceLock second(path);
    EXPECT_EQ(second.TryAcquire(), Outcome::HeldElsewhere);
    EXPECT_FALSE(second.Held());
  }
  // Both earlier locks were destroyed at the end of the block, so a new holder gets the file.
  InstanceLock third(path);
  EXPECT_EQ(third.TryAcquire(), Outcome::Acquired);
}

TEST(InstanceLock, ALockHeldByAnotherProcessIsReleasedWhenThatProcessIsKilled) {
  const std::string path = testing::MakeTempFolder() + "tarnholt.lock";
  // The pipe makes the parent wait until the child has really taken the lock.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock held(path);
    const char answer = held.TryAcquire() == Outcome::Acquired ? '1' : '0';
    (void)!write(ready[1], &answer, 1);
    // The child, and its lock, stays alive until SIGKILL.
    pause();
    _exit(0);
  }
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, '1');
  {
    InstanceLock mine(path);
    EXPECT_EQ(mine.TryAcquire(), Outcome::HeldElsewhere);
  }
  // SIGKILL runs no destructor in the child, so only the process's end can free the lock.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  InstanceLock mine(path);
  EXPECT_EQ(mine.TryAcquire(), Outcome::Acquired);
}

TEST(InstanceLock, AFileThatCannotBeOpenedIsAFailure) {
  InstanceLock lock(testing::MakeTempFolder() + "missing/folder/tarnholt.lock");
  EXPECT_EQ(lock.TryAcquire(), Outcome::Failed);
  EXPECT_FALSE(lock.Held());
}

}  // namespace
}  // namespace tarnholt
