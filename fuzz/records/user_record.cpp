// One 512-byte record of USERFILE.DAT: read, written back when it fits, and read again unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "records/user_record.h"

// Parses the input, formats the result and parses again, comparing only the parsed forms, never
// the raw input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orva::UserRecord record = orva::parseUserRecord(std::string_view(reinterpret_cast<const char*>(data), size));
  static_cast<void>(orva::isDeletedUserRecord(record));
  auto bytes = orva::formatUserRecord(record);
  if (!bytes) return 0;
  // Shorter is allowed: the formatter leaves the padding to its callers.
  orva::fuzz::require(bytes->size() <= orva::userRecordLength, "a formatted record fits 512 bytes");
  const orva::UserRecord again = orva::parseUserRecord(*bytes);
  orva::fuzz::require(again.fields == record.fields, "the text lines read back");
  // Starts at 1, so slot 0 is not compared. A stored -5 must come back as 0, a stored 7 as 7.
  for (int i = 1; i <= orva::lastReadLines; ++i)
    orva::fuzz::require(again.lastRead[i] == std::max<std::int16_t>(record.lastRead[i], 0),
                        "the last-read numbers read back, unsigned");
  return 0;
}
