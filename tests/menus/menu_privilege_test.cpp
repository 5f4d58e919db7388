/*
 * Plays calls on a simulated line in which the T and D keys of the main menu must be refused, and
 * checks that the submenu's prompt stays unseen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menus/menu_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(MenuPrivilege, TextAndDoorMenusNeedTheirDigits) {
  const struct {
    const char* key;
    const char* defaultAccess;   // the caller's own is "AB12"
    const char* prompt;
  } cases[] = {
      {"T", "ABC124", "TEXT MENU: "},
      {"D", "ABC123", "DOOR MENU: "},
  };
  for (const auto& c : cases) {
    SimCall call{"starter-board"};
    // Set before the call starts; the account keeps AB12 in both cases.
    testing::setConfig(call, "Default Message Access", c.defaultAccess);
    testing::callerLogsOn(call);
    call.when("MAIN MENU: ").type(c.key);
    // Typing nothing makes this step wait for the refusal before logOff looks for the main menu.
    call.when("Sorry, access not authorized.").type("");
    testing::logOff(call);
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << c.key << ": " << call.callerPlainText();
    EXPECT_THAT(call.callerText(), Not(HasSubstr(c.prompt))) << c.key;
  }
}

}  // namespace
}  // namespace orva
