#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/board_exits.h"
#include "editors/compose_text.h"
#include "editors/edit_session.h"
#include "support/sim_board.h"
#include "support/text_count.h"
#include "terminal/output.h"

namespace orva {

// A caller on line who composes a text: the steps answer the editor's prompts as they appear, and
// compose() runs composeText until it returns. What it gives back is in composed.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    sim.connectCaller();
    buildColours(b);
    b.time.callStart = b.clock().secondsSinceMidnight();
    b.time.timeLimitMinutes = 60;
    b.user.effectiveMessageAccess = "AB12";
  }

  void ansi() {
    b.out.ansiOn = true;
    buildColours(b);
  }

  // Once the caller has seen text (after the text the step before matched), it types keys.
  void when(const std::string& text, const std::string& keys) {
    sim.platform.script().whenSeen(SimSide::caller, text, [this, keys] { sim.line().callerTypes(keys); });
  }
  // The caller answers the screen editor question No, which leads to numbered line entry.
  void declineScreenEditor() { when(screenEditorQuestion, "N"); }
  static constexpr const char* screenEditorQuestion = "ANSI Screen Editor (N/y)? ";
  // Lines typed at the numbered prompts from line `from` on, each after its own label.
  void typeLines(int from, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) when(label(from + static_cast<int>(i)), lines[i] + "\r");
  }
  static std::string label(int n) {
    std::string s = std::to_string(n);
    return s + std::string(3 - s.size(), ' ') + ": ";
  }

  // Runs composeText; a script that ran dry leaves the editor waiting until the idle time-out.
  void compose(bool idleIsExpected = false) {
    bool hungUp = false;
    composed.reset();
    try {
      composed = composeText(b, draft);
    } catch (const HangUp&) {
      hungUp = true;
    }
    EXPECT_EQ(hungUp, idleIsExpected) << caller();
    if (!idleIsExpected) {
      EXPECT_TRUE(sim.platform.script().pendingSteps().empty()) << caller();
    }
  }

  static int count(const std::string& text, const std::string& what) { return testing::countOf(text, what); }

  // The text as the sysop's load-file command leaves it before it enters the prompt, in session.
  void load(const std::vector<std::string>& lines) { loadText(session, lines); }
  // The LINE EDITOR prompt over the loaded session.
  void editLoaded() { composed = lineEditorMenu(b, session); }
  static std::vector<std::string> numbered(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back("line " + std::to_string(n));
    return lines;
  }

  // The text composed; empty when it was abandoned.
  std::vector<std::string> text() const { return composed.value_or(std::vector<std::string>{}); }
  const std::string& caller() { return sim.line().callerPlainText(); }
  const std::string& callerBytes() const { return sim.callerText(); }
  // What the caller saw from the first time `from` appeared on.
  std::string seenAfter(const std::string& from) {
    std::size_t at = caller().find(from);
    return at == std::string::npos ? std::string() : caller().substr(at);
  }

  SimBoard sim;
  Board& b = sim.board;
  Draft draft;
  EditSession session{draft};
  std::optional<std::vector<std::string>> composed;
};

}  // namespace orva
