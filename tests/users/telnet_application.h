#pragma once
// A new caller's application over the real telnet line, as a caller types it.
#include <gtest/gtest.h>

#include <string>

#include "startup/telnet_board.h"

#ifdef ORVANET_BINARY
namespace orva::testing {

// From the two "Apply for System Usership" questions to the offer to log on, taken: the eight answers
// (nameKeys for the name, "" for ENTER alone, which takes the name offered) and yes to the check.
inline ::testing::AssertionResult appliesAndLogsOn(Conversation& call, const Caller& caller, const std::string& nameKeys) {
  const char* answers[][2] = {{"Computer  : ", "univac\r"}, {"City      : ", "arlington\r"},
                              {"State     : ", "va\r"},     {"Zip Code  : ", "22201\r"},
                              {"Area Code : ", "703\r"},    {"Phone No. : ", "5550100\r"},
                              {"Password  : ", "cobol\r"}};
  bool done = call.answer("Apply for System Usership (Y/n)? ", "Y") &&
              call.answer("Apply for System Usership (Y/n)? ", "Y") && call.answer("Name      : ", nameKeys + "\r");
  for (const auto& a : answers) done = done && call.answer(a[0], a[1]);
  done = done && call.answer("Is the above data correct (Y/n)? ", "Y") &&
         call.answer("Are you ready to log on (Y/n)? ", "Y");
  if (done) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << caller.received();
}

}  // namespace orva::testing
#endif
