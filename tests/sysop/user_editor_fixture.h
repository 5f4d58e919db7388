#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/sim/sim_file.h"
#include "support/sim_board.h"
#include "sysop/user_file_editor.h"
#include "terminal/output.h"
#include "users/user_calls.h"
#include "users/user_index.h"
#include "users/user_record.h"

namespace orva {

// The starter board with a caller on line who runs the user file editor: the steps answer its prompts
// as they appear, and edit() runs it until "Q" leaves it.
struct UserEditorSession {
  UserEditorSession() : sim("starter-board") {
    sim.connectCaller();
    buildColours(b);
    b.time.callStart = b.clock().secondsSinceMidnight();
    b.time.timeLimitMinutes = 180;
  }

  // Once the caller has seen text (after the text the step before matched), he types keys.
  void when(const std::string& text, const std::string& keys) {
    sim.platform.script().whenSeen(SimSide::caller, text, [this, keys] { sim.line().callerTypes(keys); });
  }
  // Commands typed at the editor's prompt one after the other, then "Q".
  void commands(const std::string& keys) {
    for (char k : keys) when("UFILE EDITOR: ", std::string(1, k));
  }
  void quit() { when("UFILE EDITOR: ", "Q"); }
  // ENTER at each of the edit's questions from line `from` to line `to`.
  void keepFields(int from, int to) {
    for (int i = from; i <= to; ++i) when(label(i), "\r");
  }
  std::string label(int field) const { return b.config.userFieldDefs[static_cast<std::size_t>(field)].label; }

  void edit() {
    userFileEditor(b);
    EXPECT_TRUE(sim.platform.script().pendingSteps().empty()) << caller();
  }

  // The records as USERFILE.DAT with its index, as the sort step leaves them.
  void accounts(std::initializer_list<UserRecord> records) {
    std::string bytes;
    for (const UserRecord& r : records) bytes += testing::recordBytes(r);
    b.files().writeAll("USERFILE.DAT", bytes);
    b.files().writeAll("USERFILE.KEY", buildUserIndex(bytes));
  }
  std::string userFileBytes() const { return file("USERFILE.DAT").bytes(); }
  UserRecord stored(int n) const { return parseUserRecord(userFileBytes().substr((n - 1) * userRecordLength)); }
  SimFile file(const std::string& name) const { return SimFile(sim.directory.path(), name); }

  const std::string& caller() { return sim.line().callerPlainText(); }
  // What the caller saw from the last time `from` appeared on.
  std::string seenAfterLast(const std::string& from) {
    std::size_t at = caller().rfind(from);
    return at == std::string::npos ? std::string() : caller().substr(at);
  }
  // The record numbers the editor showed, in order.
  std::vector<int> shownNumbers() {
    std::vector<int> numbers;
    const std::string head = "\nUserfile # ";
    for (std::size_t at = caller().find(head); at != std::string::npos; at = caller().find(head, at + 1))
      numbers.push_back(std::stoi(caller().substr(at + head.size())));
    return numbers;
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
  }

  SimBoard sim;
  Board& b = sim.board;
};

}  // namespace orva
