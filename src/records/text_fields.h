#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// Trims the blanks around a text and turns every run of blanks inside it into one.
std::string normaliseSpaces(std::string_view text);
// The value of a configuration entry: the text after the first "=" (all of it without one), normalised.
std::string configValue(std::string_view text);

// Reads ORVACFG.DAT the way a sequential file is read: whole lines for block 1, fields for the rest.
// CR LF, a lone CR and a lone LF all end a line (files edited on Linux carry LF only); a Ctrl-Z ends
// the file as it does on DOS.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text.substr(0, text.find('\x1a'))) {}

  std::optional<std::string> readLine() {
    if (pos_ >= text_.size()) return std::nullopt;
    std::string line;
    while (pos_ < text_.size() && !atLineEnd()) line += text_[pos_++];
    skipLineEnd();
    return line;
  }

  // Leading blanks and line ends are skipped; a quoted field runs to the closing quote (or the end
  // of its line), any other to the next comma or line end, with tabs dropped.
  std::optional<std::string> readTextField() {
    if (!skipToField()) return std::nullopt;
    std::string field;
    if (text_[pos_] == '"') {
      ++pos_;
      while (pos_ < text_.size() && text_[pos_] != '"' && !atLineEnd()) field += text_[pos_++];
      if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
      // Anything between the closing quote and the delimiter is not part of the field.
      while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) ++pos_;
    } else {
      for (; pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd(); ++pos_)
        if (text_[pos_] != '\t') field += text_[pos_];
    }
    endField();
    return field;
  }

  // A number ends at a blank as well; the text is returned unchecked.
  std::optional<std::string> readNumberField() {
    if (!skipToField()) return std::nullopt;
    std::string field;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != ' ' && text_[pos_] != '\t' &&
           !atLineEnd())
      field += text_[pos_++];
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == ',' || atLineEnd())) endField();
    return field;
  }

  bool skipToField() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || atLineEnd())) ++pos_;
    return pos_ < text_.size();
  }

 private:
  bool atLineEnd() const { return text_[pos_] == '\r' || text_[pos_] == '\n'; }
  void skipLineEnd() {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
  void endField() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == ',') ++pos_;
    else skipLineEnd();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Every text field of a sequential file, read as ORVACFG.DAT's blocks 2 to 7 are read.
std::vector<std::string> readTextFields(std::string_view text);

}  // namespace orva
