// INDEX.MSB: any text that reads as 26 numbers writes back as the same 26.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "records/message_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto index = orva::parseMessageIndex(std::string(reinterpret_cast<const char*>(data), size));
  if (!index) return 0;
  const auto again = orva::parseMessageIndex(orva::formatMessageIndex(*index));
  orva::fuzz::require(again && *again == *index, "a written index reads back");
  return 0;
}
