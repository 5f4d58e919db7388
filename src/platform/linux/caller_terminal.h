#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

enum class Charset { cp437, utf8 };

// What the sysop lets the line do about a caller's character set (ORVANET_CHARSET): find it out at
// each call, or take every caller for one.
enum class CharsetSetting { automatic, cp437, utf8 };
// "auto", "cp437" or "utf8", in any case; nothing at all means auto. LineSetupError for anything else.
CharsetSetting parseCharsetSetting(std::string_view text);

// Terminal programs made for bulletin boards and DOS's own: they show code page 437, whatever their
// cursor does with UTF-8.
bool speaksCp437(std::string_view terminalType);

// What a door has learned of the caller's terminal, for the line to translate by and the sysop to see.
struct CallerTerminal {
  // How the character set was settled.
  enum class Basis { setting, terminalType, probe, noAnswer };

  std::vector<std::string> types;   // the names the terminal gave, first choice first
  int columns = 0, rows = 0;        // 0 where it has not told
  Charset charset = Charset::cp437;
  Basis basis = Basis::noAnswer;

  // A name as the caller's side gave it: whatever is not printable ASCII is left out, so that no
  // caller writes on the sysop's screen through it, and it is cut to RFC 1091's 40 characters.
  void addType(std::string_view name);
  // The character set by the sysop's setting, else a type known to speak code page 437, else what
  // the probe found (none: it had no answer or could not tell), else code page 437 as always.
  void settleCharset(CharsetSetting setting, std::optional<Charset> probed);
  // "Terminal: xterm-256color, 80 x 24, UTF-8 (detected)", for the sysop's console.
  std::string description() const;
};

}  // namespace orva
