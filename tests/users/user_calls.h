#pragma once
// Whole calls on the simulated platform with accounts put straight into the board's USERFILE.DAT (and
// USERFILE.KEY rebuilt as the sort step would), and a look at what the local screen showed.
#include <gtest/gtest.h>

#include <string>

#include "records/password.h"
#include "records/user_index.h"
#include "records/user_record.h"
#include "support/sim_call.h"

namespace orva::testing {

// The starter board in local mode (the sysop's keyboard), on the clock the expected files are dated by.
inline void startLocal(SimCall& call, const std::string& dateTime = "2026-12-22T10:00:00") {
  call.local().startAt(dateTime);
}

// The local screen's text without the status line and clock redraws.
inline std::string withoutStatusLine(const SimCall& call) {
  const std::string& all = call.localText();
  std::string text;
  for (std::size_t at = 0; at < all.size();) {
    if (all.compare(at, 7, "\x1b[s\x1b[1;") == 0) {
      std::size_t end = all.find("\x1b[u", at);
      if (end != std::string::npos) {
        at = end + 3;
        continue;
      }
    }
    text += all[at++];
  }
  return text;
}

// The end of the local screen's text without the status line and clock redraws.
inline std::string tail(const SimCall& call) {
  const std::string text = withoutStatusLine(call);
  return text.substr(text.size() - std::min<std::size_t>(text.size(), 1500));
}

// Whether the local screen got the bytes; a failure reports only the end of the screen's text.
inline ::testing::AssertionResult shows(const SimCall& call, const std::string& text) {
  if (call.localText().find(text) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not shown: \"" << text << "\"; the screen ended with:\n" << tail(call);
}

inline UserRecord account(const std::string& name, const std::string& password, const std::string& access = "AB12",
                          const std::string& lastCall = "12-20-26") {
  UserRecord r;
  const std::string lines[] = {name, "Pc", "New York", "NY", "10001", "212", "555-1234", password, access, "AB",
                               lastCall, "4", "2", "9", "0", "0", "25"};
  for (int i = 1; i <= userTextLines; ++i) r.fields[static_cast<std::size_t>(i)] = lines[i - 1];
  return r;
}

inline std::string recordBytes(const UserRecord& record) {
  std::string bytes = *formatUserRecord(record);
  bytes.resize(userRecordLength, ' ');
  return bytes;
}

inline void addAccounts(SimCall& call, std::initializer_list<UserRecord> records) {
  std::string bytes = call.file("USERFILE.DAT").exists() ? call.file("USERFILE.DAT").bytes() : std::string();
  for (const UserRecord& r : records) bytes += recordBytes(r);
  call.writeFile("USERFILE.DAT", bytes);
  call.writeFile("USERFILE.KEY", buildUserIndex(bytes));
}

// Replaces the value of one ORVACFG.DAT block-1 line, found by its label.
inline void setConfig(SimCall& call, const std::string& label, const std::string& value) {
  std::string config = call.file("ORVACFG.DAT").bytes();
  std::size_t at = config.find(label);
  std::size_t equals = config.find('=', at);
  std::size_t end = config.find_first_of("\r\n", equals);
  config.replace(equals + 1, end - equals - 1, " " + value);
  call.writeFile("ORVACFG.DAT", config);
}

// SPACE at the waiting screen (a local logon), then the name line at the name prompt.
inline void logOnLocally(SimCall& call, const std::string& nameLine) {
  call.when("Waiting for User").type(" ");
  call.when("Please enter your name: ").type(nameLine + "\r");
}

// No statistics after the welcome, then "G" at the main menu and no comment for the sysop.
inline void logOffAfterWelcome(SimCall& call) {
  call.when("Display User and System Stats (Y/n)? ").type("N");
  call.when("MAIN MENU: ").type("G");
  call.when("(N/y/abort)? ").type("N");
}

// "Y" to the application's own question, then the eight answers (the name as given, ENTER alone takes the
// proposed one) and "Y" to the check of the data.
inline void answerApplication(SimCall& call, const std::string& nameKeys) {
  call.when("Apply for System Usership (Y/n)? ").type("Y");
  call.when("Name      : ").type(nameKeys + "\r");
  call.when("Computer  : ").type("amiga 500\r");
  call.when("City      : ").type("new  york\r");
  call.when("State     : ").type("ny\r");
  call.when("Zip Code  : ").type("10001\r");
  call.when("Area Code : ").type("212\r");
  call.when("Phone No. : ").type("5551234\r");
  call.when("Password  : ").type("secret\r");
  call.when("Is the above data correct (Y/n)? ").type("Y");
}

}  // namespace orva::testing
