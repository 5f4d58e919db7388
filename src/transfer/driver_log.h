#pragma once
#include <string>
#include <string_view>

namespace orva {

class Files;

// What the board takes from DSZ.LOG, the transfer driver's log (one line per file, newest last):
// the last entry's status letter and its rate in characters per second.
struct DriverLog {
  bool found = false;   // the log could be read and held an entry
  char status = 0;      // the entry's first character
  double rate = 0;      // the number in the 5 characters that start 6 before the first "cps"

  // "E" is an error, "L" a lost carrier; no entry at all is a failure too.
  bool failed() const { return !found || status == 'E' || status == 'L'; }
};

// The last entry of the log's text, read as a sequential file of text fields: DSZ's lines hold no
// commas, so the entry is the last line without its leading blanks.
DriverLog parseDriverLog(std::string_view text);
// DSZ.LOG of the current directory as it stands; empty when it is missing or cannot be read.
std::string driverLogText(const Files& files);
// The last entry of DSZ.LOG, but only when the log has changed since it read logBeforeRun: a driver
// that could not start, or wrote nothing, leaves the entry of an earlier transfer behind, and that
// one must not be taken for this run's.
DriverLog readDriverLog(const Files& files, std::string_view logBeforeRun);

inline constexpr const char* driverLogName = "DSZ.LOG";

}  // namespace orva
