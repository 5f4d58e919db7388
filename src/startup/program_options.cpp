#include "startup/program_options.h"

#include "board/board.h"

namespace orva {

namespace {

std::string usage(const std::string& readme) {
  return "Usage: orvanet [L] [N]\n"
         "       orvanet --help | --version\n"
         "\n"
         "Serves the bulletin board in the current directory (ORVACFG.DAT is read from there) on its line,\n"
         "with the local console on this terminal, or keys from standard input when it is none.\n"
         "\n"
         "Arguments, as the DOS command line took them:\n"
         "  L        (anywhere, any case) local mode: no line, only the console's keys start a session\n"
         "  N        a positive number: COM port N instead of the configured one\n"
         "\n"
         "Environment:\n"
         "  ORVANET_COM1 ... ORVANET_COM4\n"
         "           what COM port n is: a serial device with a Hayes modem (default /dev/ttyS<n-1>),\n"
         "           or telnet:HOST:PORT[:CONNECT-TEXT] for the built-in telnet line\n"
         "  ORVANET_CHARSET\n"
         "           auto (default): the telnet line finds out whether each caller's terminal is UTF-8;\n"
         "           cp437 or utf8: every caller's is\n"
         "  ORVANET_SHIMS\n"
         "           the directory of the stand-ins for DOS programs (default: the installed ones)\n"
         "  ORVANET_CLOCK_RATE, ORVANET_CLOCK_START\n"
         "           a faster clock and its start, for tests only\n"
         "\n"
         "More, from setting up a board to running it as a service: " +
         readme + "\n";
}

}  // namespace

std::optional<OptionAnswer> programOption(const std::vector<std::string>& arguments, const std::string& readme) {
  for (const std::string& argument : arguments) {
    if (argument.rfind("--", 0) != 0) continue;
    if (argument == "--help") return OptionAnswer{usage(readme)};
    if (argument == "--version")
      return OptionAnswer{std::string("ORVANET ") + versionText + " (" + buildTag + "), Update: " + updateDateText + "\n"};
    return OptionAnswer{"orvanet: unknown option " + argument + " (orvanet --help shows the usage)\n", true, 2};
  }
  return std::nullopt;
}

}  // namespace orva
