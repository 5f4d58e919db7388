#pragma once
// Calls that reach the message menu of a copy of the starter board, with messages put straight into
// its bases, and the keys of the line editor for a short text.
#include <string>
#include <vector>

#include "menus/menu_calls.h"
#include "messaging/message_file.h"
#include "messaging/message_index.h"

namespace orva::testing {

inline const std::string baseA = "General Discussion [A]: ";
inline const std::string readPrompt = "MESSAGE READ: ";

// The index with the given high numbers for bases A, B, ...; the rest 0.
inline void writeIndex(SimCall& call, const std::vector<int>& highNumbers) {
  MessageIndex index{};
  for (std::size_t i = 0; i < highNumbers.size(); ++i) index[i] = highNumbers[i];
  call.writeFile("INDEX.MSB", formatMessageIndex(index));
}

inline std::string storedMessage(const std::string& from, const std::string& subject,
                                 const std::string& body = "Hello there", const std::string& to = "All") {
  return formatMessageFile({to, from, subject, "12-21-26", "09:30", {body}, "Boston", "MA"});
}

// Message n of base A ("MSGS/MBA/MSG00012") with a subject naming its number.
inline void writeMessage(SimCall& call, int number, const std::string& from = "Mary Major",
                         const std::string& subject = "") {
  char name[32];
  std::snprintf(name, sizeof name, "MSGS/MBA/MSG%05d", number);
  call.writeFile(name, storedMessage(from, subject.empty() ? "Number " + std::to_string(number) : subject,
                                     "Body of " + std::to_string(number)));
}

inline SimFile messageFile(const SimCall& call, const std::string& base, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "MSGS/MB%s/MSG%05d", base.c_str(), number);
  return call.file(name);
}

// The screen editor declined, one body line, the empty line that ends entry, then "S" at the editor's
// prompt.
inline void composeAndSave(SimCall& call, const std::string& bodyLine) {
  call.when("ANSI Screen Editor (N/y)? ").type("N");
  call.when("1  : ").type(bodyLine + "\r");
  call.when("2  : ").type("\r");
  call.when("LINE EDITOR: ").type("S");
}

// "P" at the message menu of base A, "All" and the subject taken, confirmed, and one line saved.
inline void postFromMenu(SimCall& call, const std::string& subjectKeys, const std::string& bodyLine) {
  call.when(baseA).type("P");
  call.when("To  : ").type("\r");
  call.when("Subj: ").type(subjectKeys + "\r");
  call.when("Correct (Y/n/abort)? ").type("Y");
  composeAndSave(call, bodyLine);
}

// The caller's last-read position in base A, in the record callerLogsOn put into the user file.
inline void setLastReadA(SimCall& call, int number) {
  UserRecord record = parseUserRecord(call.file("USERFILE.DAT").bytes());
  record.lastRead[1] = static_cast<std::int16_t>(number);
  call.writeFile("USERFILE.DAT", recordBytes(record));
}

inline int storedLastReadA(const SimCall& call) { return parseUserRecord(call.file("USERFILE.DAT").bytes()).lastRead[1]; }

// Messages first..last of base A.
inline void writeMessages(SimCall& call, int first, int last) {
  for (int n = first; n <= last; ++n) writeMessage(call, n);
}

inline int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// "F" at the message menu of base A and the number at "Start at".
inline void forwardReadFrom(SimCall& call, int number) {
  call.when(baseA).type("F");
  call.when("Start at Message #: ").type(std::to_string(number) + "\r");
}

// The subject offered taken and confirmed, then one line saved: the rest of a reply after "R".
inline void replyWithOfferedSubject(SimCall& call, const std::string& bodyLine) {
  call.when("Subj: ").type("\r");
  call.when("Correct (Y/n/abort)? ").type("Y");
  composeAndSave(call, bodyLine);
}

// The caller goes from the main menu to the message menu of base A.
inline void toMessageMenu(SimCall& call) { call.when("MAIN MENU: ").type("A"); }

}  // namespace orva::testing
