#include "menus/user_search_line.h"

#include "records/letter_case.h"
#include "records/text_columns.h"

namespace orva {
namespace {

std::string leftIn(std::string text, std::size_t width) {
  // Pads a short text with blanks and also cuts a long one, so the following columns stay in
  // place.
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::string userSearchText(const UserRecord& record) {
  const auto& f = record.fields;
  return upperCased(f[userField::userName] + " " + f[userField::city] + " " + f[userField::state] + " " +
                    f[userField::lastCallDate]);
}

std::string userSearchLine(const UserRecord& record) {
  const auto& f = record.fields;
  // A 15-character city, the slash and a two-letter state fill the 18 columns exactly.
  return leftIn(f[userField::userName], 20) + leftIn(f[userField::city].substr(0, 15) + "/" + f[userField::state], 18) +
         rightAligned(f[userField::lastCallDate], 10) + rightAligned(f[userField::callCount], 8) +
         rightAligned(f[userField::postCount], 8) + rightAligned(f[userField::readCount], 8);
}

}  // namespace orva
