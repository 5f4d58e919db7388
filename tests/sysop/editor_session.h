#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "platform/sim/sim_file.h"
#include "support/sim_board.h"
#include "support/text_count.h"
#include "terminal/output.h"

namespace orva {

// Where the sysop ends an add or an edit: at a field's question, or at the confirmation (field 0).
struct StopCase {
  const char* what;
  int field;
  const char* keys;
};

// The starter board with a caller on line who runs one of the sysop's record editors: the steps
// answer its prompts as they appear, and run() runs the editor until "Q" leaves it.
struct EditorSession {
  // The editor's prompt ends so; its questions carry the labels of these field definitions.
  EditorSession(std::string promptEnd, const std::vector<FieldDef> Config::*fields)
      : sim("starter-board"), promptEnd_(std::move(promptEnd)), fields_(fields) {
    sim.connectCaller();
    buildColours(b);
    b.time.callStart = b.clock().secondsSinceMidnight();
    b.time.timeLimitMinutes = 180;
  }

  // Once the caller has seen text (after the text the step before matched), he types keys.
  void when(const std::string& text, const std::string& keys) {
    sim.platform.script().whenSeen(SimSide::caller, text, [this, keys] { sim.line().callerTypes(keys); });
  }
  // Commands typed at the editor's prompt one after the other.
  void commands(const std::string& keys) {
    for (char k : keys) when(promptEnd_, std::string(1, k));
  }
  void quit() { when(promptEnd_, "Q"); }
  std::string label(int field) const { return (b.config.*fields_)[static_cast<std::size_t>(field)].label; }
  // ENTER at each of the questions from field `from` to field `to`.
  void keepFields(int from, int to) {
    for (int i = from; i <= to; ++i) when(label(i), "\r");
  }

  // The questions before the case's field answered with answer(i), then its keys typed.
  void stopAt(const StopCase& c, const std::function<std::string(int field)>& answer) {
    const int last = c.field == 0 ? static_cast<int>((b.config.*fields_).size()) : c.field;
    for (int i = 1; i < last; ++i) when(label(i), answer(i));
    when(c.field == 0 ? "Correct (Y/n/abort)? " : label(c.field), c.keys);
  }

  void run(void (*editor)(Board&)) {
    editor(b);
    EXPECT_TRUE(sim.platform.script().pendingSteps().empty()) << caller();
  }

  SimFile file(const std::string& name) const { return SimFile(sim.directory.path(), name); }
  const std::string& caller() { return sim.line().callerPlainText(); }
  // What the caller saw from the last time `from` appeared on.
  std::string seenAfterLast(const std::string& from) {
    std::size_t at = caller().rfind(from);
    return at == std::string::npos ? std::string() : caller().substr(at);
  }
  // The numbers that follow each heading the caller saw, in order.
  std::vector<int> numbersAfter(const std::string& head) {
    std::vector<int> numbers;
    for (std::size_t at = caller().find(head); at != std::string::npos; at = caller().find(head, at + 1))
      numbers.push_back(std::stoi(caller().substr(at + head.size())));
    return numbers;
  }
  static int count(const std::string& text, const std::string& what) { return testing::countOf(text, what); }

  SimBoard sim;
  Board& b = sim.board;

 private:
  std::string promptEnd_;
  const std::vector<FieldDef> Config::*fields_;
};

}  // namespace orva
