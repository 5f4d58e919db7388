/*
 * Cleans up blanks in texts and collects the fields that FieldReader finds, in their order.
 */
#include "records/text_fields.h"

namespace orva {

std::string normaliseSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::string out;
  // The trimmed text starts with a non-blank, so out is not empty when out.back() is first read.
  for (char c : text)
    if (c != ' ' || out.back() != ' ') out += c;
  return out;
}

std::string configValue(std::string_view text) {
  const auto equals = text.find('=');
  // Later "=" signs stay in the value: "A = b=c" gives "b=c".
  return normaliseSpaces(equals == std::string_view::npos ? text : text.substr(equals + 1));
}

std::vector<std::string> readTextFields(std::string_view text) {
  std::vector<std::string> fields;
  // The reader holds a view, so the fields are copied out as strings that outlive the text.
  FieldReader in(text);
  while (auto field = in.readTextField()) fields.push_back(std::move(*field));
  return fields;
}

}  // namespace orva
