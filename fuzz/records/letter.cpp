// A letter file of a mailbox (MAIL\<name>): read into its parts and, when its date is one the board
// could have written (no "@" in it, which would move the date's end), written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_files.h"
#include "fuzz_input.h"
#include "records/letter.h"

namespace {
bool same(const orva::Letter& a, const orva::Letter& b) {
  return a.to == b.to && a.from == b.from && a.subject == b.subject && a.date == b.date && a.time == b.time &&
         a.body == b.body && a.signature == b.signature;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orva::Letter letter = orva::parseLetter(orva::fuzz::linesOf(std::string(reinterpret_cast<const char*>(data), size)));
  if (letter.date.find('@') != std::string::npos) return 0;
  const orva::Letter again = orva::parseLetter(orva::fuzz::linesOf(orva::formatLetter(letter)));
  orva::fuzz::require(same(again, letter), "a written letter reads back");
  return 0;
}
