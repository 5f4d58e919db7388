#include "platform/linux/arrival_signal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace orva {

namespace {

constexpr auto longestUnlooked = std::chrono::seconds(1);

std::atomic<unsigned long> arrivals{0};
static_assert(std::atomic<unsigned long>::is_always_lock_free, "the handler may only touch a lock-free count");

void countArrival(int) { arrivals.fetch_add(1, std::memory_order_relaxed); }

// Restarting calls keeps a signal from failing a blocking write or wait elsewhere in the board.
void installHandler() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = countArrival;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGIO, &action, nullptr);
    sigset_t io;
    sigemptyset(&io);
    sigaddset(&io, SIGIO);
    ::pthread_sigmask(SIG_UNBLOCK, &io, nullptr);
    return true;
  }();
  (void)installed;
}

bool canSignal(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  return S_ISSOCK(st.st_mode) || S_ISFIFO(st.st_mode) || (S_ISCHR(st.st_mode) && ::isatty(fd));
}

}  // namespace

bool setArrivalSignal(int fd, bool on) {
  if (fd < 0 || !canSignal(fd)) return false;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return false;
  if (on) {
    installHandler();
    if (::fcntl(fd, F_SETOWN, ::getpid()) != 0) return false;
  }
  return ::fcntl(fd, F_SETFL, on ? flags | O_ASYNC : flags & ~O_ASYNC) == 0;
}

// A descriptor watched anew is counted as an arrival, so that a key check's glance looks at it too.
void ArrivalWatch::watch(int fd) {
  if (!setArrivalSignal(fd, true)) everyTime_ = true;
  lookedOnce_ = false;
  arrivals.fetch_add(1, std::memory_order_relaxed);
}

unsigned long ArrivalWatch::count() { return arrivals.load(std::memory_order_relaxed); }

bool ArrivalWatch::lookOverdue() {
  checksSinceClock_ = 0;
  return std::chrono::steady_clock::now() - lookedAt_ >= longestUnlooked;
}

// The count is taken before the look: whatever arrives during it counts as news for the next check.
void ArrivalWatch::looking() {
  seen_ = arrivals.load(std::memory_order_relaxed);
  lookedAt_ = std::chrono::steady_clock::now();
  lookedOnce_ = true;
  overdue_ = false;
}

}  // namespace orva
