#include "platform/linux/process_memory.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace orva {
namespace {

// In a child of its own, since the mark cannot be taken back: PR_GET_DUMPABLE afterwards.
int dumpableAfter(bool mark) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (mark) keepMemoryPrivate();
    ::_exit(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0));
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(ProcessMemory, TheMarkedProcessIsNotDumpable) {
  EXPECT_EQ(dumpableAfter(false), 1);
  EXPECT_EQ(dumpableAfter(true), 0);
}

}  // namespace
}  // namespace orva
