#pragma once
#include <string>

namespace orva {

// What DOOR.SYS tells a door about the caller and the line.
struct DropFile {
  std::string userName;
  int comPort = 0;          // 0 in a local session
  std::string speed;        // "2400", "14400", the configured speed locally
  int minutesLeft = 0;
  bool colour = false;      // "G" for graphics (ANSI), "M" for mono
  int recordNumber = 0;     // 0 for the sysop's own session
};

// DOOR.SYS's seven CR LF lines. Numbers carry no sign, blank or leading zero; minutes left below 0
// (a local session past its limit) are written as 0.
std::string formatDropFile(const DropFile& drop);

}  // namespace orva
