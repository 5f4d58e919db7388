/*
 * Lays entries out in two columns on the local screen and compares the exact text, colour
 * sequences included.
 */
#include <gtest/gtest.h>

#include "terminal/terminal_fixture.h"
#include "terminal/two_columns.h"

namespace orva {
namespace {

class TwoColumnsTest : public TerminalTest {};

TEST_F(TwoColumnsTest, SecondEntriesStartThirtyColumnsAfterTheFirstName) {
  ansi();
  TwoColumns columns(b);
  columns.add(Colour::brightYellow, 'A', "General");
  EXPECT_TRUE(columns.rowOpen());
  columns.add(Colour::brightCyan, 'B', "Games");
  EXPECT_FALSE(columns.rowOpen());
  columns.add(Colour::brightCyan, 'C', std::string(30, 'x'));   // a long name keeps one blank
  columns.add(Colour::brightCyan, 'D', "Doors");
  columns.add(Colour::brightYellow, '1', "Last");
  columns.closeRow();
  columns.closeRow();   // a closed row is not closed again
  const std::string yellow = colour(b, Colour::brightYellow), cyan = colour(b, Colour::brightCyan);
  // "[A] General" is 11 characters long; 23 blanks bring it to 34, which is the four-character key
  // part plus 30. A 30-character name already reaches 34 and gets its one blank.
  EXPECT_EQ(localText(), yellow + "[A] General" + std::string(23, ' ') + cyan + "[B] Games\r\n" + cyan + "[C] " +
                             std::string(30, 'x') + " " + cyan + "[D] Doors\r\n" + yellow + "[1] Last\r\n");
}

}  // namespace
}  // namespace orva
