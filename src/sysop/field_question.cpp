#include "sysop/field_question.h"

#include "board/board.h"
#include "records/text_fields.h"

namespace orva {

FieldReply askField(Board& b, const FieldQuestion& q) {
  for (;;) {
    printText(b, colour(b, q.labelColour) + q.def.label);
    LineOptions options = q.options;
    options.pretyped = q.pretyped;
    const TypedLine typed = inputLine(b, options);
    // A sysop key left the line early: the question again.
    if (!typed.finished) continue;
    if (typed.text == "\x03") return {FieldReply::Kind::stopped, {}};
    const std::string text = q.normalised ? normaliseSpaces(typed.text) : typed.text;
    if (text.empty()) return {FieldReply::Kind::erased, {}};
    if (q.listedChoices && q.listedChoices(text)) continue;
    if (static_cast<int>(text.size()) < q.def.minLength) {
      printLine(b, b.out.lengthTooText + "short. (Minimum length =" + numberText(q.def.minLength));
      continue;
    }
    return {FieldReply::Kind::answered, text};
  }
}

}  // namespace orva
