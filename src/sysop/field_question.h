#pragma once
#include <functional>
#include <string>

#include "terminal/input.h"
#include "terminal/output.h"

namespace orva {
struct Board;
struct FieldDef;

// Which of an editor's commands asks: the labels' colours tell the two apart.
enum class FieldMode { adding, editing };

// How a question of an editor's add or edit ended.
struct FieldReply {
  enum class Kind { answered, erased, stopped } kind;   // stopped: Ctrl-C
  std::string text;
};

// One field of a record editor: its label in a colour, then a line pre-typed with the value that
// ENTER keeps and typing replaces, asked until the answer is long enough. An empty answer (the
// pre-typed value erased) and Ctrl-C end the question without an answer.
struct FieldQuestion {
  const FieldDef& def;
  Colour labelColour;
  std::string pretyped;
  LineOptions options;
  bool normalised = false;   // the answer trimmed, runs of blanks collapsed, before it is judged
  // True when the answer asked for the field's choices and they were listed: the field is asked again.
  std::function<bool(const std::string& answer)> listedChoices = {};
};
FieldReply askField(Board& b, const FieldQuestion& question);

}  // namespace orva
