/*
 * Reads a file in parts of 64 KiB and cuts lines out of a buffer: next calls readMore until a line
 * end turns up or the text has ended.
 */
#include "platform/text_line_reader.h"

#include <utility>

namespace orva {

namespace {
constexpr std::size_t partSize = 65536;
}  // namespace

TextLineReader::TextLineReader(const Files& files, std::string dosPath) : files_(files), dosPath_(std::move(dosPath)) {
  readMore();
}

void TextLineReader::readMore() {
  buffer_.erase(0, start_);
  start_ = 0;
  std::string part = files_.readAt(dosPath_, offset_, partSize);
  offset_ += static_cast<std::int64_t>(part.size());
  if (part.size() < partSize) ended_ = true;
  if (auto eof = part.find('\x1a'); eof != std::string::npos) {
    part.resize(eof);
    ended_ = true;
  }
  buffer_ += part;
}

bool TextLineReader::next(std::string_view& line) {
  std::size_t end;
  for (std::size_t from = start_; (end = buffer_.find('\n', from)) == std::string::npos && !ended_;) {
    // With start_ at 100 and 300 bytes held, readMore drops 100, so the search resumes at 200, the
    // first new byte.
    from = buffer_.size() - start_;   // what is already searched stays searched once the buffer moves up
    readMore();
  }
  // A last line without a line end is still returned; an empty rest is not.
  if (start_ >= buffer_.size()) return false;
  const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
  line = std::string_view(buffer_).substr(start_, stop - start_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  start_ = end == std::string::npos ? buffer_.size() : end + 1;
  return true;
}

}  // namespace orva
