/*
 * Plays the sysop's keyboard from a queue of key codes and records the output three ways: raw, as
 * plain text and on the screen grid.
 */
#include "platform/keys.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_console.h"

namespace orva {

int SimConsole::readKey() {
  if (keys_.empty()) {
    clock_.noteIdlePoll();
    return -1;
  }
  const int key = keys_.front();
  keys_.pop_front();
  clock_.noteProgress();
  return key;
}

void SimConsole::write(std::string_view bytes) {
  written_.append(bytes);
  plain_.feed(bytes);
  screen_.feed(bytes);
}

void SimConsole::press(std::string_view keyBytes) {
  // Through unsigned char, a byte such as 0xff is queued as 255 and not as -1, readKey's answer
  // for no key.
  for (const char c : keyBytes) keys_.push_back(static_cast<unsigned char>(c));
}

void SimConsole::pressExtended(int scanCode) {
  keys_.push_back(keys::extendedPrefix);
  keys_.push_back(scanCode);
}

}  // namespace orva

namespace orva {

std::string SimConsole::takeKeys() {
  std::string bytes(keys_.begin(), keys_.end());
  keys_.clear();
  return bytes;
}

}  // namespace orva
