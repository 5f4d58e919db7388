#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "board/board.h"
#include "platform/keys.h"
#include "terminal/call_clock.h"
#include "terminal/caller_output.h"
#include "terminal/forbidden_chars.h"
#include "terminal/input.h"
#include "terminal/key_poll.h"
#include "terminal/output.h"
#include "terminal/pass_exits.h"

namespace orva {

namespace {

// The control keys a line knows.
namespace control {
constexpr int ctrlC = 3, backspace = 8, tab = 9, ctrlL = 12, enter = 13, ctrlU = 21, ctrlX = 24, escape = 27,
              del = 127;
}  // namespace control

// Where the line reader goes after a key.
enum class Next {
  prompt,    // accepted or deleted: redraw the cursor, restart the idle count, wait again
  wait,      // ignored: wait for the next key
  restart,   // Ctrl-X / ESC: the line starts over
  finish,    // ENTER, Ctrl-C, a single key, the word wrap: end the line
  leave,     // a sysop function key: return at once
};

// Upper case for ASCII and for the code page 437 letters that have an upper-case form there.
unsigned char raiseCase(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  switch (c) {
    case 0x81: return 0x9A;   // u umlaut
    case 0x82: return 0x90;   // e acute
    case 0x84: return 0x8E;   // a umlaut
    case 0x86: return 0x8F;   // a ring
    case 0x87: return 0x80;   // c cedilla
    case 0x91: return 0x92;   // ae
    case 0x94: return 0x99;   // o umlaut
    case 0xA4: return 0xA5;   // n tilde
    default: return c;
  }
}

bool inRefusedSet(const LineOptions& options, int c) {
  return forbiddenChars(options.forbiddenSet).find(static_cast<char>(c)) != std::string_view::npos;
}

// No control code goes into the text, and callers without ANSI cannot type graphic characters.
bool typeable(const Board& b, unsigned char ch) { return ch >= 32 && (ch <= 126 || b.out.ansiOn); }

// Text offered as the start of the line (a default, a carried word) came from elsewhere than this
// line's keys, the name typed at the logon prompt for one: it keeps only what typing could have put
// there (DEL, typed, deletes).
std::string acceptedAsTyped(const Board& b, const LineOptions& options, const std::string& text) {
  std::string kept;
  for (char c : text)
    if (!inRefusedSet(options, c) && c != control::del && typeable(b, static_cast<unsigned char>(c))) kept += c;
  return kept;
}

void beginLine(Board& b, LineOptions& options) {
  InputState& in = b.in;
  updateElapsed(b);
  in.inputText.clear();
  in.wordLength = 0;
  in.lastKeySeconds = b.time.elapsedSeconds;
  if (in.capsLock) options.upperCase = true;
  in.prefillMode = 0;
  if (options.inputMode == InputMode::fileName) {
    options.forbiddenSet = ForbiddenSet::words;
    options.maxLength = 12;
    options.upperCase = true;
  }
  if (in.carryMode != 0 || !in.carryText.empty()) {
    if (in.carryMode == 0) in.carryMode = 1;
    in.inputText = acceptedAsTyped(b, options, in.carryText);
    printText(b, colour(b, Colour::brightWhite) + in.inputText);
    in.carryText.clear();
    in.prefillMode = in.carryMode;
    in.carryMode = 0;
  }
}

void promptPoint(Board& b) {
  printLocal(b, b.out.cursorBlock);
  updateElapsed(b);
  b.in.lastKeySeconds = b.time.elapsedSeconds;
  if (b.out.ansiOn) printText(b, colour(b, Colour::brightWhite));
}

KeyPress waitForKey(Board& b) {
  for (;;) {
    KeyPress key = takeKey(b);
    checkLine(b);
    if (key.present()) return key;
    waitForKeyOrTick(b);
  }
}

void finishLine(Board& b) {
  printLocal(b, std::string(" \b") + lineEnd);
  sendToCaller(b, lineEnd);
}

Next deleteLast(Board& b) {
  InputState& in = b.in;
  if (!in.inputText.empty()) {
    in.inputText.pop_back();
    printLocal(b, b.out.localErase);
    eraseForCaller(b, 1);
  }
  in.wordLength = std::max(0, in.wordLength - 1);
  in.prefillMode = 0;
  return Next::prompt;
}

void tabToNextStop(Board& b) {
  std::string blanks(8 - b.console().screen().cursorColumn() % 8, ' ');
  printLocal(b, blanks + b.out.cursorBlock);
  sendToCaller(b, blanks);
  b.in.inputText += blanks;
}

// Editing and control keys of a line (not of a single-key prompt). Returns nothing when the key
// goes on to the common rules.
std::optional<Next> lineKey(Board& b, LineOptions& options, const KeyPress& key, int& c) {
  InputState& in = b.in;
  if (in.fileMenuMode) {
    options.maxLength = 8;
    if (c == '?') {
      in.inputText = "?";
      printText(b, "?");
      return Next::finish;
    }
  }
  if (!key.extended && inRefusedSet(options, c)) {
    beep(b);
    return Next::wait;
  }
  if (c == control::backspace || c == control::del) return deleteLast(b);
  // Typing replaces an editable default; a function or cursor key is not typing.
  if (!key.extended) {
    if (in.prefillMode == 1 && c != control::enter && c != ' ' && c != control::ctrlC) {
      eraseInput(b);
      in.inputText.clear();
    }
    in.prefillMode = 0;
  }
  if (options.quoteToApostrophe && c == '"') c = '\'';
  switch (c) {
    case control::ctrlC:
      in.inputText = "\x03";
      return Next::finish;
    case control::tab:
      if (in.inputText.size() < 60 && options.maxLength == 0) {
        tabToNextStop(b);
        return Next::wait;
      }
      break;
    case control::ctrlL:
      options.upperCase = false;
      in.capsLock = false;
      break;
    case control::ctrlU:
      if (!key.fromCaller) {
        options.upperCase = true;
        in.capsLock = true;
      }
      break;
    case control::ctrlX:
    case control::escape:
      eraseInput(b);
      return Next::restart;
    default:
      break;
  }
  return std::nullopt;
}

// File-name rules: at most 8 characters, one ".", at most 3 after it; the "." comes by itself
// before a ninth character (not in the text menu, whose names have no extension). True: refused.
bool applyFileNameRules(Board& b, unsigned char ch) {
  InputState& in = b.in;
  std::string& t = in.inputText;
  std::size_t n = t.size();
  std::size_t dot = t.find('.');
  bool hasDot = dot != std::string::npos;
  if (ch == '.' && (n == 0 || n > 8 || hasDot)) return true;
  if (hasDot && n > dot + 3) return true;
  if (n == 8 && !hasDot && ch != '.' && !in.fileMenuMode) {
    t += '.';
    printText(b, ".");
  }
  return false;
}

void wrapWord(Board& b) {
  InputState& in = b.in;
  std::string& t = in.inputText;
  std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(in.wordLength), t.size());
  in.carryText = t.substr(t.size() - k);
  t.erase(t.size() - k);
  in.carryMode = 2;
  printLocal(b, std::string(k, '\b') + std::string(k, ' '));
  eraseForCaller(b, k);
}

Next handleKey(Board& b, LineOptions& options, const KeyPress& key) {
  InputState& in = b.in;
  if (key.localScan == keys::AltF10) exitBoard(b);
  int c = key.code;
  if (!options.singleKey) {
    if (std::optional<Next> next = lineKey(b, options, key, c)) return *next;
  }
  if (key.localScan >= keys::F1 && key.localScan <= keys::F10) {
    // The chat reads lines of its own: what was typed here is given back as it stood.
    std::string typed = std::move(in.inputText);
    sysopKey(b, key.localScan, options.singleKey);
    in.inputText = std::move(typed);
    return Next::leave;
  }
  if (c == control::enter) return Next::finish;
  std::string& t = in.inputText;
  if (options.maxLength != 0 && static_cast<int>(t.size()) >= options.maxLength) {
    beep(b);
    return Next::wait;
  }
  auto ch = static_cast<unsigned char>(c);
  if (options.upperCase) {
    ch = raiseCase(ch);
    options.capitaliseFirst = false;
  } else if (options.capitaliseFirst && ch >= 'a' && ch <= 'z' && (t.empty() || t.back() == ' ')) {
    ch = raiseCase(ch);
  }
  if (!typeable(b, ch)) return Next::wait;

  if (options.inputMode == InputMode::masked ||
      (options.inputMode == InputMode::maskedAfterSemicolon && t.find(';') != std::string::npos)) {
    printText(b, "_");
  } else {
    if (options.inputMode == InputMode::fileName && applyFileNameRules(b, ch)) {
      beep(b);
      return Next::wait;
    }
    if (options.inputMode == InputMode::telephone && t.size() == 3 && ch != '-') {
      t += '-';
      printText(b, "-");
    }
    printText(b, std::string(1, static_cast<char>(ch)));
    if (options.singleKey) {
      t = std::string(1, static_cast<char>(ch));
      return Next::finish;
    }
  }
  t += static_cast<char>(ch);
  in.wordLength += 1;
  if (in.wordLength > 20 || ch == ' ') in.wordLength = 0;
  if (t.size() >= 69) {
    wrapWord(b);
    return Next::finish;
  }
  return Next::prompt;
}

}  // namespace

TypedLine inputLine(Board& b, LineOptions options) {
  drawStatusLine(b);
  // Into the carry, where the wrap's word waits too: a restart of the line (Ctrl-X) finds it empty.
  if (!options.pretyped.empty()) {
    b.in.carryText = std::move(options.pretyped);
    b.in.carryMode = options.pretypedContinues ? 2 : 1;
  }
  beginLine(b, options);
  Next next = Next::prompt;
  for (;;) {
    if (next == Next::prompt) promptPoint(b);
    next = handleKey(b, options, waitForKey(b));
    switch (next) {
      case Next::restart:
        beginLine(b, options);
        next = Next::prompt;
        break;
      case Next::finish:
        finishLine(b);
        return {std::exchange(b.in.inputText, {}), true};
      case Next::leave:
        return {std::exchange(b.in.inputText, {}), false};
      default:
        break;
    }
  }
}

std::string inputKey(Board& b) { return inputLine(b, {.upperCase = true, .singleKey = true}).text; }

std::optional<char> menuKey(Board& b) {
  const std::string key = inputKey(b);
  if (runPendingChat(b)) return std::nullopt;
  return key.empty() ? '\0' : key[0];
}

}  // namespace orva
