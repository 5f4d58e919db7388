#pragma once
#include <cstdint>
#include <string_view>

namespace orva {

// The board reads numbers out of texts by two rules, kept apart because the files depend on them.

// Numbers in texts (the configuration, the status log, user record lines read as counts): leading
// blanks and tabs skipped, then an optional sign, digits and one decimal point; whatever follows is
// ignored; 0 when there are no digits. " 2" and "2 rings" are 2, "COM2" is 0.
double numericValue(std::string_view text);

// The same, rounded to a whole number and held inside the int range.
int wholeValue(std::string_view text);

// A 16-bit integer field of a record file, as the old file reader took it: leading blanks (not tabs)
// skipped, an optional sign, digits only (a "." ends the number: "3.7" is 3); no digits give 0, and
// the value is held inside -32768..32767.
std::int16_t integerFieldValue(std::string_view text);

}  // namespace orva
