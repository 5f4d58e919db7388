// A public message file as the reader meets it: message 1 of base A is the input, message 2 a reply
// to it. The caller reads it, reads it over, follows its reference and its thread, and goes on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_call.h"
#include "messaging/message_file.h"
#include "messaging/message_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orva::fuzz::StarterBoardCall caller;
  caller.account();
  orva::MessageIndex index{};
  index[0] = 2;
  caller.call.writeFile("INDEX.MSB", orva::formatMessageIndex(index));
  caller.call.writeFile("MSGS/MBA/MSG00001", std::string(reinterpret_cast<const char*>(data), size));
  caller.call.writeFile("MSGS/MBA/MSG00002",
                        orva::formatMessageFile({"All", "Bo Li", "Re: it" + orva::referenceSuffix(1), "12-21-26",
                                                 "09:30", {"A reply"}, "Springfield", "IL"}));
  caller.answer("MAIN MENU: ", {"A", "G"});
  caller.answer("Discussion [A]: ", {"F", "F", "Q"});
  caller.answer("Start at Message #: ", {"1\r"});
  caller.answer("MESSAGE READ: ", {"O", "T", "N", "P", "#", "Q"});
  caller.answer(" (Y/n)? ", {"Y"});
  caller.answer(" (N/y)? ", {"N"});
  caller.run();
  return 0;
}
