/*
 * Plays whole calls against a copy of the starter board and compares both what was shown and the
 * files left behind. Each test prepares accounts and files, queues the caller's answers, and only
 * then calls run(), which plays everything. The check that no steps are pending comes first
 * afterwards, because the later checks mean little if the script stalled. Most of what is checked
 * concerns three things: who gets past the name and password, when the call is refused, and which
 * records a finished or refused call may change.
 */
#include <gtest/gtest.h>

#include "users/user_calls.h"

namespace orva {
namespace {

using namespace testing;   // the call helpers of users/user_calls.h

// Counts how often the text occurs. The search moves on by one character after each hit, so
// overlapping matches count too: "aa" is found twice in "aaa".
std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(LogonCall, NameAndPasswordOnOneLine) {
  SimCall board{"starter-board"};
  startLocal(board);
  // Ada comes second on purpose: records are 512 bytes long, so reading hers from byte 512 below
  // also shows that the logoff rewrote the right one and not simply the first.
  addAccounts(board, {account("Bo Li", hashPassword("X1")), account("Ada Lovelace", hashPassword("SECRET"))});
  // Mixed case and repeated spaces must be tidied before the search, or this line would not find
  // "Ada Lovelace".
  logOnLocally(board, "aDa    lovelace;secret");
  logOffAfterWelcome(board);
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  // With the right password on the name line, both the search message and the password prompt are
  // skipped.
  EXPECT_FALSE(shows(board, "Searching..."));
  EXPECT_FALSE(shows(board, "System Password: "));
  EXPECT_TRUE(shows(board, "ORVANET Starter Board Welcomes Ada Lovelace!"));
  // The password after the ";" is echoed masked.
  EXPECT_FALSE(shows(board, "s\xdb\b" "e"));

  // The record is rewritten at logoff: one more call, today's date, and minutes from zero on a new day.
  UserRecord stored = parseUserRecord(board.file("USERFILE.DAT").bytes().substr(512));
  EXPECT_EQ(stored.fields[userField::lastCallDate], "12-22-26");
  EXPECT_EQ(stored.fields[userField::callCount], "5");
  EXPECT_EQ(stored.fields[userField::minutesToday], "0");
  // A local session is logged with the speed 19200, since there is no CONNECT line to take one
  // from.
  EXPECT_EQ(board.file("CALLER.LOG").bytes(), "Ada Lovelace        New York, NY        10:00/10:00  12-22-26 19200    0\r\n");
  EXPECT_EQ(board.file("STATUS.LOG").bytes(),
            "12-22-26\r\nAda Lovelace\r\n10:00\r\n0\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST(LogonCall, PasswordPromptAndTheUserRecordAfterTheCall) {
  SimCall board{"starter-board"};
  startLocal(board);
  // The last call is dated today, which is what makes the minutes carry on instead of starting
  // from zero.
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"), "AB12", "12-22-26")});
  logOnLocally(board, "ada lovelace");
  board.when("System Password: ").type("secret\r");
  logOffAfterWelcome(board);
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  // The local screen wipes each character with backspace, space, backspace, whereas the caller's
  // line gets bare backspaces. Two of the twelve are enough to tell the forms apart.
  EXPECT_TRUE(shows(board, "Searching..." "\b \b\b \b"));
  EXPECT_TRUE(shows(board, "System Password: "));

  // Same day: minutes of today's earlier calls carry on (25 before, 0 for this short call).
  std::string bytes = board.file("USERFILE.DAT").bytes();
  // Still one record: the logoff overwrites it in place and does not append a second.
  ASSERT_EQ(bytes.size(), 512u);
  UserRecord stored = parseUserRecord(bytes);
  // The password field is copied from the stored record, so that the byte comparison covers all
  // other fields without relying on the hash text. The hash is checked on its own at the end.
  UserRecord expected = account("Ada Lovelace", stored.fields[userField::password], "AB12", "12-22-26");
  expected.fields[userField::callCount] = "5";
  EXPECT_EQ(bytes, testing::recordBytes(expected));
  EXPECT_TRUE(passwordMatches(stored.fields[userField::password], "SECRET"));
}

TEST(LogonCall, ThreeWrongPasswordsEndTheCall) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  logOnLocally(board, "ada lovelace");
  // The same prompt text is queued three times. Each step looks for its own later showing of it,
  // so all three prompts must really appear.
  board.when("System Password: ").type("one\r");
  board.when("System Password: ").type("two\r");
  board.when("System Password: ").type("three\r");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  const std::string& shown = board.localText();
  EXPECT_EQ(count(shown, "Incorrect!"), 3u);
  EXPECT_TRUE(shows(board, "Access Denied!"));
  EXPECT_TRUE(shows(board, "Thanks for calling the ORVANET Starter Board."));
  EXPECT_FALSE(shows(board, "Welcomes"));
  // A refused caller is not logged; the file is not even created.
  EXPECT_FALSE(board.file("CALLER.LOG").exists());
}

TEST(LogonCall, RejectedNamesAndAWrongInlinePasswordShareTheCounter) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  // Three different failures use up the three tries: a name of 2 characters, one of 23, and a
  // wrong password after a valid name. If each kind had its own counter, access would not be
  // denied here.
  logOnLocally(board, "al");
  board.when("Please enter your name: ").type("abcdefghij klmnopqrstuv\r");
  board.when("Please enter your name: ").type("ada lovelace;wrong\r");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  const std::string& shown = board.localText();
  EXPECT_TRUE(shows(board, "The name you entered is too short!"));
  EXPECT_TRUE(shows(board, "The name you entered is too long! "));
  // Only the third failure is about a password, so the refused names must not print this message.
  EXPECT_EQ(count(shown, "Incorrect!"), 1u);
  EXPECT_TRUE(shows(board, "Access Denied!"));
}

TEST(LogonCall, NamesAtTheLengthLimitsAreSearchedOneMoreOrLessIsRefused) {
  // The starter board's names are 5 to 20 characters long.
  const struct {
    const char* nameLine;
    const char* shown;
  } cases[] = {
      {"bo li;x1", "Welcomes Bo Li!"},
      {"abcdefghi jklmnopqrs;x1", "Welcomes Abcdefghi Jklmnopqrs!"},
      {"bo l;x1", "The name you entered is too short!"},
      {"abcdefghi jklmnopqrst;x1", "The name you entered is too long! "},
  };
  // Every case gets a new board, so a refused name in one cannot use up tries in another. The
  // names have 5, 20, 4 and 21 characters.
  for (const auto& c : cases) {
    SimCall board{"starter-board"};
    startLocal(board);
    addAccounts(board, {account("Bo Li", hashPassword("X1")), account("Abcdefghi Jklmnopqrs", hashPassword("X1"))});
    logOnLocally(board, c.nameLine);
    // A step without an answer just waits for its text, so the empty list of pending steps below
    // is the check that the message was shown.
    board.when(c.shown);
    board.run();
    ASSERT_TRUE(board.pendingSteps().empty()) << c.nameLine << tail(board);
  }
}

TEST(LogonCall, TryingAgainAfterTheApplicationOfferStartsTheCounterAgain) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  logOnLocally(board, "al");
  board.when("Please enter your name: ").type("bo\r");
  // This name has a valid length but no account, so it leads to the offer and is not counted as a
  // refused name.
  board.when("Please enter your name: ").type("zed zulu\r");
  board.when("Apply for System Usership (Y/n)? ").type("N");
  board.when("Try to log on again (Y/n)? ").type("Y");
  // Two refused names before the offer no longer count: two more leave the third try.
  board.when("Please enter your name: ").type("cy\r");
  board.when("Please enter your name: ").type("di\r");
  board.when("Please enter your name: ").type("ada lovelace;secret\r");
  logOffAfterWelcome(board);
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  // Two short names before the offer and two after it. Had the counter gone on from two, "cy"
  // would have ended the call and the logon below could not happen.
  EXPECT_EQ(count(board.localText(), "The name you entered is too short!"), 4u);
  EXPECT_TRUE(shows(board, "ORVANET Starter Board Welcomes Ada Lovelace!"));
  // The "Try to log on again" prompt is the name prompt alone, without the logon screen again.
  EXPECT_EQ(count(board.localText(), "In a hurry?"), 1u);
}

