#pragma once
#include <string>
#include <string_view>

namespace orva {
struct Board;

// Only a drive, directory and file pattern: letters, digits and \ : . * ? - _.
bool acceptedFilespec(std::string_view filespec);

// "D": a filespec (the remembered file name offered, "*.*" the first time) listed by DIR, or by the
// sysop's DR with colour on; the filespec is remembered. A filespec with any other character runs
// nothing.
void directoryListing(Board& b);
// The same with this filespec offered.
void listDirectory(Board& b, const std::string& offered);

}  // namespace orva
