#include "sysop/user_field_input.h"

#include "board/board.h"
#include "board/letter_case.h"
#include "sysop/access_choices.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "transfer/sections.h"
#include "users/password.h"

namespace orva {
namespace {

bool isAccessField(int field) { return field == userField::messageAccess || field == userField::transferAccess; }

LineOptions fieldOptions(const Board& b, int field, FieldMode mode) {
  LineOptions options{.forbiddenSet = 1,
                      .maxLength = b.config.userFieldDefs[static_cast<std::size_t>(field)].maxLength,
                      .capitaliseFirst = true};
  if (field == userField::state || isAccessField(field)) options.upperCase = true;
  if (field == userField::phoneNumber) options.inputMode = 3;
  if (field == userField::password) options.inputMode = 1;
  if (mode == FieldMode::editing && isAccessField(field)) {
    options.forbiddenSet = 0;
    options.quoteToApostrophe = true;
  }
  return options;
}

}  // namespace

FieldReply askUserField(Board& b, int field, const std::string& pretyped, FieldMode mode) {
  const FieldDef& def = b.config.userFieldDefs[static_cast<std::size_t>(field)];
  const Colour labelColour = mode == FieldMode::adding ? Colour::brightRed : Colour::brightYellow;
  for (;;) {
    printText(b, colour(b, labelColour) + def.label);
    if (!pretyped.empty()) {
      b.in.carryText = pretyped;
      b.in.carryMode = 1;
    }
    const TypedLine typed = inputLine(b, fieldOptions(b, field, mode));
    // A sysop key left the line early: the question again.
    if (!typed.finished) continue;
    const std::string& text = typed.text;
    if (text == "\x03") return {FieldReply::Kind::stopped, {}};
    if (text.empty()) return {FieldReply::Kind::erased, {}};
    if (mode == FieldMode::editing && isAccessField(field) && text == "?") {
      if (field == userField::messageAccess) listMessageAccessChoices(b);
      else listAllSections(b);
      continue;
    }
    if (static_cast<int>(text.size()) < def.minLength) {
      printLine(b, b.out.lengthTooText + "short. (Minimum length =" + numberText(def.minLength));
      continue;
    }
    // The typed password is hashed at once: the editor never holds it in the clear.
    if (field == userField::password) return {FieldReply::Kind::answered, hashPassword(upperCased(text))};
    return {FieldReply::Kind::answered, text};
  }
}

}  // namespace orva
