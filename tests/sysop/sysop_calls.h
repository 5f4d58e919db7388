#pragma once
// The sysop at the keyboard: ENTER at the waiting screen opens the sysop menu on a copy of the starter
// board; the test adds its own steps from "SYSOP MENU: " on and ends them with sysopLeaves.
#include <string>

#include "menus/menu_calls.h"

namespace orva::testing {

inline const std::string sysopPrompt = "SYSOP MENU: ";

inline void sysopAtKeyboard(SimCall& call) {
  startLocal(call);
  call.when("Waiting for User").type("\r");
}

inline void sysopLeaves(SimCall& call) { call.when(sysopPrompt).type("G"); }

// What the local screen showed after the first sysop menu key `key`, up to the next prompt; the
// status line's redraws left out.
inline std::string commandOutput(const SimCall& call, char key) {
  const std::string shown = withoutStatusLine(call);
  const std::string typed = sysopPrompt + "\xDB\b" + key + " \b";
  const std::size_t at = shown.find(typed);
  if (at == std::string::npos) return {};
  const std::size_t from = at + typed.size();
  return shown.substr(from, shown.find(sysopPrompt, from) - from);
}

// Runs the call and fails with the screen's end when a step never came.
inline void runAll(SimCall& call) {
  call.run();
  ASSERT_TRUE(call.pendingSteps().empty()) << call.pendingSteps().front() << tail(call);
}

}  // namespace orva::testing
