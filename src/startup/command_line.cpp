/*
 * Chooses the COM port from the command line, or else the configured one.
 */
#include "records/letter_case.h"
#include "records/numeric_value.h"
#include "startup/start_board.h"

namespace orva {

int commandLineComPort(const std::string& commandLine, int configuredPort) {
  const std::string line = upperCased(commandLine);
  // Tested before the number, so "L2" gives 0.
  if (line.find('L') != std::string::npos) return 0;
  if (numericValue(line) > 0) return wholeValue(line);
  return configuredPort;
}

}  // namespace orva
