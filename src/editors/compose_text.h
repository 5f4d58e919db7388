#pragma once
#include <optional>
#include <string>
#include <vector>

namespace orva {
struct Board;

// The most lines a text holds: the line editor's limit at its highest.
inline constexpr int longestText = 250;

// What a composer tells the editors about the text it asks for.
struct Draft {
  std::string addressee = {};      // shown by the screen editor (the sysop's file writer: the file name)
  std::string subject = {};
  std::string replyContext = {};   // the file "O" shows; empty for none
  bool replyByMail = false;        // the reply goes out as a letter: "O" prints an empty line first
};

// The one entry for composing a text: the screen editor, or line entry and the LINE EDITOR prompt.
// The text's lines, none of them empty; nothing when the text was abandoned.
std::optional<std::vector<std::string>> composeText(Board& b, const Draft& draft);

// The LINE EDITOR prompt over a text there already (the sysop's load-file command): its first 250
// lines, none of them empty. What comes back is as composeText's.
std::optional<std::vector<std::string>> editText(Board& b, const Draft& draft, const std::vector<std::string>& lines);

}  // namespace orva
