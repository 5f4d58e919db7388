#include "platform/linux/charset_translator.h"

#include <array>

#include "platform/linux/cp437.h"
#include "platform/screen_grid.h"

namespace orva {

namespace {

// What each byte of the board's becomes on a UTF-8 terminal, and whether that is the byte itself.
struct Shown {
  std::array<char, 256> byte{};
  std::array<std::string_view, 256> text{};
  std::array<bool, 256> itself{};
  Shown() {
    for (int b = 0; b < 256; ++b) {
      const auto u = static_cast<unsigned char>(b);
      byte[u] = static_cast<char>(b);
      text[u] = isScreenControl(u) ? std::string_view(&byte[u], 1) : cp437ToUtf8(u);
      itself[u] = text[u].size() == 1 && text[u][0] == byte[u];
    }
  }
};

const Shown& shown() {
  static const Shown table;
  return table;
}

}  // namespace

// Runs of bytes that are their own glyphs (most of any text) are appended whole.
void CharsetTranslator::toCaller(std::string_view cp437, std::string& out) {
  const Shown& s = shown();
  for (std::size_t at = 0; at < cp437.size();) {
    std::size_t end = at;
    while (end < cp437.size() && s.itself[static_cast<unsigned char>(cp437[end])]) ++end;
    out.append(cp437.substr(at, end - at));
    if (end == cp437.size()) return;
    out.append(s.text[static_cast<unsigned char>(cp437[end])]);
    at = end + 1;
  }
}

void CharsetTranslator::begin(char32_t bits, int continuations, unsigned char low, unsigned char high) {
  codePoint_ = bits;
  needed_ = continuations;
  low_ = low;
  high_ = high;
}

// The well-formed sequences of Unicode's table 3-7: the second byte's range rules out overlong forms,
// surrogates and code points past U+10FFFF. A malformed sequence is one "?" up to the byte that
// breaks it, which then counts afresh.
void CharsetTranslator::fromCaller(std::string_view utf8, std::string& out) {
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (needed_ > 0) {
      if (b >= low_ && b <= high_) {
        codePoint_ = codePoint_ << 6 | (b & 0x3F);
        low_ = 0x80;
        high_ = 0xBF;
        if (--needed_ == 0) {
          const int byte = cp437FromUnicode(codePoint_);
          out += byte >= 0 ? static_cast<char>(byte) : '?';
        }
        continue;
      }
      needed_ = 0;
      out += '?';
    }
    if (b < 0x80) out += c;
    else if (b >= 0xC2 && b <= 0xDF) begin(b & 0x1F, 1, 0x80, 0xBF);
    else if (b >= 0xE0 && b <= 0xEF) begin(b & 0x0F, 2, b == 0xE0 ? 0xA0 : 0x80, b == 0xED ? 0x9F : 0xBF);
    else if (b >= 0xF0 && b <= 0xF4) begin(b & 0x07, 3, b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF);
    else out += '?';
  }
}

}  // namespace orva
