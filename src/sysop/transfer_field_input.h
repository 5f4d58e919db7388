#pragma once
#include <string>

#include "sysop/field_question.h"

namespace orva {
struct Board;

// Catalogue field 1..6 asked with its label (green while adding, yellow while editing) until the
// answer is long enough; the description after a ruler of its length. The file name in the 8.3
// input mode, the first letter of each word raised in fields 1 to 5, an addition's answers trimmed
// with their runs of blanks collapsed.
FieldReply askTransferField(Board& b, int field, const std::string& pretyped, FieldMode mode);

}  // namespace orva
