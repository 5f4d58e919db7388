#pragma once
#include <string>
#include <string_view>

namespace orva {

// A byte stream with its ANSI escape sequences taken out, kept up to date as bytes arrive, so that
// scripted steps can wait for a prompt whatever colours it was printed in.
class PlainText {
 public:
  void feed(std::string_view bytes);
  const std::string& text() const { return text_; }

 private:
  enum class State { Text, Escape, Sequence } state_ = State::Text;
  std::string text_;
};

}  // namespace orva
