#include "platform/linux/key_decoder.h"

#include <vector>

#include "platform/keys.h"
#include "platform/linux/cp437.h"

namespace orva {

namespace {

constexpr char esc = 27;
constexpr std::size_t longestSequence = 16;

// Modifier parameter of xterm sequences: 2 shift, 3 alt, 5 control (others as plain).
enum class Modifier { None, Shift, Alt, Control };

Modifier modifierFrom(int parameter) {
  switch (parameter) {
    case 2: return Modifier::Shift;
    case 3: return Modifier::Alt;
    case 5: return Modifier::Control;
    default: return Modifier::None;
  }
}

// F1..F10 with a modifier, as the PC numbers them.
int functionKey(int n, Modifier modifier) {
  switch (modifier) {
    case Modifier::Shift: return 83 + n;
    case Modifier::Control: return 93 + n;
    case Modifier::Alt: return 103 + n;
    case Modifier::None: break;
  }
  return keys::F1 + n - 1;
}

int letterKey(char final, Modifier modifier) {
  switch (final) {
    case 'A': return keys::Up;
    case 'B': return keys::Down;
    case 'C': return keys::Right;
    case 'D': return keys::Left;
    case 'H': return keys::Home;
    case 'F': return keys::End;
    case 'P': return functionKey(1, modifier);
    case 'Q': return functionKey(2, modifier);
    case 'R': return functionKey(3, modifier);
    case 'S': return functionKey(4, modifier);
    case 'Z': return 15;  // Shift-Tab
    default: return 0;
  }
}

int tildeKey(int number, Modifier modifier) {
  switch (number) {
    case 1: case 7: return keys::Home;
    case 2: return keys::Ins;
    case 3: return keys::Del;
    case 4: case 8: return keys::End;
    case 5: return keys::PgUp;
    case 6: return keys::PgDn;
    case 11: case 12: case 13: case 14: case 15: return functionKey(number - 10, modifier);
    case 17: case 18: case 19: case 20: case 21: return functionKey(number - 11, modifier);
    case 23: return 133;  // F11 and F12 came later to the PC and number apart
    case 24: return 134;
    default: return 0;
  }
}

}  // namespace

KeyDecoder::Match KeyDecoder::matchCsi(std::string_view bytes) {
  // bytes starts with ESC [
  if (bytes.size() < 3) return {Outcome::Incomplete};
  if (bytes[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A .. E
    if (bytes.size() < 4) return {Outcome::Incomplete};
    if (bytes[3] >= 'A' && bytes[3] <= 'E') return {Outcome::Key, 4, functionKey(bytes[3] - 'A' + 1, Modifier::None)};
    return {Outcome::Dropped, 4};
  }
  std::vector<int> params{-1};
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= '0' && c <= '9') {
      params.back() = (params.back() < 0 ? 0 : params.back() * 10) + (c - '0');
      if (params.back() > 9999) params.back() = 9999;
    } else if (c == ';') {
      params.push_back(-1);
    } else if (c >= 0x40 && c <= 0x7E) {
      Modifier modifier = modifierFrom(params.size() > 1 ? params[1] : 0);
      int code = c == '~' ? tildeKey(params[0], modifier) : letterKey(static_cast<char>(c), modifier);
      return {code ? Outcome::Key : Outcome::Dropped, i + 1, code};
    } else if (c < 0x20 || c > 0x3F) {
      return {Outcome::Dropped, i};  // not a sequence after all: the stray byte is a key of its own
    }
    if (i + 1 >= longestSequence) return {Outcome::Dropped, i + 1};
  }
  return {Outcome::Incomplete};
}

KeyDecoder::Match KeyDecoder::match(std::string_view bytes) {
  // bytes starts with ESC
  if (bytes.size() < 2) return {Outcome::Incomplete};
  switch (bytes[1]) {
    case '[': return matchCsi(bytes);
    case 'O': {
      if (bytes.size() < 3) return {Outcome::Incomplete};
      int code = letterKey(bytes[2], Modifier::None);
      return {code ? Outcome::Key : Outcome::Dropped, 3, code};
    }
    case esc: {
      // ESC before a whole sequence is how many terminals send Alt with a key.
      Match inner = match(bytes.substr(1));
      if (inner.outcome == Outcome::Incomplete) return inner;
      if (inner.outcome == Outcome::Key) {
        int code = inner.scanCode;
        if (code >= keys::F1 && code <= keys::F10) code = functionKey(code - keys::F1 + 1, Modifier::Alt);
        return {Outcome::Key, inner.length + 1, code};
      }
      return {Outcome::NotASequence};
    }
    default: return {Outcome::NotASequence};
  }
}

void KeyDecoder::feed(std::string_view bytes) {
  pending_.append(bytes);
  decode();
}

bool KeyDecoder::decodeCharacter() {
  auto lead = static_cast<unsigned char>(pending_[0]);
  std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 1;
  std::size_t have = 1;
  while (have < length && have < pending_.size() && (static_cast<unsigned char>(pending_[have]) & 0xC0) == 0x80) ++have;
  if (have < length && have == pending_.size()) return false;  // the rest may still come
  if (have < length) length = 1;                                // not UTF-8 after all: the byte as typed
  if (length == 1) {
    keys_.push_back(lead);
  } else {
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(pending_[i]) & 0x3F);
    if (int byte = cp437FromUnicode(code); byte >= 0) keys_.push_back(byte);
  }
  pending_.erase(0, length);
  return true;
}

void KeyDecoder::decode() {
  while (!pending_.empty()) {
    if (static_cast<unsigned char>(pending_[0]) >= 0x80) {
      if (!decodeCharacter()) return;
      continue;
    }
    if (pending_[0] != esc) {
      keys_.push_back(static_cast<unsigned char>(pending_[0]));
      pending_.erase(0, 1);
      continue;
    }
    Match m = match(pending_);
    switch (m.outcome) {
      case Outcome::Incomplete: return;
      case Outcome::Key:
        pushScanCode(m.scanCode);
        pending_.erase(0, m.length);
        break;
      case Outcome::Dropped: pending_.erase(0, m.length); break;
      case Outcome::NotASequence:
        keys_.push_back(esc);
        pending_.erase(0, 1);
        break;
    }
  }
}

void KeyDecoder::flushPending() {
  if (pending_.empty()) return;
  // Nothing more came: the first byte (an ESC, or the start of a character cut short) is a key as
  // typed; what follows it is decoded afresh.
  keys_.push_back(static_cast<unsigned char>(pending_[0]));
  pending_.erase(0, 1);
  decode();
  if (!pending_.empty()) flushPending();
}

int KeyDecoder::nextKey() {
  if (keys_.empty()) return -1;
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::pushScanCode(int scanCode) {
  keys_.push_back(keys::extendedPrefix);
  keys_.push_back(scanCode);
}

}  // namespace orva
