#include "terminal/supplied_text.h"

#include <algorithm>

namespace orva {

namespace {

constexpr char escape = '\x1b';

// Colours, cursor moves and position, erasing, saving and restoring the cursor: what ANSI art is made of.
constexpr std::string_view artFinals = "mABCDEFGHfJKsu";
// Longer parameters belong to no drawing; they only make a terminal work.
constexpr std::size_t longestParameters = 16;

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// ESC [ at `at`: the sequence's end, and whether it is one to keep (plain decimal parameters, no
// private marker or intermediate, an art final). A sequence the line ends inside is not kept.
std::size_t controlSequenceEnd(std::string_view line, std::size_t at, bool& keep) {
  std::size_t i = at + 2;
  bool plain = true;
  while (i < line.size() && static_cast<unsigned char>(line[i]) >= 0x20 && static_cast<unsigned char>(line[i]) <= 0x3F) {
    const char c = line[i];
    if (!(c >= '0' && c <= '9') && c != ';') plain = false;
    ++i;
  }
  const std::size_t parameters = i - (at + 2);
  if (i >= line.size() || static_cast<unsigned char>(line[i]) < 0x40 || static_cast<unsigned char>(line[i]) > 0x7E) {
    keep = false;
    return i;   // the byte that broke it off is looked at afresh
  }
  keep = plain && parameters <= longestParameters && artFinals.find(line[i]) != std::string_view::npos;
  return i + 1;
}

// A string sequence (OSC, DCS, SOS, PM, APC) runs to the string terminator ESC \, or for OSC also BEL.
std::size_t stringSequenceEnd(std::string_view line, std::size_t at) {
  for (std::size_t i = at + 2; i < line.size(); ++i) {
    if (line[i] == '\a') return i + 1;
    if (line[i] == escape) return i + 1 < line.size() && line[i + 1] == '\\' ? i + 2 : i;
  }
  return line.size();
}

// Any other escape: its intermediates and its final byte go with it.
std::size_t shortSequenceEnd(std::string_view line, std::size_t at) {
  std::size_t i = at + 1;
  while (i < line.size() && static_cast<unsigned char>(line[i]) >= 0x20 && static_cast<unsigned char>(line[i]) <= 0x2F) ++i;
  return i < line.size() && !isControl(static_cast<unsigned char>(line[i])) ? i + 1 : i;
}

}  // namespace

std::string suppliedArtLine(std::string_view line) {
  std::string shown;
  shown.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c != static_cast<unsigned char>(escape)) {
      if (!isControl(c) || c == '\t') shown += line[i];
      ++i;
      continue;
    }
    const char introducer = i + 1 < line.size() ? line[i + 1] : '\0';
    if (introducer == '[') {
      bool keep = false;
      const std::size_t end = controlSequenceEnd(line, i, keep);
      if (keep) shown.append(line.substr(i, end - i));
      i = end;
    } else if (introducer == ']' || introducer == 'P' || introducer == 'X' || introducer == '^' || introducer == '_') {
      i = stringSequenceEnd(line, i);
    } else {
      i = shortSequenceEnd(line, i);
    }
  }
  return shown;
}

std::string typedLine(std::string_view line) {
  std::string shown;
  shown.reserve(line.size());
  for (const char c : line) {
    if (!isControl(static_cast<unsigned char>(c))) shown += c;
  }
  return shown;
}

void keepAsTyped(std::vector<std::string>& lines) {
  for (std::string& line : lines) {
    if (std::any_of(line.begin(), line.end(), [](char c) { return isControl(static_cast<unsigned char>(c)); }))
      line = typedLine(line);
  }
}

}  // namespace orva
