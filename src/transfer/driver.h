#pragma once
#include <string>
#include <string_view>

#include "transfer/driver_log.h"

namespace orva {
struct Board;
struct Config;

// Local screen rows where the driver's own output shows.
inline constexpr int downloadDriverRow = 22, uploadDriverRow = 16;

// The driver's command line: protocolDriver, the port and handshake, the protocol's send or receive
// arguments and the target (a file path, or "@" and the path of a list file).
// "DSZ CON port 2 handshake both sz -m C:\FILES\UTIL\TOOLS.ZIP"
std::string driverCommand(const Config& config, std::string_view arguments, const std::string& target);

// Runs the driver once with the caller's line handed over to it, then takes the serial channel back.
// Returns what DSZ.LOG says of this run (readDriverLog).
DriverLog runDriver(Board& b, std::string_view arguments, const std::string& target, int cursorRow);

}  // namespace orva
