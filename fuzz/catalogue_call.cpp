// A section's whole XFERFILE.DAT, whatever its records hold: the caller lists the section, searches
// it, lists the new files and the recent uploads, and queues a file for a batch download.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_call.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orva::fuzz::StarterBoardCall caller;
  caller.account();
  caller.call.writeFile("FILES/A/XFERFILE.DAT", std::string(reinterpret_cast<const char*>(data), size));
  caller.answer("MAIN MENU: ", {"X", "G"});
  caller.answer("UL/DL [All]: ", {"S", "L", "Q"});
  caller.answer("Select Transfer Section: ", {"A"});
  caller.answer("UL/DL [General Files]: ", {"L", "F", "N", "X", "B", "Q"});
  caller.answer("Search for: ", {"E\r"});
  caller.answer("Search from date (YYMMDD): ", {"261201\r"});
  caller.answer("Batch Command: ", {"Q"});
  caller.run();
  return 0;
}
