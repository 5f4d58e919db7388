// A letter file as the mail reader meets it: letter 1 of the caller's mailbox is the input, letter 2
// an ordinary one. She reads it, reads it over, goes on, back, and leaves her mailbox as it is.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_call.h"
#include "records/letter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orva::fuzz::StarterBoardCall caller;
  caller.account();
  caller.call.writeFile("MAIL/0001.001", std::string(reinterpret_cast<const char*>(data), size));
  caller.call.writeFile("MAIL/0001.002", orva::formatLetter({"Ada Lovelace", "Bo Li", "Hello", "12-21-26", "09:30",
                                                             {"How are you?"}, "Bo Li from Springfield, IL"}));
  caller.answer("MAIN MENU: ", {"M", "G"});
  caller.answer("EMAIL: ", {"O", "N", "P", "N", "N", "A"});
  caller.answer(" (N/y)? ", {"N"});
  caller.run();
  return 0;
}
