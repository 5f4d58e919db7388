#include "menus/user_search_line.h"

#include "board/letter_case.h"

namespace orva {
namespace {

std::string leftIn(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string rightIn(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string userSearchText(const UserRecord& record) {
  const auto& f = record.fields;
  return upperCased(f[1] + " " + f[3] + " " + f[4] + " " + f[11]);
}

std::string userSearchLine(const UserRecord& record) {
  const auto& f = record.fields;
  return leftIn(f[1], 20) + leftIn(f[3].substr(0, 15) + "/" + f[4], 18) + rightIn(f[11], 10) + rightIn(f[12], 8) +
         rightIn(f[13], 8) + rightIn(f[14], 8);
}

}  // namespace orva
