/*
 * Checks the exact bytes formatDropFile gives for each DropFile, seven CR LF lines.
 */
#include <gtest/gtest.h>

#include "menus/drop_file.h"

namespace orva {
namespace {

TEST(DropFile, SevenLinesForTheDoor) {
  // Colour true is written as "G" and false as "M". The last case expects -3 minutes as "0", so an
  // overdrawn limit reaches the door as no time left.
  const struct {
    const char* what;
    DropFile drop;
    const char* bytes;
  } cases[] = {
      {"a caller on COM1 in colour", {"Ada Lovelace", 1, "2400", 42, true, 7},
       "Ada Lovelace\r\n1\r\n2400\r\n42\r\nG\r\nS\r\n7\r\n"},
      {"colour off", {"Ada Lovelace", 2, "14400", 5, false, 12}, "Ada Lovelace\r\n2\r\n14400\r\n5\r\nM\r\nS\r\n12\r\n"},
      {"the sysop's own session", {"System Operator", 0, "19200", 180, false, 0},
       "System Operator\r\n0\r\n19200\r\n180\r\nM\r\nS\r\n0\r\n"},
      {"a local session past its limit", {"Bo Li", 0, "19200", -3, true, 3},
       "Bo Li\r\n0\r\n19200\r\n0\r\nG\r\nS\r\n3\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatDropFile(c.drop), c.bytes) << c.what;
}

}  // namespace
}  // namespace orva
