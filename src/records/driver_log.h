#pragma once
#include <string_view>

namespace orva {

inline constexpr const char* driverLogName = "DSZ.LOG";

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

}  // namespace orva
