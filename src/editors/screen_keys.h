#pragma once

namespace orva {
struct Board;

// What a key means to the screen editor, whichever side typed it and however it was spelled: a
// control key, a local extended key or a caller's ANSI cursor sequence.
enum class EditorAction {
  none,        // nothing typed, or a key the editor does not use
  top, bottom, pageUp, up, pageDown, down, left, right, home, end,
  backspace, enter, tab, insert, del, clearLine,
  menu,        // ESC alone
  character,   // a printable character
};

struct EditorKey {
  EditorAction action = EditorAction::none;
  unsigned char ch = 0;   // the character typed, for EditorAction::character
};

// One turn of the key loop: one key from the local keyboard or the caller, or none. A caller's ESC
// is a cursor key when its sequence follows within a tenth of a second, byte by byte; else the ESC
// alone opens the menu.
EditorKey takeEditorKey(Board& b);
// Waits for the next key, watching the line as every input does (clock, carrier, idle time-out).
EditorKey waitForEditorKey(Board& b);

}  // namespace orva
