#pragma once
#include <string>

namespace orva {
struct Board;

// "A" for base 1 ... "Z" for base 26.
char baseLetter(int base);
// The base lettered so (either case), or 0 for any other key.
int baseOfLetter(const std::string& key);
// A base named "NA" does not exist.
bool baseExists(const Board& b, int base);
// The base exists and its letter is in the caller's access.
bool mayUseBase(const Board& b, int base);
// The next base the caller may use after `from` upwards (direction 1) or downwards (direction -1); 0 for none.
int nextUsableBase(const Board& b, int from, int direction);

// The bases `listed` admits, in letter order, two to a row: "[A] General Discussion".
void listBases(Board& b, bool (*listed)(const Board&, int));

}  // namespace orva
