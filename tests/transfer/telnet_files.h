#pragma once
// The way into the file area over the real telnet line and out of it: Ada logs on and picks section A,
// and later logs off from there.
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

// From section A's menu to the board hanging up and answering the next call: her account is saved
// only once her line is down.
inline ::testing::AssertionResult adaLogsOffFromSectionA(Conversation& call, Caller& line, const RunningBoard& board) {
  const bool gone = call.answer("UL/DL [General Files]: ", "M") && call.answer("MAIN MENU: ", "G") &&
                    call.answer("(N/y/abort)? ", "N") && line.waitForClose();
  if (!gone) return ::testing::AssertionFailure() << line.received();
  const Redial next = dialUntilAnswered(board.port());
  if (next.answered) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the board never answered again: " << next.heard;
}

}  // namespace orva::testing
#endif
