#pragma once
#include <string>

namespace orva {

// One accepted application as NEWUSER.LOG records it.
struct NewUserLogEntry {
  std::string name, city, state;
  std::string date;   // MM-DD-YY
  std::string time;   // HH:MM
};

// The line with its CR LF. Name and city are cut to their 21 columns; the city's padding assumes a state
// of two characters, as the sysop's listing of the file does.
std::string formatNewUserLogLine(const NewUserLogEntry& entry);

}  // namespace orva
