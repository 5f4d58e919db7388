#pragma once
#include <string>

namespace orva {
struct Board;

// How a question of the add or edit ended.
struct FieldReply {
  enum class Kind { answered, erased, stopped } kind;   // stopped: Ctrl-C
  std::string text;   // the answer; line 8 already hashed
};

// Field 1..17 asked with its label in the given colour until the answer is long enough. Pre-typed
// text is kept by ENTER and replaced by typing. While editing, "?" at lines 9 and 10 lists the
// choices and asks again.
enum class FieldMode { adding, editing };
FieldReply askUserField(Board& b, int field, const std::string& pretyped, FieldMode mode);

}  // namespace orva
