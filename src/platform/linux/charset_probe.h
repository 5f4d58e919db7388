#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/linux/caller_terminal.h"

namespace orva {

// Tells a UTF-8 terminal from an 8-bit one as a call comes in: it asks where the cursor is, prints
// U+FEFF (ZERO WIDTH NO-BREAK SPACE) as its three UTF-8 bytes, and asks again. A UTF-8 terminal
// moves the cursor one column at most, an 8-bit one three, a glyph for each byte. It does no I/O:
// it is given the caller's bytes and the time (any clock in seconds) and says what to send.
class CharsetProbe {
 public:
  // How long a call may wait for the answers before the board hears it ring.
  static constexpr double patience = 1.5;
  // How long after that an answer still on its way is taken out of what the caller types: long
  // enough for a slow link, short enough that a key that reads like one (Shift-F3 on xterm) is
  // never lost later on.
  static constexpr double lateAnswers = 5;

  static constexpr std::string_view question = "\x1b[6n\xef\xbb\xbf\x1b[6n";

  // The question, appended to out; the wait starts at now.
  void start(double now, std::string& out);
  // The caller's bytes: the cursor reports the probe is owed are taken out and the rest appended to
  // rest. The start of a report at the end of a read is held for the next read while one is owed.
  void take(std::string_view bytes, double now, std::string& rest);
  bool answered() const { return reports_ == 2; }
  // Nothing more to take out of what the caller types: the answers are in or too late, none held.
  bool finished(double now) const { return !reportOwed(now) && held_.empty(); }
  bool patienceOver(double now) const { return now >= deadline(); }
  double deadline() const { return started_ + patience; }
  // UTF-8 or code page 437 by the cursor's move; nothing when an answer is missing or the move tells
  // neither (the cursor went to another row, or moved two columns).
  std::optional<Charset> verdict() const;
  // What takes away whatever the question printed, appended to out: with both answers the columns
  // it moved are blanked, else the question's width from the start of the line.
  void erase(std::string& out) const;

 private:
  bool reportOwed(double now) const { return reports_ < 2 && now < deadline() + lateAnswers; }
  void takeByte(char byte, double now, std::string& rest);

  double started_ = 0;
  int reports_ = 0;
  int rows_[2] = {0, 0}, columns_[2] = {0, 0};
  std::string held_;   // what may be the start of a report: ESC [ row ; column
};

}  // namespace orva
