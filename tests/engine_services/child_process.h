#pragma once
// A test's child process killed at a moment it picks: the child writes one byte to the pipe
// when it has reached it (and then waits), the parent kills it there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wf_test {

// In the parent: waits for the child's byte on `ready` (a pipe whose write end the child
// keeps), kills the child with SIGKILL and reaps it; the child must have ended by that kill.
// Use inside ASSERT_NO_FATAL_FAILURE.
inline void KillWhenReady(pid_t pid, int ready[2]) {
  ::close(ready[1]);
  char got = 0;
  ASSERT_EQ(::read(ready[0], &got, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

}  // namespace wf_test