TEST(LogonCall, OlderClearPasswordIsAcceptedAndStoredHashedAtLogoff) {
  SimCall board{"starter-board"};
  startLocal(board);
  // The stored password is clear text in lower case and the caller types capitals, so the old form
  // has to be compared without regard to case.
  addAccounts(board, {account("Ada Lovelace", "secret")});
  logOnLocally(board, "ada lovelace;SECRET");
  logOffAfterWelcome(board);
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  std::string line8 = parseUserRecord(board.file("USERFILE.DAT").bytes()).fields[userField::password];
  EXPECT_TRUE(isPasswordHash(line8)) << line8;
  EXPECT_TRUE(passwordMatches(line8, "SECRET"));
  // The whole file is searched, so no clear copy may remain outside the password field either.
  EXPECT_EQ(board.file("USERFILE.DAT").bytes().find("secret"), std::string::npos);
}

TEST(LogonCall, PendingAccountIsRefusedBeforeThePassword) {
  SimCall board{"starter-board"};
  startLocal(board);
  // The password is valid, so only the 0 in the access can be the reason for the refusal. It
  // counts although other characters stand before it.
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"), "AB0")});
  // The bytes are kept to show that a refusal leaves the record alone, with no added call and no
  // new date.
  std::string before = board.file("USERFILE.DAT").bytes();
  logOnLocally(board, "ada lovelace");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_TRUE(shows(board, "Your application is pending validation. Please try back later."));
  EXPECT_FALSE(shows(board, "System Password: "));
  EXPECT_FALSE(board.file("CALLER.LOG").exists());
  EXPECT_EQ(board.file("USERFILE.DAT").bytes(), before);
}

