// STATUS.LOG as the board finds it at the start of a call: the caller looks at the statistics and
// logs off, and the board counts the call into the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_call.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orva::fuzz::StarterBoardCall caller;
  caller.account();
  caller.call.writeFile("STATUS.LOG", std::string(reinterpret_cast<const char*>(data), size));
  caller.answer("Display User and System Stats (Y/n)? ", {"Y"});
  caller.run();
  return 0;
}
