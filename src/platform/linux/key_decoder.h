#pragma once
#include <deque>
#include <string>
#include <string_view>

namespace orva {

// Turns what an xterm-like terminal sends into PC keys: plain bytes pass through, function and cursor
// key sequences become 0 + scan code, UTF-8 characters become the code page 437 byte that shows them
// (dropped when there is none). An ESC that might start a sequence, or the first bytes of a character,
// are held back until the rest arrives or the caller decides nothing more is coming (flushPending):
// then an ESC is the ESC key itself and a broken character its bytes.
class KeyDecoder {
 public:
  void feed(std::string_view bytes);
  void flushPending();                     // the held-back bytes are keys as typed
  bool hasPending() const { return !pending_.empty(); }
  bool hasKey() const { return !keys_.empty(); }
  int nextKey();                           // -1 when none

 private:
  enum class Outcome { Incomplete, Key, Dropped, NotASequence };
  struct Match {
    Outcome outcome;
    std::size_t length = 0;
    int scanCode = 0;
  };
  static Match match(std::string_view bytes);
  static Match matchCsi(std::string_view bytes);
  void decode();
  bool decodeCharacter();   // false when the character is not complete yet
  void pushScanCode(int scanCode);

  std::string pending_;
  std::deque<int> keys_;
};

}  // namespace orva
