/*
 * Gathers the names a caller's terminal gives and settles the call's character set from the
 * sysop's setting, those names and a probe's verdict, in that order. addType fills the list that
 * settleCharset searches and description quotes, so the names have to be in before the set is
 * settled. Settling stores the reason beside the result, and description words both.
 */
#include "platform/linux/caller_terminal.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/dos_error.h"

namespace orva {

namespace {

constexpr std::size_t longestTypeName = 40;

// Lengths count too, so "ANSI" matches "ansi" but "ansi-bbs" does not. std::tolower is undefined
// for a negative char, hence the casts.
bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

CharsetSetting parseCharsetSetting(std::string_view text) {
  if (text.empty() || sameName(text, "auto")) return CharsetSetting::automatic;
  if (sameName(text, "cp437")) return CharsetSetting::cp437;
  if (sameName(text, "utf8") || sameName(text, "utf-8")) return CharsetSetting::utf8;
  throw LineSetupError("ORVANET_CHARSET is \"" + std::string(text) + "\": it is auto, cp437 or utf8");
}

// SyncTERM, NetRunner, mTelnet and the like call themselves by these; Windows' telnet says "ansi"
// from a code page 437 console.
bool speaksCp437(std::string_view terminalType) {
  constexpr std::array<std::string_view, 9> names = {"ansi",  "ansi-bbs", "ansi.sys", "ansisys",  "pcansi",
                                                     "pc-ansi", "syncterm", "cterm", "netrunner"};
  return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return sameName(n, terminalType); });
}

void CallerTerminal::addType(std::string_view name) {
  std::string kept;
  // Spaces go as well: "VT 100" is kept as "VT100". Only kept characters count toward the limit.
  for (char c : name)
    if (c > ' ' && c < 0x7F && kept.size() < longestTypeName) kept += c;
  if (!kept.empty()) types.push_back(std::move(kept));
}

void CallerTerminal::settleCharset(CharsetSetting setting, std::optional<Charset> probed) {
  if (setting != CharsetSetting::automatic) {
    charset = setting == CharsetSetting::utf8 ? Charset::utf8 : Charset::cp437;
    basis = Basis::setting;
  } else if (std::any_of(types.begin(), types.end(), [](const std::string& t) { return speaksCp437(t); })) {
    // One matching name anywhere in the list is enough and outranks the probe: "xterm" then "ansi"
    // gives code page 437 even when the probe found UTF-8.
    charset = Charset::cp437;
    basis = Basis::terminalType;
  } else if (probed) {
    charset = *probed;
    basis = Basis::probe;
  } else {
    charset = Charset::cp437;
    basis = Basis::noAnswer;
  }
}

std::string CallerTerminal::description() const {
  std::string text = "Terminal: " + (types.empty() ? std::string("no type given") : types.front());
  if (columns > 0 || rows > 0) text += ", " + std::to_string(columns) + " x " + std::to_string(rows);
  text += charset == Charset::utf8 ? ", UTF-8" : ", CP437";
  switch (basis) {
    case Basis::setting: text += " (ORVANET_CHARSET)"; break;
    case Basis::terminalType: text += " (by its type)"; break;
    case Basis::probe: text += " (detected)"; break;
    case Basis::noAnswer: text += " (not detected)"; break;
  }
  return text;
}

}  // namespace orva
