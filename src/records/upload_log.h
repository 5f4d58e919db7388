#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "records/catalogue.h"

namespace orva {

inline constexpr const char* uploadLogFile = "UL.LOG";

// UL.LOG, the recent uploads, newest first: section letter, blank, file name in 13 columns, size
// right-aligned in 7, blank, description in 42, date right-aligned in 9.
std::string uploadLogLine(char sectionLetter, const TransferRecord& record);
// The file's bytes with the new line first, then of the old lines (at most 81 are read) those before
// the first empty one that are longer than 30 characters.
std::string formatUploadLog(const std::string& newLine, const std::vector<std::string>& oldLines);
// The lines of the file's bytes, CR LF or LF ended, the ends dropped.
std::vector<std::string> parseUploadLog(std::string_view bytes);

}  // namespace orva
