#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editors/compose_text.h"

namespace orva {
struct Board;

// The numbered lines both editors work on. The text is lines 1, 2, ... up to, not including, the
// first empty one; slot 0 exists and stays empty.
struct EditBuffer {
  static constexpr int maxLines = longestText;
  std::array<std::string, maxLines + 1> lines;

  std::vector<std::string> text() const;
};

// One run of the editors over a text: the draft it was asked for, its lines and where entry stands.
struct EditSession {
  const Draft& draft;
  EditBuffer buffer = {};
  int nextLineIndex = 0;   // where the next entered line goes; the limit + 1 once entry is full
};

// A text there already into the session, its first 250 lines, entry to go on after them.
void loadText(EditSession& session, const std::vector<std::string>& lines);

// composeText over a session its caller keeps.
std::optional<std::vector<std::string>> composeText(Board& b, EditSession& session);

// The LINE EDITOR prompt loop with its continuation into line entry: the text when it is saved,
// nothing when it is abandoned.
std::optional<std::vector<std::string>> lineEditorMenu(Board& b, EditSession& session);

}  // namespace orva
