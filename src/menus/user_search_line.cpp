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
  return upperCased(f[userField::userName] + " " + f[userField::city] + " " + f[userField::state] + " " +
                    f[userField::lastCallDate]);
}

std::string userSearchLine(const UserRecord& record) {
  const auto& f = record.fields;
  return leftIn(f[userField::userName], 20) + leftIn(f[userField::city].substr(0, 15) + "/" + f[userField::state], 18) +
         rightIn(f[userField::lastCallDate], 10) + rightIn(f[userField::callCount], 8) +
         rightIn(f[userField::postCount], 8) + rightIn(f[userField::readCount], 8);
}

}  // namespace orva
