#pragma once
#include "terminal/input.h"

namespace orva {

// The name typed at the text menu and the door menu: at most 8 characters, upper case, no blank,
// no ".", no path or shell character, and "?" anywhere answers "?" at once. fileMenuMode is left on;
// the door menu clears it itself. The line is not finished when a sysop key cut the input short (F1
// has run the chat meanwhile): the menu then prompts again.
TypedLine inputMenuName(Board& b);

// Clears fileMenuMode when a menu of names is left, also when a sysop key (F3) abandons it, so that
// the menus after it name a missing file again.
class FileMenuScope {
 public:
  explicit FileMenuScope(Board& b) : b_(b) {}
  ~FileMenuScope();
  FileMenuScope(const FileMenuScope&) = delete;
  FileMenuScope& operator=(const FileMenuScope&) = delete;

 private:
  Board& b_;
};

}  // namespace orva
