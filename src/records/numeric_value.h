#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

// The board reads numbers out of texts by two rules, kept apart because the files depend on them.

// Numbers in texts (the configuration, the status log, user record lines read as counts): leading
// blanks and tabs skipped, then an optional sign, digits and one decimal point; whatever follows is
// ignored; 0 when there are no digits. " 2" and "2 rings" are 2, "COM2" is 0.
double numericValue(std::string_view text);

// The same, rounded to a whole number and held inside the int range.
int wholeValue(std::string_view text);

// The whole value held inside the 16-bit range the old board's integers had: for counts and limits
// whose arithmetic a larger value would overflow.
int sixteenBitValue(std::string_view text);

// A count plus an amount, held inside the int range. The counts come from files a damaged disk or an
// editor can fill with anything: one at the top of the range stays there instead of overflowing.
int cappedSum(long long count, long long amount);
// The same for a count kept as text (a user record's line, a file's downloads): its whole value plus the
// amount, as text again.
std::string countPlus(std::string_view count, long long amount);

// A 16-bit integer field of a record file, as the old file reader took it: leading blanks (not tabs)
// skipped, an optional sign, digits only (a "." ends the number: "3.7" is 3); no digits give 0, and
// the value is held inside -32768..32767.
std::int16_t integerFieldValue(std::string_view text);

}  // namespace orva
