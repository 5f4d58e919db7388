#pragma once
#include <string>

#include "sysop/field_question.h"

namespace orva {
struct Board;

// Field 1..17 asked with its label (red while adding, yellow while editing) until the answer is long
// enough; line 8's answer comes back hashed. While editing, "?" at lines 9 and 10 lists the choices
// and asks again.
FieldReply askUserField(Board& b, int field, const std::string& pretyped, FieldMode mode);

}  // namespace orva
