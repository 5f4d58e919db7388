/*
 * Checks that what the user editor saves takes effect where accounts are used: at the next call's
 * logon, and in the state of a caller who is on line during the edit. The first test carries the
 * files the editor left into a second simulated call and logs on there. The second sets up the
 * current user by hand before the edit and compares that state afterwards, once for the edited
 * account and once for another. Both run the editor to its end before they look at any result.
 */
#include <gtest/gtest.h>

#include "records/password.h"
#include "support/sim_call.h"
#include "sysop/user_editor_fixture.h"
#include "users/user_calls.h"
#include "users/user_file.h"

namespace orva {
namespace {

using testing::account;

// Cy Young applied and waits: line 9 holds the "0" of a pending validation.
void addApplicant(UserEditorSession& t) {
  t.accounts({account("Ada Lovelace", hashPassword("A1B2")), account("Cy Young", hashPassword("C3D4"), "0")});
}

// The same call is made with and without the edit. The run without it shows that the "0" does hold
// the applicant back, so the welcome in the other run comes from the edit.
TEST(UserEditorValidation, ReplacingTheZeroLetsTheApplicantLogOnAtTheNextCall) {
  for (bool validated : {false, true}) {
    UserEditorSession t;
    addApplicant(t);
    if (validated) {
      t.commands("F");
      t.when("Enter User's Name: ", "cy young\r");
      t.commands("E");
      t.keepFields(1, 8);
      t.when(t.label(9), "ab12\r");   // typing replaces the pre-typed "0"
      t.when(t.label(10), "\x03");
      t.when("Correct (Y/n/abort)? ", "Y");
    }
    t.quit();
    t.edit();
    if (validated) {
      EXPECT_EQ(t.stored(2).fields[userField::messageAccess], "AB12");
    }

    // The next call, on the board directory the editor left.
    SimCall call{"starter-board"};
    testing::startLocal(call);
    // Only files that exist are carried over. SORTUF.FLG is among them after an edit, and it is
    // what makes the board rebuild the index.
    for (const char* name : {"USERFILE.DAT", "USERFILE.KEY", "SORTUF.FLG"})
      if (t.file(name).exists()) call.writeFile(name, t.file(name).bytes());
    testing::logOnLocally(call, "cy young;c3d4");
    // The steps for logging off are queued only where a welcome is expected; in the other run they
    // would stay pending and fail the check below.
    if (validated) testing::logOffAfterWelcome(call);
    call.run();
    // Steps left over mean that the call stopped early, which would make the checks on its output
    // worthless.
    ASSERT_TRUE(call.pendingSteps().empty()) << validated << testing::tail(call);
    EXPECT_EQ(testing::shows(call, "Welcomes Cy Young!"), validated) << validated;
    EXPECT_EQ(testing::shows(call, "pending validation"), !validated) << validated;
    // The index was rebuilt as the board started.
    EXPECT_FALSE(call.file("SORTUF.FLG").exists());
  }
}

TEST(UserEditorValidation, TheLoggedOnCallersOwnAccountTakesEffectAtOnce) {
  // Record 2 is the one edited in both rounds; with ownNumber 1 the caller on line is somebody
  // else and must notice nothing.
  for (int ownNumber : {2, 1}) {
    UserEditorSession t;
    t.accounts({account("Ada Lovelace", hashPassword("A1B2")), account("Bo Li", hashPassword("X1Y2"), "AB129")});
    // Bo Li is on line (the editor reached from his sysop menu), or Ada is.
    CurrentUser& u = t.b.user;
    // Sets the state by hand from the stored record. It has to come before edit(), so that the
    // caller still has the old name and access when the save takes place.
    u.currentRecordNumber = ownNumber;
    takeCurrentUserRecord(u, t.stored(ownNumber));
    u.currentUserName = u.currentRecord[userField::userName];
    u.effectiveMessageAccess = u.currentRecord[userField::messageAccess] + t.b.config.defaultMessageAccess;
    const std::string accessBefore = u.effectiveMessageAccess;
    t.b.time.timeLimitMinutes = 60;
    t.commands("F");
    t.when("Enter User's Name: ", "bo li\r");
    t.commands("E");
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the
    // "b" of the name would become part of the escape.
    t.when(t.label(1), "\x18" "bo lee\r");
    t.keepFields(2, 8);
    t.when(t.label(9), "ab1289\r");
    t.keepFields(10, 16);
    t.when(t.label(17), "30\r");
    t.when("Correct (Y/n/abort)? ", "Y");
    t.quit();
    t.edit();
    EXPECT_EQ(t.stored(2).fields[userField::userName], "Bo Lee");
    if (ownNumber == 2) {
      EXPECT_EQ(u.currentUserName, "Bo Lee");
      EXPECT_EQ(u.currentRecord[userField::messageAccess], "AB1289");
      // The effective access is the new line with the board's default access appended, so it has
      // to be put together again after the save.
      EXPECT_EQ(u.effectiveMessageAccess, "AB1289" + t.b.config.defaultMessageAccess);
      EXPECT_EQ(u.effectiveTransferAccess, "AB" + t.b.config.defaultTransferAccess);
      EXPECT_EQ(t.b.time.minutesUsedToday, 30);
      // The limit moves away from the 60 set above together with the minutes used; for the other
      // caller both stay as they were.
      EXPECT_EQ(t.b.time.timeLimitMinutes, 120);
    } else {
      EXPECT_EQ(u.currentUserName, "Ada Lovelace");
      EXPECT_EQ(u.effectiveMessageAccess, accessBefore);
      EXPECT_EQ(t.b.time.minutesUsedToday, 0);
      EXPECT_EQ(t.b.time.timeLimitMinutes, 60);
    }
  }
}

}  // namespace
}  // namespace orva
