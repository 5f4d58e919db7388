#pragma once
// The way into the file area over the real telnet line: Ada logs on and picks section A.
#include <gtest/gtest.h>

#include "startup/telnet_board.h"

#ifdef ORVANET_BINARY
namespace orva::testing {

inline ::testing::AssertionResult adaPicksSectionA(Conversation& call, const Caller& line) {
  const bool reached = call.answer(ansiQuestion, "N") && call.answer("Please enter your name: ", "ada lovelace;secret\r") &&
                       call.answer("Display User and System Stats (Y/n)? ", "N") && call.answer("MAIN MENU: ", "X") &&
                       call.answer("UL/DL [All]: ", "S") && call.answer("Select Transfer Section: ", "A");
  if (reached) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << line.received();
}

}  // namespace orva::testing
#endif
