/*
 * Joins the status lines in array order, so entry 0 becomes the file's first line.
 */
#include "records/status_log.h"

namespace orva {

std::string formatStatusLog(const std::array<std::string, 12>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace orva
