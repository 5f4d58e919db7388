#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/dos_error.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/process_memory.h"
#include "platform/linux/stop_signals.h"
#include "platform/program_files.h"
#include "startup/program_options.h"
#include "startup/start_board.h"

// The board's whole command line is one text ("L" for local, a number for the COM port), as DOS
// handed it over.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto answer = orva::programOption(arguments, orva::readmeFile())) {
    std::fputs(answer->text.c_str(), answer->mistake ? stderr : stdout);
    return answer->status;
  }
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  orva::keepMemoryPrivate();
  orva::takeStopSignals();
  try {
    orva::LinuxPlatform platform;
    return orva::runBoard(platform, commandLine);
  } catch (const orva::DosError& e) {
    // The platform is gone by now, so the sysop's terminal is back in its own mode for these.
    std::fprintf(stderr, "orvanet: error %d: %s\n", e.number, e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orvanet: stopped: %s\n", e.what());
    return 1;
  } catch (...) {
    // Caught at all so that unwinding gives the terminal back; an uncaught exception would not.
    std::fprintf(stderr, "orvanet: stopped by an unknown failure\n");
    return 1;
  }
}
