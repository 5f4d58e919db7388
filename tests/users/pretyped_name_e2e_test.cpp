// A new caller over the real telnet line types a name full of shell and DOS punctuation at the name
// prompt, where nothing is refused, and takes it with ENTER when the application offers it: what the
// name question refuses as it is typed reaches neither the user file nor a door's DOOR.SYS.
#include <gtest/gtest.h>

#include "platform/linux/transfer_bytes.h"
#include "records/user_fields.h"
#include "records/user_record.h"
#include "startup/telnet_board.h"
#include "users/telnet_application.h"

#ifdef ORVANET_BINARY
namespace {

using namespace orva::testing;   // the running board and its callers

TEST(PretypedName, TheOfferedNameIsRefusedWhatTypingItWouldBe) {
  RunningBoard board;
  Caller caller(board.port());
  ASSERT_TRUE(caller.connected());
  Conversation call(caller);
  ASSERT_TRUE(call.answer(ansiQuestion, "N")) << caller.received();
  ASSERT_TRUE(call.answer("Please enter your name: ", "ev`e $(o'x),a\r")) << caller.received();
  ASSERT_TRUE(appliesAndLogsOn(call, caller, ""));
  EXPECT_NE(caller.received().find("Name      : Eve oxa"), std::string::npos) << caller.received();
  ASSERT_TRUE(call.answer("Display User and System Stats (Y/n)? ", "N")) << caller.received();
  ASSERT_TRUE(call.answer("MAIN MENU: ", "D")) << caller.received();
  ASSERT_TRUE(call.answer("DOOR MENU: ", "hello\r")) << caller.received();
  ASSERT_TRUE(call.sees("Hello, Eve Oxa! Welcome to the HELLO door.")) << caller.received();
  EXPECT_EQ(orva::fileBytes(board.home() / "DOOR.SYS").substr(0, 9), "Eve Oxa\r\n");
  const std::string users = orva::fileBytes(board.home() / "USERFILE.DAT");
  ASSERT_GE(users.size(), orva::userRecordLength);
  EXPECT_EQ(orva::parseUserRecord(std::string_view(users).substr(0, orva::userRecordLength))
                .fields[orva::userField::userName],
            "Eve Oxa");
}

}  // namespace
#endif
