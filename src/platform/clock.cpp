/*
 * Formats now() as text, with a separate reading per call, so a date and time pair can straddle
 * midnight.
 */
#include "platform/clock.h"

#include <cstdio>

namespace orva {

std::string Clock::dateText() {
  DateTime t = now();
  char text[16];
  // The remainders cap the digits, so the text fits its 16 bytes.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.month % 100, t.day % 100, t.year % 10000);
  return text;
}

std::string Clock::timeText() {
  DateTime t = now();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  return text;
}

}  // namespace orva
