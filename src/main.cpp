#include "platform/linux/linux_platform.h"
#include "startup/start_board.h"

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  orva::LinuxPlatform platform;
  return orva::runBoard(platform, commandLine);
}
