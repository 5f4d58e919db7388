#pragma once
// What the benchmarks share: a row of the one table `make bench` prints, and what the kernel says of
// a process's CPU time and memory.
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orva::bench {

// Printed as "row|figure|board|reference|ratio|goal|verdict"; bench/run-all gathers the rows of every
// program into the table.
inline void printRow(const std::string& figure, const std::string& board, const std::string& reference,
                     const std::string& ratio, const std::string& goal, bool met) {
  std::printf("row|%s|%s|%s|%s|%s|%s\n", figure.c_str(), board.c_str(), reference.c_str(), ratio.c_str(),
              goal.c_str(), met ? "pass" : "short");
  std::fflush(stdout);
}

inline std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// CPU time of every thread of the process, in seconds, from the kernel's nanosecond sums.
inline double cpuSeconds(pid_t pid) {
  double total = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream in(task.path() / "schedstat");
    unsigned long long onCpu = 0;
    if (in >> onCpu) total += static_cast<double>(onCpu) / 1e9;
  }
  return total;
}

// A field of /proc/PID/status in kB ("VmRSS", "VmHWM"); 0 when the process is gone.
inline long statusKb(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return 0;
}

}  // namespace orva::bench
