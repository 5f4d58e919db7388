// The file area over the real telnet line: Ada opens the transfer menu, picks section A of the
// starter board, lists it, searches it and asks for what is new since her last call.
#include <gtest/gtest.h>

#include "startup/telnet_board.h"
#include "transfer/telnet_files.h"
#include "users/ada_account.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board, its callers and accounts

TEST(TelnetFiles, ACallerListsASectionAndSearchesIt) {
  RunningBoard board(addAda);
  Caller line(board.port());
  ASSERT_TRUE(line.connected());
  Conversation call(line);
  ASSERT_TRUE(adaPicksSectionA(call, line));
  ASSERT_TRUE(call.answer("UL/DL [General Files]: ", "L")) << line.received();
  ASSERT_TRUE(call.sees("Download Directory - General Files Files - Section A\r\n")) << line.received();
  ASSERT_TRUE(call.sees("1   WELCOME.TXT      136  12-01-26   0 WELCOME TO THE BOARD: WHAT IS WHERE\r\n"))
      << line.received();
  ASSERT_TRUE(call.sees("2   RULES.TXT        113  12-01-26   0 THE HOUSE RULES, SHORT AND PLAIN\r\n"))
      << line.received();
  ASSERT_TRUE(call.sees("Total files: 2\r\n")) << line.received();
  ASSERT_TRUE(call.answer("UL/DL [General Files]: ", "F")) << line.received();
  ASSERT_TRUE(call.answer("Search for: ", "house\r")) << line.received();
  ASSERT_TRUE(call.sees("Search Download Directory - General Files Files - Section A\r\n")) << line.received();
  ASSERT_TRUE(call.sees("2   RULES.TXT")) << line.received();
  ASSERT_TRUE(call.sees("Matches found: 1\r\n")) << line.received();
  // Nothing is newer than Ada's last call, which the question offers.
  ASSERT_TRUE(call.answer("UL/DL [General Files]: ", "N")) << line.received();
  ASSERT_TRUE(call.answer("Search from date (YYMMDD): 261220", "\r")) << line.received();
  ASSERT_TRUE(call.sees("New files: 0\r\n")) << line.received();
  EXPECT_TRUE(adaLogsOffFromSectionA(call, line, board));
  EXPECT_EQ(line.received().find("WELCOME.TXT", line.received().find("Search for: ")), std::string::npos)
      << "the search lists only the match";
}

}  // namespace
#endif
