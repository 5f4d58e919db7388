#pragma once
#include <string>
#include <string_view>

#include "platform/line.h"
#include "transfer/driver_log.h"

namespace orva {
struct Board;
struct Config;

// The two kinds of run: the local screen row where the driver's own output shows, and the way its
// file goes, which is what the board watches for a stalled transfer.
struct DriverRun {
  int cursorRow;
  TransferWatch::Way way;
};
inline constexpr DriverRun downloadRun{22, TransferWatch::Way::toCaller};
inline constexpr DriverRun uploadRun{16, TransferWatch::Way::fromCaller};

// A run that moves no byte of its file for this long (of the board's clock) holds the board for
// nothing: the driver is hung up as though the caller had gone, and the transfer ends as a dropped
// one. The driver keeps its own time-outs, but a receiver's retries to a sender who stopped keep it
// going for minutes, with the caller's time limit never looked at.
inline constexpr double stalledTransferSeconds = 60;

// The driver's command line: protocolDriver, the port and handshake, the protocol's send or receive
// arguments and the target (a file path, or "@" and the path of a list file).
// "DSZ CON port 2 handshake both sz -m C:\FILES\UTIL\TOOLS.ZIP"
std::string driverCommand(const Config& config, std::string_view arguments, const std::string& target);

// Runs the driver once with the caller's line handed over to it, then takes the serial channel back.
// Returns what DSZ.LOG says of this run (readDriverLog).
DriverLog runDriver(Board& b, std::string_view arguments, const std::string& target, const DriverRun& run);

}  // namespace orva
