/*
 * Builds the question for one field of a user record and hands it to askField. fieldOptions
 * decides how the keys are treated; askUserField adds the access lists and hashes a password
 * before the reply leaves.
 */
#include "sysop/user_field_input.h"

#include "board/board.h"
#include "records/letter_case.h"
#include "records/password.h"
#include "sysop/access_choices.h"
#include "sysop/field_question.h"
#include "transfer/sections.h"

namespace orva {
namespace {

bool isAccessField(int field) { return field == userField::messageAccess || field == userField::transferAccess; }

LineOptions fieldOptions(const Board& b, int field, FieldMode mode) {
  LineOptions options{.forbiddenSet = ForbiddenSet::names,
                      .maxLength = b.config.userFieldDefs[static_cast<std::size_t>(field)].maxLength,
                      .capitaliseFirst = true};
  if (field == userField::state || isAccessField(field)) options.upperCase = true;
  if (field == userField::phoneNumber) options.inputMode = InputMode::telephone;
  if (field == userField::password) options.inputMode = InputMode::masked;
  // The names set refuses "?", so it has to be lifted before the question below can be answered
  // with one. That would also admit the double quote, which is therefore turned into an
  // apostrophe.
  if (mode == FieldMode::editing && isAccessField(field)) {
    options.forbiddenSet = ForbiddenSet::none;
    options.quoteToApostrophe = true;
  }
  return options;
}

}  // namespace

FieldReply askUserField(Board& b, int field, const std::string& pretyped, FieldMode mode) {
  FieldQuestion question{.def = b.config.userFieldDefs[static_cast<std::size_t>(field)],
                         .labelColour = mode == FieldMode::adding ? Colour::brightRed : Colour::brightYellow,
                         .pretyped = pretyped,
                         .options = fieldOptions(b, field, mode)};
  if (mode == FieldMode::editing && isAccessField(field)) {
    question.listedChoices = [&b, field](const std::string& answer) {
      if (answer != "?") return false;
      if (field == userField::messageAccess) listMessageAccessChoices(b);
      else listAllSections(b);
      return true;
    };
  }
  // A password is raised to upper case before hashing, so whatever is compared with the hash must
  // be raised too. A reply that is not an answer passes through as it came.
  FieldReply reply = askField(b, question);
  // The typed password is hashed at once: the editor never holds it in the clear.
  if (reply.kind == FieldReply::Kind::answered && field == userField::password)
    reply.text = hashPassword(upperCased(reply.text));
  return reply;
}

}  // namespace orva
