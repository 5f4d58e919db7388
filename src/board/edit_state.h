#pragma once
#include <array>
#include <string>
#include <vector>

namespace orva {

// The numbered lines both editors and every composer share. The text is lines 1, 2, ... up to the
// first empty one; slot 0 exists and stays empty.
struct EditBuffer {
  static constexpr int maxLines = 250;
  std::array<std::string, maxLines + 1> lines;

  // Lines 1, 2, ... up to, not including, the first empty line.
  std::vector<std::string> text() const;
  void clear();
};

// What a composer hands to composeText and gets back.
struct EditState {
  EditBuffer buffer;
  int editLineLimit = 60;      // 250 once a local session, privilege "6" or the sysop's file commands raise it
  int nextLineIndex = 0;
  std::string addressee;       // shown by the screen editor
  std::string subject;
  std::string replyContext;    // the file "O" shows; empty for none
  bool replyByMail = false;    // the reply goes out as a letter: "O" prints an empty line first
};

}  // namespace orva
