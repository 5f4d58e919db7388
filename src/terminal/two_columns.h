#pragma once
#include <string_view>
#include "terminal/output.h"

namespace orva {
struct Board;

// Lists of "[key] name" two to a row: the second entry of a row starts 30 columns after the first
// entry's name begins (at least one blank after a long name).
class TwoColumns {
 public:
  explicit TwoColumns(Board& b) : b_(b) {}
  void add(Colour c, char key, std::string_view name);
  bool rowOpen() const { return open_; }
  // Ends a row left open by its first entry.
  void closeRow();

 private:
  Board& b_;
  bool open_ = false;
  int indent_ = 0;
};

}  // namespace orva
