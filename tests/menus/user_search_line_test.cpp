/*
 * Checks the two texts the user search makes from a record: the line it lists and the text it
 * matches patterns against.
 */
#include <gtest/gtest.h>

#include "menus/user_search_line.h"

namespace orva {
namespace {

// Sets just the fields that the two functions are checked on.
UserRecord user(const std::string& name, const std::string& city, const std::string& state, const std::string& lastCall,
                const std::string& calls, const std::string& posts, const std::string& reads) {
  UserRecord r;
  r.fields[userField::userName] = name;
  r.fields[userField::city] = city;
  r.fields[userField::state] = state;
  r.fields[userField::lastCallDate] = lastCall;
  r.fields[userField::callCount] = calls;
  r.fields[userField::postCount] = posts;
  r.fields[userField::readCount] = reads;
  return r;
}

// Name and place take 20 columns each and the date 8. The three counts are set to the right in 8
// columns each, so 123456 follows two blanks and 1234567 one.
TEST(UserSearchLine, Columns) {
  const struct {
    UserRecord record;
    const char* line;
  } cases[] = {
      {user("Ada Lovelace", "New York", "NY", "12-20-26", "4", "2", "9"),
       "Ada Lovelace        New York/NY         12-20-26       4       2       9"},
      // The city is cut to 15 before the state; a long name fills its 20 columns and no more.
      {user("Bartholomew Fitzgeraldson", "Charlottesville West", "VA", "01-02-27", "123456", "0", "1234567"),
       "Bartholomew FitzgeraCharlottesville/VA  01-02-27  123456       0 1234567"},
  };
  for (const auto& c : cases) EXPECT_EQ(userSearchLine(c.record), c.line);
}

// The parts are joined by single blanks, and the counts stay out.
TEST(UserSearchLine, MatchTextIsUpperCaseNameCityStateAndDate) {
  EXPECT_EQ(userSearchText(user("Ada Lovelace", "New York", "NY", "12-20-26", "4", "2", "9")),
            "ADA LOVELACE NEW YORK NY 12-20-26");
}

}  // namespace
}  // namespace orva
