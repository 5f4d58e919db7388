#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace orva {

// A text file a line at a time, CR LF or LF ended (the line ends dropped), ending at its first
// Ctrl-Z as the DOS line reader takes it. Only a part of the file is held at once, however long it is.
class TextLineReader {
 public:
  TextLineReader(const Files& files, std::string dosPath);   // reads the first part: 53 when missing
  // The next line, good until the next call; false after the last.
  bool next(std::string_view& line);

 private:
  void readMore();

  const Files& files_;
  std::string dosPath_;
  std::string buffer_;
  std::size_t start_ = 0;     // where the next line begins in buffer_
  std::int64_t offset_ = 0;   // in the file, of the first byte not yet read
  bool ended_ = false;        // buffer_ holds the rest of the text
};

}  // namespace orva
