#include "editors/screen_editor.h"

#include <string>

#include "board/board.h"
#include "editors/edit_session.h"
#include "editors/screen_keys.h"
#include "editors/screen_page.h"
#include "editors/screen_row_edits.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {

namespace {

constexpr int wrapColumn = 76;
constexpr int lastPage = screenPage::pages - 1;

// The local cursor shows while the page is edited, and goes whichever way the editor is left.
class VisibleCursor {
 public:
  explicit VisibleCursor(Board& b) : b_(b) { b_.console().showCursor(true); }
  ~VisibleCursor() { hide(); }
  VisibleCursor(const VisibleCursor&) = delete;
  VisibleCursor& operator=(const VisibleCursor&) = delete;
  void hide() { b_.console().showCursor(false); }

 private:
  Board& b_;
};

enum class Leave { no, abort, save };

class ScreenEditor {
 public:
  ScreenEditor(Board& b, EditSession& s) : b_(b), s_(s), cursor_(b) {}

  std::optional<std::vector<std::string>> run() {
    showPage(b_, s_, page_);
    paint(b_, Colour::brightWhite);
    updateElapsed(b_);
    b_.in.lastKeySeconds = b_.time.elapsedSeconds;
    for (;;) {
      const EditorKey key = waitForEditorKey(b_);
      if (key.action != EditorAction::menu) {
        edit(key);
        continue;
      }
      switch (escMenu()) {
        case Leave::no: break;
        case Leave::abort: return std::nullopt;
        case Leave::save: return save();
      }
    }
  }

 private:
  int row() { return cursorRow(b_); }
  int column() { return cursorColumn(b_); }

  void edit(const EditorKey& key) {
    switch (key.action) {
      case EditorAction::top: moveCursor(b_, screenPage::firstRow, screenPage::firstColumn); break;
      case EditorAction::bottom: moveCursor(b_, screenPage::lastRow, screenPage::firstColumn); break;
      case EditorAction::pageUp:
        moveCursor(b_, screenPage::firstRow, screenPage::firstColumn);
        up();
        break;
      case EditorAction::up: up(); break;
      case EditorAction::pageDown:
        moveCursor(b_, screenPage::lastRow, screenPage::firstColumn);
        down();
        break;
      case EditorAction::down: down(); break;
      case EditorAction::left:
        if (column() > screenPage::firstColumn) printText(b_, std::string(csi) + "1D");
        break;
      case EditorAction::right:
        if (column() < screenPage::lastCursorColumn) printText(b_, std::string(csi) + "1C");
        break;
      case EditorAction::home: moveCursor(b_, row(), screenPage::firstColumn); break;
      case EditorAction::end: cursorToRowEnd(b_); break;
      case EditorAction::backspace: backspace(b_); break;
      case EditorAction::enter: enter(""); break;
      case EditorAction::tab: tabToStop(b_); break;
      case EditorAction::insert: insertBlank(b_); break;
      case EditorAction::del: deleteCharacter(b_); break;
      case EditorAction::clearLine: clearRow(b_); break;
      case EditorAction::character: type(key.ch); break;
      case EditorAction::menu:
      case EditorAction::none: break;
    }
  }

  void up() {
    if (row() == screenPage::firstRow) previousPage();
    else printText(b_, std::string(csi) + "1A");
  }

  void down() {
    if (row() == screenPage::lastRow) nextPage();
    else printText(b_, std::string(csi) + "1B");
  }

  // Overstrike; from the wrap column on, the word being typed moves on to the next row. Columns 77
  // and 78 wrap too: a character typed there would otherwise end the row or stand outside the text.
  void type(unsigned char ch) {
    if (column() < wrapColumn) {
      printText(b_, std::string(1, static_cast<char>(ch)));
      return;
    }
    if (page_ == lastPage && row() == screenPage::lastRow) {
      beep(b_);
      return;
    }
    printText(b_, std::string(1, static_cast<char>(ch)));
    enter(cutWordBeforeCursor(b_));
  }

  // The carried word overwrites what stands at the start of the next row.
  void enter(const std::string& carriedWord) {
    if (row() == screenPage::lastRow) nextPage();
    else moveCursor(b_, row() + 1, screenPage::firstColumn);
    if (!carriedWord.empty()) printText(b_, carriedWord);
  }

  void nextPage() {
    storePage(b_, s_.buffer, page_);
    if (page_ == lastPage) {
      beep(b_);
      return;
    }
    showPage(b_, s_, ++page_);
    paint(b_, Colour::brightWhite);
  }

  void previousPage() {
    storePage(b_, s_.buffer, page_);
    if (page_ == 0) {
      beep(b_);
      return;
    }
    showPage(b_, s_, --page_);
    paint(b_, Colour::brightWhite);
    moveCursor(b_, screenPage::lastRow, screenPage::firstColumn);
  }

  void eraseMenu(int row, int column) {
    moveCursor(b_, screenPage::menuRow, 1);
    printText(b_, std::string(50, ' '));
    moveCursor(b_, row, column);
    paint(b_, Colour::brightWhite);
  }

  // A key of the menu: a character, upper-cased; a cursor key or ESC gives 0. A caller lost here
  // ends the call as while editing, and nothing is stored: the page on the screen has not been
  // taken in, so a text stored now would be cut without a word.
  char escMenuKey() {
    const EditorKey key = waitForEditorKey(b_);
    if (key.action != EditorAction::character) return 0;
    return key.ch >= 'a' && key.ch <= 'z' ? static_cast<char>(key.ch - 'a' + 'A') : static_cast<char>(key.ch);
  }

  Leave escMenu() {
    const int row = this->row(), column = this->column();
    for (;;) {
      moveCursor(b_, screenPage::menuRow, 1);
      paint(b_, Colour::brightGreen);
      printText(b_, "A)bort, C)ontinue, H)elp, S)ave : ");
      paint(b_, Colour::brightYellow);
      flushInput(b_);
      switch (escMenuKey()) {
        case 'A':
          printText(b_, "A");
          cursor_.hide();
          printLine(b_, lineEnd + b_.out.abortedText);
          return Leave::abort;
        case 'C':
          printText(b_, "C");
          eraseMenu(row, column);
          return Leave::no;
        case 'H':
          printText(b_, "H");
          storePage(b_, s_.buffer, page_);
          showEditorHelp(b_);
          showPage(b_, s_, page_);
          eraseMenu(row, column);
          return Leave::no;
        case 'S':
          printText(b_, "S");
          cursor_.hide();
          return Leave::save;
        default:
          beep(b_);
      }
    }
  }

  // Empty lines inside the text become one blank: the text is the lines up to the first empty one.
  std::optional<std::vector<std::string>> save() {
    storePage(b_, s_.buffer, page_);
    EditBuffer& buffer = s_.buffer;
    int count = screenPage::maxLines;
    while (count > 0 && buffer.lines[static_cast<std::size_t>(count)].empty()) --count;
    if (count == 0) {
      beep(b_);
      return std::nullopt;
    }
    for (int n = 1; n <= count; ++n) {
      std::string& line = buffer.lines[static_cast<std::size_t>(n)];
      if (line.empty()) line.push_back(' ');
    }
    printLine(b_, "");
    return buffer.text();
  }

  Board& b_;
  EditSession& s_;
  VisibleCursor cursor_;
  int page_ = 0;
};

}  // namespace

std::optional<std::vector<std::string>> screenEditor(Board& b, EditSession& s) { return ScreenEditor(b, s).run(); }

}  // namespace orva
