// ORVACFG.DAT: a malformed file gives one line naming where; any other gives a configuration.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "startup/config_file.h"
#include "fuzz_input.h"

// Parses the input once, then takes one of two paths: an error text is checked for its form, a
// configuration has its accessors called.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orva::ConfigParse parse = orva::parseConfiguration(std::string_view(reinterpret_cast<const char*>(data), size));
  if (const auto* error = std::get_if<std::string>(&parse)) {
    // rfind from position 0 matches only at the very start, so the prefix further along does not
    // count.
    orva::fuzz::require(error->find_first_of("\r\n") == std::string::npos && error->rfind("ORVACFG.DAT: ", 0) == 0,
                        "a malformed file is named on one line");
    return 0;
  }
  const orva::Config& c = std::get<orva::Config>(parse);
  static_cast<void>(c.dailyTimeLimit());
  // Goes one past messageMax, so the lookup also meets a number beyond its maximum.
  for (int n = 0; n <= orva::Config::messageMax + 1; ++n) static_cast<void>(c.messageBlockEntry(n));
  return 0;
}
