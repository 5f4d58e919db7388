#pragma once
#include <memory>

#include "platform/console.h"
#include "platform/linux/poll_source.h"
#include "platform/shell.h"

namespace orva {

// The local console of the real machine; LinuxPlatform waits on it like on any line, and it steps
// aside while a program started by the board runs.
class LinuxConsole : public Console, public PollSource, public ProgramScreen {};

// The terminal the board runs in (raw mode, restored on every exit), or, when standard input or
// output is not a terminal, the plain byte streams.
std::unique_ptr<LinuxConsole> makeLinuxConsole();

}  // namespace orva
