// The caller's own record of USERFILE.DAT, whatever its lines after her name and password hold: she
// logs on, looks at the statistics, reads messages, lists files and logs off, and the board writes
// the record back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_call.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orva::fuzz::StarterBoardCall caller;
  if (!caller.account(orva::parseUserRecord(std::string_view(reinterpret_cast<const char*>(data), size)))) return 0;
  caller.answer("Display User and System Stats (Y/n)? ", {"Y"});
  caller.answer("MAIN MENU: ", {"A", "X", "G"});
  caller.answer("Discussion [A]: ", {"F", "Q"});
  caller.answer("Start at Message #: ", {"1\r"});
  caller.answer("MESSAGE READ: ", {"N", "Q"});
  caller.answer("UL/DL [All]: ", {"L", "Q"});
  caller.run();
  return 0;
}