TEST(LogonCall, CallerLeavingAtTheNamePromptLeavesNoTrace) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  std::string users = board.file("USERFILE.DAT").bytes();
  board.when("Waiting for User").type(" ");
  // There is no "\r", so the name is never completed and no search or failed try takes place
  // before the time-out.
  board.when("Please enter your name: ").type("ada lov");
  board.run();   // the keyboard goes quiet: the inactivity time-out ends the call
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_TRUE(shows(board, "KEY TIMEOUT"));
  EXPECT_FALSE(board.file("CALLER.LOG").exists());
  EXPECT_FALSE(board.file("NEWUSER.LOG").exists());
  EXPECT_FALSE(board.file("SORTUF.FLG").exists());
  EXPECT_EQ(board.file("USERFILE.DAT").bytes(), users);
  // Only the waiting screen's fresh statistics file: no logon counted.
  EXPECT_EQ(board.file("STATUS.LOG").bytes(),
            "12-22-26\r\nThe ORVANET Team\r\n10:00\r\n30\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST(LogonCall, DeletedAccountStillInTheIndexIsNotFound) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", "SECRET")});
  // The index is saved while it still lists Ada and put back after her record has been blanked, so
  // the search finds an entry that points to an empty record.
  std::string key = board.file("USERFILE.KEY").bytes();
  board.writeFile("USERFILE.DAT", testing::recordBytes(parseUserRecord(blankUserRecordBytes())));
  board.writeFile("USERFILE.KEY", key);   // the sort step has not run since the delete
  // The password is a single space, so this also shows that a blank record cannot be entered with
  // a blank password.
  logOnLocally(board, "ada lovelace; ");
  board.when("Apply for System Usership (Y/n)? ").type("N");
  board.when("Try to log on again (Y/n)? ").type("N");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_TRUE(shows(board, "Userfile not found."));
  EXPECT_FALSE(shows(board, "Welcomes"));
}

TEST(LogonCall, OpeningBulletinIsShownWhenNotOlderThanThePreviousCall) {
  struct Case {
    const char* previousCall;
    const char* calls;
    bool shown;
  };
  // The starter board's bulletin is dated 12-22-26.
  const Case cases[] = {{"12-20-26", "4", true}, {"12-22-26", "4", true}, {"12-23-26", "4", false}, {"12-23-26", "0", true}};
  // The bulletin is shown if its date is the same as or later than the previous call's: 12-22
  // counts as new after 12-20 and after 12-22, but not after 12-23. With a call count of 0 the
  // date is ignored, so a first-time caller sees it anyway.
  for (const Case& c : cases) {
    SimCall board{"starter-board"};
    startLocal(board);
    UserRecord ada = account("Ada Lovelace", hashPassword("SECRET"), "AB12", c.previousCall);
    ada.fields[userField::callCount] = c.calls;
    addAccounts(board, {ada});
    logOnLocally(board, "ada lovelace;secret");
    logOffAfterWelcome(board);
    board.run();
    ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
    EXPECT_EQ(shows(board, "Opening Bulletin"), c.shown) << c.previousCall << " " << c.calls;
  }
}

TEST(LogonCall, DayAlreadyUsedUpEndsTheCallBeforeThePassword) {
  SimCall board{"starter-board"};
  board.startAt("2026-12-22T20:15:00");
  // The last call must be dated today: on a new day the stored minutes start from zero and the
  // limit would not be reached.
  UserRecord ada = account("Ada Lovelace", hashPassword("SECRET"), "AB12", "12-22-26");
  ada.fields[userField::minutesToday] = "61";   // the day's limit is 60 minutes
  addAccounts(board, {ada});
  board.connect("CONNECT 2400")
      .when("Would you like Ansi Color/Graphics (ENTER=No)? ").type("N")
      .when("Please enter your name: ").type("ada lovelace\r");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  const std::string& caller = board.callerText();
  EXPECT_NE(caller.find("Your daily time limit has been exceeded!"), std::string::npos);
  // The limit is checked once the name is known and before a password is asked for, so no password
  // step is queued.
  EXPECT_EQ(caller.find("System Password: "), std::string::npos);
  EXPECT_FALSE(board.file("CALLER.LOG").exists());
}

