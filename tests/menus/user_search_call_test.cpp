/*
 * Plays whole calls in which Ada presses U at the main menu, types a match pattern and gets a
 * listing, then checks what reached the caller. A test writes the user file and queues its steps
 * before it runs the call. An empty pendingSteps shows that each step found its prompt; without it
 * the text checks would judge a call that got stuck.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menus/menu_calls.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::account;
using testing::addAccounts;
using testing::after;
using testing::callerLogsOn;
using testing::logOff;

// The other fields keep what account() gives them, so the expected lines below differ only in name
// and place.
UserRecord inCity(const std::string& name, const std::string& city, const std::string& state) {
  UserRecord r = account(name, hashPassword("X1"));
  r.fields[userField::city] = city;
  r.fields[userField::state] = state;
  return r;
}

const std::string heading =
    "\r\nUserfile Search - Press SPACE to ABORT - Auto pause on.\r\n"
    "\r\nName                From               Last Call   Calls   Posts   Reads\r\n" +
    std::string(75, '-') + "\r\n";

// What one search printed: from its heading to its count line.
std::string search(const std::string& caller, const std::string& typed) {
  // The echo of the typed keys picks one search out of several in the same call. The matched count
  // text is 12 characters long, so 20 takes in the "s." after it as well. With no count line npos
  // + 20 wraps to 19 and the cut ends inside the prompt, so a check for the heading fails.
  std::string from = after(caller, "Enter Match Pattern: All" + typed);
  return from.substr(0, from.find(" system user") + 20);
}

TEST(UserSearch, AllACityOneAndNone) {
  SimCall call{"starter-board"};
  callerLogsOn(call);
  addAccounts(call, {inCity("Bo Li", "Boston", "MA"), inCity("Cy Ng", "Boston", "MA"), inCity("Al", "Boston", "MA")});
  // The blanked record and its padding add exactly 512 bytes behind the four accounts.
  call.writeFile("USERFILE.DAT", call.file("USERFILE.DAT").bytes() + blankUserRecordBytes() +
                                     std::string(512 - blankUserRecordBytes().size(), ' '));
  call.when("MAIN MENU: ").type("U");
  call.when("Enter Match Pattern: All").type("\r");
  call.when("MAIN MENU: ").type("U");
  // The first key typed rubs out the offered "All", echoed as backspace, space, backspace three
  // times, and the words come back capitalised.
  call.when("Enter Match Pattern: All").type("boston\r");
  call.when("MAIN MENU: ").type("U");
  call.when("Enter Match Pattern: All").type("love\r");
  call.when("MAIN MENU: ").type("U");
  call.when("Enter Match Pattern: All").type("nobody  here\r");
  call.when("MAIN MENU: ").type("U");
  call.when("Enter Match Pattern: All").type("\b\b\b\r");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string& caller = call.callerText();
  const std::string ada = "Ada Lovelace        New York/NY         12-20-26       4       2       9\r\n";
  const std::string bo = "Bo Li               Boston/MA           12-20-26       4       2       9\r\n";
  const std::string cy = "Cy Ng               Boston/MA           12-20-26       4       2       9\r\n";
  // The file is searched: the caller's own record gets this call only at logoff.
  const std::string all = search(caller, "\r\n");
  EXPECT_THAT(all, HasSubstr(heading + ada + bo + cy + "3 system users."));
  // Names shorter than 5 characters (and the blanked record) are not listed.
  EXPECT_THAT(all, Not(HasSubstr("Al ")));
  EXPECT_THAT(search(caller, "\b \b\b \b\b \bBoston\r\n"), HasSubstr(heading + bo + cy + "2 system users."));
  EXPECT_THAT(search(caller, "\b \b\b \b\b \bLove\r\n"), HasSubstr(heading + ada + "1 system user."));
  EXPECT_THAT(search(caller, "\b \b\b \b\b \bNobody  Here\r\n"), HasSubstr(heading + "0 system users."));
  // Rubbing out the offered "All" leaves nothing to search for.
  EXPECT_THAT(after(caller, "Enter Match Pattern: All\b \b\b \b\b \b\r\n"), HasSubstr("\r\n\r\n[60 mins] MAIN MENU: "));
  // The prompt and its echo take 35 characters, the line ends and the main menu prompt 25, so 60
  // reach exactly to the end of that prompt; a search heading in between would show up here.
  EXPECT_THAT(after(caller, "Enter Match Pattern: All\b \b\b \b\b \b\r\n").substr(0, 60), Not(HasSubstr("Userfile Search")));
}

// 25 users of Boston after the caller: a page is 22 listed lines, then the more prompt.
void manyUsers(SimCall& call) {
  callerLogsOn(call);
  std::string bytes = call.file("USERFILE.DAT").bytes();
  for (int i = 1; i <= 25; ++i) {
    bytes += testing::recordBytes(inCity("User Number " + std::to_string(i), "Boston", "MA"));
  }
  call.writeFile("USERFILE.DAT", bytes);
}

TEST(UserSearch, AbortAtTheMorePromptStillCounts) {
  SimCall call{"starter-board"};
  manyUsers(call);
  call.when("MAIN MENU: ").type("U");
  call.when("Enter Match Pattern: All").type("boston\r");
  // Ada lives in New York and does not match, so the first page holds User Number 1 to 22.
  call.when("-- More: ENTER goes on, SPACE stops --").type(" ");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string listing = after(call.callerText(), "Userfile Search");
  // The heading lines are not counted on the page.
  EXPECT_THAT(listing, HasSubstr("User Number 22 "));
  EXPECT_THAT(listing, Not(HasSubstr("User Number 23")));
  EXPECT_THAT(listing, HasSubstr("\r\n[ABORTED]\r\n22 system users.\r\n"));
}

// A key waiting during the listing stops it before the first user and without a count, whereas a
// stop at the more prompt still prints one.
TEST(UserSearch, AbortWhileListingEndsWithoutACount) {
  SimCall call{"starter-board"};
  manyUsers(call);
  call.when("MAIN MENU: ").type("U");
  // The "a" waits in the line while the search starts.
  call.when("Enter Match Pattern: All").type("boston\ra");
  logOff(call);
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.callerPlainText();
  const std::string listing = after(call.callerText(), "Userfile Search");
  EXPECT_THAT(listing, HasSubstr("[ABORTED]"));
  EXPECT_THAT(listing, Not(HasSubstr("system user")));
  EXPECT_THAT(listing, Not(HasSubstr("User Number")));
}

}  // namespace
}  // namespace orva
