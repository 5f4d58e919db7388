#include "platform/linux/stop_signals.h"

#include <signal.h>

#include <atomic>

#include "platform/linux/terminal_mode.h"

namespace orva {

namespace {

// A handler cannot be handed an object: what it needs lives here, lock-free.
std::atomic<int> stops{0};
std::atomic<pid_t> attachedGroup{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free);

constexpr int stopSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Async-signal-safe: kill, tcsetattr, write and raise only. A terminal that goes away says so more
// than once (the kernel, the shell that ran the board, the console's own end of input): a hang-up
// never asks a second time.
void onStop(int sig) {
  if (stops.fetch_add(1) == 0 || sig == SIGHUP) return;
  if (const pid_t group = attachedGroup.load(); group > 0) ::kill(-group, SIGKILL);
  restoreTerminalAtOnce();
  ::signal(sig, SIG_DFL);
  ::raise(sig);   // delivered as the handler returns: the process ends by the signal itself
}

}  // namespace

void takeStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStop;
  // Restarted calls keep a stop from failing a read or write half done; the waits (poll, sleep) are
  // cut short all the same, so the board comes round to its next look at once.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int sig : stopSignals) sigaddset(&action.sa_mask, sig);
  for (int sig : stopSignals) {
    struct sigaction current {};
    ::sigaction(sig, nullptr, &current);
    if (current.sa_handler != SIG_IGN) ::sigaction(sig, &action, nullptr);
  }
}

bool stopSignalled() { return stops.load(std::memory_order_relaxed) > 0; }

void setAttachedGroup(pid_t group) { attachedGroup.store(group); }

}  // namespace orva