TEST(LogonCall, SecondCallOfTheDayAddsItsMinutesEverywhere) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"), "AB12", "12-22-26")});
  // Every line has a value of its own or a known place, so that the comparison at the end shows
  // which ones a call changes and which it must leave alone.
  board.writeFile("STATUS.LOG", "12-22-26\r\nBo Li\r\n09:30\r\n12\r\n40\r\n3\r\n5\r\n17\r\n1\r\n2\r\n75\r\n1\r\n");
  logOnLocally(board, "ada lovelace;secret");
  board.when("Display User and System Stats (Y/n)? ").type("N");
  board.when("MAIN MENU: ");
  // The key is held back until 10:05:30. The call began at 10:00, and the half minute is dropped:
  // it counts as 5 minutes everywhere.
  board.at("10:05:30").type("G");
  board.when("(N/y/abort)? ").type("N");
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  // 25 minutes earlier today and 5 on this call.
  EXPECT_EQ(parseUserRecord(board.file("USERFILE.DAT").bytes()).fields[userField::minutesToday], "30");
  EXPECT_EQ(board.file("CALLER.LOG").line(1), "Ada Lovelace        New York, NY        10:00/10:05  12-22-26 19200    5");
  // The name, the time and the last call's minutes (12 to 5) are replaced. The two counters go up
  // by one (40 to 41, 3 to 4) and the day's minutes by five (75 to 80). The other lines stay as
  // they were.
  EXPECT_EQ(board.file("STATUS.LOG").bytes(),
            "12-22-26\r\nAda Lovelace\r\n10:05\r\n5\r\n41\r\n4\r\n5\r\n17\r\n1\r\n2\r\n80\r\n1\r\n");
}

TEST(LogonCall, ZeroInTheEffectiveAccessLogsTheCallButUpdatesNothingElse) {
  SimCall board{"starter-board"};
  startLocal(board);
  // Here the 0 comes from the configuration, not from the account, and the caller still gets in.
  // What it holds back is the writing at logoff.
  setConfig(board, "Default Message Access", "AB0");
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  std::string users = board.file("USERFILE.DAT").bytes();
  logOnLocally(board, "ada lovelace;secret");
  logOffAfterWelcome(board);
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  EXPECT_EQ(board.file("CALLER.LOG").lineCount(), 1);
  // Neither the call count nor the last call date is updated, so the user file must match byte for
  // byte.
  EXPECT_EQ(board.file("USERFILE.DAT").bytes(), users);
  // Only the logon's own count reached the statistics; the logoff's are not written.
  EXPECT_EQ(board.file("STATUS.LOG").line(2), "The ORVANET Team");
}

TEST(LogonCall, CallerLogKeepsTheNewLineAndAHundredAndOneLongerOnes) {
  SimCall board{"starter-board"};
  startLocal(board);
  addAccounts(board, {account("Ada Lovelace", hashPassword("SECRET"))});
  std::string old;
  for (int i = 1; i <= 120; ++i) {
    // The third line is cut to exactly 30 characters, the longest that is still dropped; the
    // others have 55. The number in each name shows later which old line ended up where.
    old += (i == 3 ? std::string("short line of thirty characters").substr(0, 30)
                   : "Old Caller " + std::to_string(1000 + i) + std::string(40, '.')) + "\r\n";
  }
  board.writeFile("CALLER.LOG", old);
  logOnLocally(board, "ada lovelace;secret");
  logOffAfterWelcome(board);
  board.run();
  ASSERT_TRUE(board.pendingSteps().empty()) << tail(board);
  SimFile log = board.file("CALLER.LOG");
  ASSERT_EQ(log.lineCount(), 101);   // the new line, then lines 1 to 101 less the short one
  EXPECT_EQ(log.line(1).substr(0, 12), "Ada Lovelace");
  EXPECT_EQ(log.line(2).substr(0, 15), "Old Caller 1001");
  EXPECT_EQ(log.line(3).substr(0, 15), "Old Caller 1002");
  EXPECT_EQ(log.line(4).substr(0, 15), "Old Caller 1004");
  // The dropped line still uses up one of the 101 places, so the log ends at 1101 and does not
  // take in 1102 to make up for it.
  EXPECT_EQ(log.line(101).substr(0, 15), "Old Caller 1101");
}

}  // namespace
}  // namespace orva
