#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/screen_grid.h"

namespace orva {

// A caller who says yes to the screen editor and writes to Ada Lovelace. Keys typed right after the
// Yes go to the editor; the menu is answered once it shows.
class ScreenEditorTest : public EditorTest {
 protected:
  static constexpr const char* menu = "A)bort, C)ontinue, H)elp, S)ave : ";

  ScreenEditorTest() {
    draft.addressee = "Ada Lovelace";
    draft.subject = "Analytical engines";
  }

  // The screen editor taken, and the keys typed at once after the answer.
  void accept(const std::string& keys) { when(screenEditorQuestion, "Y" + keys); }
  // At the menu: both screens are kept as they stand, then the key is typed.
  void atMenu(const std::string& key) {
    sim.platform.script().whenSeen(SimSide::caller, menu, [this, key] {
      localAtMenu = sim.console().screen();
      localRows = rows(localAtMenu);
      callerRows = rows(callerScreen());
      sim.line().callerTypes(key);
    });
  }
  // Text typed, then ESC alone and S at the menu.
  void writeAndSave(const std::string& keys) {
    accept(keys + "\x1b");
    atMenu("S");
  }

  // The caller's terminal as an ANSI terminal of 80 x 25 shows what the caller received.
  ScreenGrid callerScreen() const {
    ScreenGrid screen;
    screen.feed(callerBytes());
    return screen;
  }
  static std::vector<std::string> rows(const ScreenGrid& screen) {
    std::vector<std::string> result;
    for (int row = 1; row <= ScreenGrid::rows; ++row) result.push_back(screen.rowText(row));
    return result;
  }
  // Columns 5 to 77 of row r (1-based) of a kept screen, trailing blanks removed.
  static std::string textOf(const std::vector<std::string>& screen, int row) {
    std::string text = screen[static_cast<std::size_t>(row - 1)].substr(4, 73);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  int callerBells() const { return count(callerBytes(), "\a"); }

  ScreenGrid localAtMenu;
  std::vector<std::string> localRows, callerRows;
};

}  // namespace orva
