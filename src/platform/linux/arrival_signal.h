#pragma once
#include <chrono>

namespace orva {

// Bytes arriving on a watched descriptor raise SIGIO, whose handler only counts them. A key check that
// finds the count where it was knows, without a system call, that nothing has come since it last
// looked, so a listing can check for keys at every line and cost nothing while none are typed.
// Returns false for a descriptor that cannot raise it (a regular file, /dev/null).
bool setArrivalSignal(int fd, bool on);

// What one source has seen of the count. A source with a descriptor that cannot signal is looked at
// every time, and every source at least once a second, so that a lost signal delays a key at worst.
class ArrivalWatch {
 public:
  // Watches fd; a descriptor that cannot signal makes every check look.
  void watch(int fd);
  // Nothing new at the count of the last look costs a few loads: a listing asks at every line. Once
  // true, it stays true until the source looks.
  bool worthLooking() {
    if (everyTime_ || !lookedOnce_ || overdue_ || count() != seen_) return true;
    if (++checksSinceClock_ >= checksPerClockReading) overdue_ = lookOverdue();
    return overdue_;
  }
  void looking();   // right before the source looks at its descriptors
  static unsigned long count();   // arrivals on every watched descriptor so far

 private:
  // Reading the clock costs as much as the rest of a check: the fallback is timed every so many checks.
  static constexpr unsigned checksPerClockReading = 64;
  bool lookOverdue();

  unsigned long seen_ = 0;
  bool everyTime_ = false;
  bool lookedOnce_ = false;
  bool overdue_ = false;
  unsigned checksSinceClock_ = 0;
  std::chrono::steady_clock::time_point lookedAt_{};
};

}  // namespace orva
