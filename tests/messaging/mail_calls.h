#pragma once
// Calls in which Ada Lovelace (record 1) and Grace Hopper (record 2) of the starter board write and
// read letters; letters are composed in the line editor (the screen editor declined) with one body
// line and saved.
#include <string>
#include <vector>

#include "menus/menu_calls.h"
#include "records/letter.h"

namespace orva::testing {

inline void addAdaAndGrace(SimCall& call) {
  addAccounts(call, {account("Ada Lovelace", hashPassword("SECRET")), account("Grace Hopper", hashPassword("COBOL"))});
}

// A caller on the line at 20:15 on 12-22-26 logs on with the name line, without colour unless the
// answer says yes, and declines the statistics.
inline void callsIn(SimCall& call, const std::string& nameLine, const std::string& colour = "N") {
  call.startAt("2026-12-22T20:15:00");
  call.connect("CONNECT 2400")
      .when(ansiQuestion).type(colour)
      .when("Please enter your name: ").type(nameLine + "\r")
      .when("Display User and System Stats (Y/n)? ").type("N");
}

// From the subject prompt on: the subject keys (ENTER alone takes the preset), the header
// confirmed, one body line, the empty line that ends entry and "S" to save.
inline void writeLetter(SimCall& call, const std::string& subjectKeys, const std::string& body) {
  call.when("Subj: ").type(subjectKeys + "\r");
  call.when("Correct (Y/n/abort)? ").type("Y");
  call.when("ANSI Screen Editor (N/y)? ").type("N");
  call.when("1  : ").type(body + "\r");
  call.when("2  : ").type("\r");
  call.when("LINE EDITOR: ").type("S");
}

inline std::string letterBytes(const std::string& to, const std::string& from, const std::string& subject,
                               const std::vector<std::string>& body) {
  return formatLetter({to, from, subject, "12-20-26", "09:30", body, from + " from New York, NY"});
}

// Letters 1 to subjects.size() from Ada in Grace's mailbox, each with its subject and a body line
// that names the letter.
inline void fillGracesMailbox(SimCall& call, const std::vector<std::string>& subjects) {
  for (std::size_t i = 0; i < subjects.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    call.writeFile("MAIL\\0002.00" + number,
                   letterBytes("Grace Hopper", "Ada Lovelace", subjects[i], {"Letter " + number + " text."}));
  }
}

}  // namespace orva::testing
