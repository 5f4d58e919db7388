#pragma once
#include <string>

#include "platform/line.h"

namespace orva {
struct Board;

// Runs a program that talks to the caller itself (a door, the transfer driver) with the caller's line
// as its standard input and output; in a local session the sysop's console is the other end. The
// serial channel is opened again afterwards. One that cannot be started (no process or descriptor to
// be had) goes into ERROR.LOG with the system's reason and the call goes on: false. A transfer driver
// comes with its watch: a run that moves nothing the file's way for so long is hung up.
bool runCallersProgram(Board& b, const std::string& command, const TransferWatch* transfer = nullptr);

}  // namespace orva
