#include "editors/screen_keys.h"

#include <string>

#include "board/board.h"
#include "platform/keys.h"
#include "terminal/call_clock.h"
#include "terminal/input.h"
#include "terminal/key_poll.h"

namespace orva {

namespace {

constexpr int escape = 27;
// A telnet line may cut a sequence between two reads; a byte still missing after this long means
// the caller pressed ESC alone.
constexpr double sequenceGapSeconds = 0.1;
constexpr int gapSteps = 10;
// Parameters longer than this belong to no key; the rest of such a sequence is dropped as typed.
constexpr std::size_t longestParameters = 8;

EditorKey action(EditorAction a) { return EditorKey{a, 0}; }

EditorKey fromScanCode(int scan) {
  switch (scan) {
    case keys::Home: return action(EditorAction::home);
    case keys::Up: return action(EditorAction::up);
    case keys::PgUp: return action(EditorAction::pageUp);
    case keys::Left: return action(EditorAction::left);
    case keys::Right: return action(EditorAction::right);
    case keys::End: return action(EditorAction::end);
    case keys::Down: return action(EditorAction::down);
    case keys::PgDn: return action(EditorAction::pageDown);
    case keys::Ins: return action(EditorAction::insert);
    case keys::Del: return action(EditorAction::del);
    default: return {};
  }
}

EditorKey fromCode(int code) {
  switch (code) {
    case 0: return action(EditorAction::insert);
    case 2: return action(EditorAction::bottom);
    case 4: return action(EditorAction::down);
    case 5: return action(EditorAction::end);
    case 8: return action(EditorAction::backspace);
    case 9: return action(EditorAction::tab);
    case 12: return action(EditorAction::left);
    case 13: return action(EditorAction::enter);
    case 14: return action(EditorAction::pageDown);
    case 16: return action(EditorAction::pageUp);
    case 18: return action(EditorAction::right);
    case 19: return action(EditorAction::home);
    case 20: return action(EditorAction::top);
    case 21: return action(EditorAction::up);
    case 25: return action(EditorAction::clearLine);
    case escape: return action(EditorAction::menu);
    case 127: return action(EditorAction::del);
    default:
      if (code > 31) return EditorKey{EditorAction::character, static_cast<unsigned char>(code)};
      return {};
  }
}

// The next byte of a sequence, or -1 when none comes in time.
int sequenceByte(Board& b) {
  for (int step = 0; b.line().available() == 0; ++step) {
    if (step == gapSteps) return -1;
    b.clock().sleep(sequenceGapSeconds / gapSteps);
  }
  return b.line().readByte();
}

// The final letter of ESC [ (with optional parameters) or ESC O, and "~" for the keypad's numbered keys.
EditorKey fromSequence(char final, const std::string& parameters) {
  switch (final) {
    case 'A': return action(EditorAction::up);
    case 'B': return action(EditorAction::down);
    case 'C': return action(EditorAction::right);
    case 'D': return action(EditorAction::left);
    case 'H': return action(EditorAction::home);
    case 'K':
    case 'F': return action(EditorAction::end);
    case '~':
      if (parameters == "1" || parameters == "7") return action(EditorAction::home);
      if (parameters == "2") return action(EditorAction::insert);
      if (parameters == "3") return action(EditorAction::del);
      if (parameters == "4" || parameters == "8") return action(EditorAction::end);
      if (parameters == "5") return action(EditorAction::pageUp);
      if (parameters == "6") return action(EditorAction::pageDown);
      return {};
    default: return {};
  }
}

// After a caller's ESC. A sequence the editor does not know is read to its end and dropped, so that
// none of its bytes is taken as typed text.
EditorKey readSequence(Board& b) {
  const int introducer = sequenceByte(b);
  if (introducer < 0) return action(EditorAction::menu);
  if (introducer == 'O') {
    const int final = sequenceByte(b);
    return final < 0 ? EditorKey{} : fromSequence(static_cast<char>(final), "");
  }
  if (introducer != '[') return {};
  std::string parameters;
  for (;;) {
    const int c = sequenceByte(b);
    if (c < 0) return {};
    if (c >= 0x40 && c <= 0x7E) return fromSequence(static_cast<char>(c), parameters);
    if (c < 0x20 || c > 0x3F || parameters.size() >= longestParameters) return {};
    parameters += static_cast<char>(c);
  }
}

}  // namespace

EditorKey takeEditorKey(Board& b) {
  const KeyPress key = takeKey(b);
  if (!key.present()) return {};
  if (key.extended) return fromScanCode(key.scan);
  if (key.fromCaller && key.code == escape && !b.out.localOnly) return readSequence(b);
  return fromCode(key.code);
}

EditorKey waitForEditorKey(Board& b) {
  for (;;) {
    checkLine(b);
    const EditorKey key = takeEditorKey(b);
    if (key.action != EditorAction::none) {
      updateElapsed(b);
      b.in.lastKeySeconds = b.time.elapsedSeconds;
      return key;
    }
    waitForKeyOrTick(b);
  }
}

}  // namespace orva
