/*
 * Lays out one new user as a line of fixed columns.
 */
#include "records/newuser_log.h"

namespace orva {

std::string formatNewUserLogLine(const NewUserLogEntry& e) {
  std::string name = e.name.substr(0, 21);
  name.resize(21, ' ');
  std::string city = e.city.substr(0, 21);
  // The cut to 21 above keeps 21 - city.size() from wrapping below zero.
  std::string place = city + "/" + e.state + std::string(21 - city.size(), ' ');
  return name + place + e.date + " - " + e.time + "\r\n";
}

}  // namespace orva
