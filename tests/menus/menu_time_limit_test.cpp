#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menus/menu_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::after;

// Ada has used 59 of her 60 minutes today; two minutes into the call each menu finds the day used up
// before its prompt, says so and ends the call with the goodbye text.
TEST(MenuTimeLimit, EachMenuEndsTheCallWhenTheDayIsUsedUp) {
  const struct {
    const char* waitAt;   // where the caller lets the two minutes pass
    const char* key;      // what the caller types then
    const char* prompt;   // the menu that finds the time used up
  } cases[] = {
      {"Display User and System Stats (Y/n)? ", "N", "MAIN MENU: "},
      {"MAIN MENU: ", "T", "TEXT MENU: "},
      {"MAIN MENU: ", "D", "DOOR MENU: "},
  };
  for (const auto& c : cases) {
    SimCall call{"starter-board"};
    call.startAt("2026-12-22T20:15:00");
    UserRecord ada = testing::account("Ada Lovelace", hashPassword("SECRET"), "AB12", "12-22-26");
    ada.fields[userField::minutesToday] = "59";
    testing::addAccounts(call, {ada});
    call.connect("CONNECT 2400")
        .when(testing::ansiQuestion).type("N")
        .when("Please enter your name: ").type("ada lovelace;secret\r");
    if (std::string(c.waitAt) == "MAIN MENU: ") call.when("Display User and System Stats (Y/n)? ").type("N");
    call.when(c.waitAt).pause(130).type(c.key);
    call.run();
    ASSERT_TRUE(call.pendingSteps().empty()) << c.prompt << call.callerPlainText();
    const std::string end = after(call.callerText(), "Your daily time limit has been exceeded!");
    EXPECT_THAT(end, HasSubstr("Thanks for calling the ORVANET Starter Board. Come back soon!")) << c.prompt;
    EXPECT_THAT(end, Not(HasSubstr(c.prompt))) << c.prompt;
    EXPECT_THAT(call.file("CALLER.LOG").line(1), HasSubstr("20:15/20:17")) << c.prompt;
  }
}

}  // namespace
}  // namespace orva
