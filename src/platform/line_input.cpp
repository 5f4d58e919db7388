#include "platform/line_input.h"

#include <algorithm>

namespace orva {

int LineInput::take() {
  if (empty()) return -1;
  const int byte = static_cast<unsigned char>(bytes_[read_++]);
  if (beforeWrite_ > 0) --beforeWrite_;
  compact();
  return byte;
}

std::string LineInput::takeAll() {
  std::string all = bytes_.substr(read_);
  clear();
  return all;
}

void LineInput::clear() {
  bytes_.clear();
  read_ = beforeWrite_ = 0;
}

void LineInput::dropBeforeWrite() {
  read_ += std::min(beforeWrite_, size());
  beforeWrite_ = 0;
  compact();
}

// Once everything is read the buffer starts over, so that it does not grow for the whole call.
void LineInput::compact() {
  if (read_ == bytes_.size()) clear();
}

}  // namespace orva
