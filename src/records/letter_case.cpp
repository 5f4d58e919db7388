#include "records/letter_case.h"

#include <cstdint>
#include <cstring>

namespace orva {

namespace {

constexpr std::uint64_t eachByte(unsigned char c) { return 0x0101010101010101ULL * c; }

// Eight bytes at once: a byte's top bit marks it as a lower-case ASCII letter, and clearing 0x20 in
// just those bytes raises them. A listing upper-cases every line it shows or searches.
std::uint64_t raised(std::uint64_t eight) {
  const std::uint64_t low = eight & eachByte(0x7f);
  const std::uint64_t fromA = low + eachByte(0x80 - 'a');
  const std::uint64_t pastZ = low + eachByte(0x80 - 'z' - 1);
  const std::uint64_t letters = (fromA ^ pastZ) & ~eight & eachByte(0x80);
  return eight ^ (letters >> 2);
}

}  // namespace

std::string upperCased(std::string text) {
  char* c = text.data();
  std::size_t left = text.size();
  for (; left >= 8; c += 8, left -= 8) {
    std::uint64_t eight;
    std::memcpy(&eight, c, 8);
    eight = raised(eight);
    std::memcpy(c, &eight, 8);
  }
  for (; left > 0; ++c, --left)
    if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
  return text;
}

}  // namespace orva
