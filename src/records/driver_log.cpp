/*
 * Splits the log text into fields and takes status and rate from the last one; a log without
 * fields returns found as false, which failed() counts as a failure.
 */
#include "records/driver_log.h"

#include <string>
#include <vector>

#include "records/numeric_value.h"
#include "records/text_fields.h"

namespace orva {

DriverLog parseDriverLog(std::string_view text) {
  std::vector<std::string> fields = readTextFields(text);
  if (fields.empty()) return {};
  const std::string& entry = fields.back();
  DriverLog log;
  log.found = true;
  log.status = entry.empty() ? 0 : entry[0];
  std::size_t cps = entry.find("cps");
  // For " 1650 cps" the five characters are " 1650", giving 1650; the test for 6 keeps the
  // unsigned subtraction from wrapping.
  if (cps != std::string::npos && cps >= 6) log.rate = numericValue(std::string_view(entry).substr(cps - 6, 5));
  return log;
}

}  // namespace orva
