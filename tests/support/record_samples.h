#pragma once
// Records the format tests and the tests of the subsystems that store them share.
#include <initializer_list>
#include <string>
#include <utility>

#include "records/message_file.h"
#include "records/message_index.h"

namespace orva::testing {

// A reply as posting stores it.
inline MessageFile sampleReply() {
  return {"John Doe", "Mary Major", "Modem question" + referenceSuffix(12), "11-23-93", "21:05",
          {"Try ATZ first.", "Then AT&F."}, "Springfield", "IL"};
}

// 26 lines " 0 " with the given lines in between: {3, " 1 "} is line 3.
inline std::string indexBytes(std::initializer_list<std::pair<int, const char*>> lines = {}) {
  std::string bytes;
  for (int k = 1; k <= 26; ++k) {
    const char* line = " 0 ";
    for (const auto& [at, text] : lines) {
      if (at == k) line = text;
    }
    bytes += std::string(line) + "\r\n";
  }
  return bytes;
}

inline MessageIndex indexWith(std::initializer_list<std::pair<int, int>> entries) {
  MessageIndex index{};
  for (const auto& [base, value] : entries) index[static_cast<std::size_t>(base - 1)] = value;
  return index;
}

}  // namespace orva::testing
