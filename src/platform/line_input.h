#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace orva {

// What a line has received and the board has not read yet, in order of arrival, with the point up
// to which it had arrived when the board last wrote to the line: what came before that is type-ahead,
// what came after may be the answer to what was just sent.
class LineInput {
 public:
  void add(std::string_view bytes) { bytes_.append(bytes); }
  int take();                       // the oldest byte; -1 when there is none
  std::size_t size() const { return bytes_.size() - read_; }
  bool empty() const { return size() == 0; }
  std::string takeAll();
  void clear();
  void markWrite() { beforeWrite_ = size(); }   // the board writes now
  void dropBeforeWrite();                       // what arrived before the last write goes

 private:
  void compact();

  std::string bytes_;
  std::size_t read_ = 0;          // bytes_ before this have been taken
  std::size_t beforeWrite_ = 0;   // of the unread bytes, those that arrived before the last write
};

}  // namespace orva
