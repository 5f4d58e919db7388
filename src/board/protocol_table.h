#pragma once
#include <array>
#include <string_view>

namespace orva {

// The transfer protocols the external driver offers, in the order of their menu keys ("CKYZG").
// Names are exactly 10 characters and printed as they stand; the factor scales the time estimate.
struct Protocol {
  char key;
  std::string_view name;
  std::string_view sendArguments;
  std::string_view receiveArguments;
  double estimateFactor;
};

inline constexpr std::array<Protocol, 6> protocols{{
    {' ', "", "", "", 0},   // entries are numbered from 1, as currentProtocol counts them
    {'C', "Xmodem CRC", "sx -c", "rc", 0.75},
    {'K', "Xmodem 1k ", "sx -k", "rc", 0.75},
    {'Y', "Ymodem Bat", "sb -k", "rb", 0.9},
    {'Z', "Zmodem    ", "sz -m", "rz -m", 0.9},
    {'G', "Ymodem-G  ", "sb -g", "rb -g", 0.9},
}};
inline constexpr int zmodemProtocol = 4;   // every call starts with it

static_assert(protocols[1].name.size() == 10 && protocols[2].name.size() == 10 && protocols[3].name.size() == 10 &&
              protocols[4].name.size() == 10 && protocols[5].name.size() == 10);

}  // namespace orva
