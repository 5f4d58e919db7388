/*
 * Chooses the console once from two isatty checks: redirecting either standard input or standard
 * output is enough to get the plain byte streams.
 */
#include "platform/linux/linux_console.h"

#include <unistd.h>

#include "platform/linux/stream_console.h"
#include "platform/linux/terminal_console.h"

namespace orva {

std::unique_ptr<LinuxConsole> makeLinuxConsole() {
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO))
    return std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO);
  return std::make_unique<StreamConsole>(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace orva
