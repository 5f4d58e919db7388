#pragma once

namespace orva {

// Sets a serial device to any bit rate the UART can be divided down to (14400 as well as the
// standard ones), keeping the rest of its mode. False when the driver refuses it.
bool setLineSpeed(int fd, int bitsPerSecond);

}  // namespace orva
