/*
 * Filters escape sequences byte by byte; the state outlives each call, so ESC [ 3 in one feed and
 * 1 m in the next still leave no text.
 */
#include "platform/sim/plain_text.h"

namespace orva {

void PlainText::feed(std::string_view bytes) {
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    switch (state_) {
      case State::Text:
        if (c == '\x1b') state_ = State::Escape;
        else text_ += c;
        break;
      case State::Escape:
        state_ = c == '[' ? State::Sequence : State::Text;
        break;
      case State::Sequence:
        if (u >= 0x40 && u <= 0x7e) state_ = State::Text;   // the final byte
        break;
    }
  }
}

}  // namespace orva
