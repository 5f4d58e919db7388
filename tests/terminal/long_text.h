#pragma once
// A long text in the starter board's text menu, shown to Ada over the real telnet line: "LONG", lines
// of "LONG LINE 000001 of a text shown a page at a time" numbered from 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "startup/telnet_board.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace orva::testing {

inline const std::string longLineStart = "LONG LINE ";

inline std::string longLine(int number) {
  char text[64];
  std::snprintf(text, sizeof text, "LONG LINE %06d of a text shown a page at a time", number);
  return text;
}

// Ada's account and the text of that many lines, as TEXT/LONG.TXT of the board's copy.
inline void offerLongText(const std::filesystem::path& home, int lines) {
  addAda(home);
  std::string text;
  for (int n = 1; n <= lines; ++n) text += longLine(n) + "\r\n";
  std::ofstream(home / "TEXT" / "LONG.TXT", std::ios::binary) << text;
}

// From the board's first question to the text being shown, with page pausing on or off.
inline bool adaOpensLongText(Conversation& call, bool pausing) {
  return call.answer(ansiQuestion, "N") && call.answer("Please enter your name: ", "ada lovelace;secret\r") &&
         call.answer("Display User and System Stats (Y/n)? ", "N") &&
         (pausing || (call.answer("MAIN MENU: ", "*") && call.sees("Auto Pause off."))) &&
         call.answer("MAIN MENU: ", "T") && call.answer("TEXT MENU: ", "LONG\r");
}

// The highest line number of the text in what was received, 0 when none has come.
inline int lastLongLine(const std::string& received) {
  for (std::size_t at = received.rfind(longLineStart); at != std::string::npos; at = received.rfind(longLineStart, at - 1)) {
    if (at + longLineStart.size() + 6 <= received.size()) return std::atoi(received.substr(at + longLineStart.size(), 6).c_str());
    if (at == 0) break;
  }
  return 0;
}

}  // namespace orva::testing
#endif
