// A public message file (MSGS\MBx\MSGnnnnn) as the reader takes it: sender, subject, reference, replies.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_files.h"
#include "fuzz_input.h"
#include "records/message_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orva::MessageValues values =
      orva::parseMessageFile(orva::fuzz::linesOf(std::string(reinterpret_cast<const char*>(data), size)));
  // What the reader makes of the numbers it found: the paths of the replies and of the message replied to.
  for (int reply : values.replies) static_cast<void>(orva::messageFilePath(1, reply));
  static_cast<void>(orva::messageFilePath(26, values.reference));
  static_cast<void>(orva::referenceSuffix(values.reference));
  return 0;
}
