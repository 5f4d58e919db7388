#include <cstdlib>
#include "terminal/line_control.h"

namespace orva {

LineSettings comPortSettings(int comPort, int configuredSpeed, const std::string& portSpeed) {
  // Slow modems run the port at the line speed without RTS; fast ones get a locked 19200 port with
  // CTS flow control and DSR ignored.
  const bool fast = configuredSpeed > 2400;
  const std::string speed = fast ? "19200" : portSpeed;
  const std::string options = fast ? "DS0,CS30000" : "RS,CS";
  LineSettings settings;
  settings.speed = std::atoi(speed.c_str());
  settings.rtsCts = fast;
  settings.deviceText = "COM" + std::to_string(comPort) + ": " + speed + ",N,8,1,LF," + options;
  return settings;
}

}  // namespace orva
