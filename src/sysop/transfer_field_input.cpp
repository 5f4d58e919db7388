/*
 * Turns a catalogue field number and a mode into one question for askField, whose reply goes back
 * unchanged; nothing is stored here.
 */
#include "sysop/transfer_field_input.h"

#include "board/board.h"
#include "terminal/output.h"

namespace orva {
namespace {

constexpr int descriptionField = 6;

}  // namespace

FieldReply askTransferField(Board& b, int field, const std::string& pretyped, FieldMode mode) {
  const bool adding = mode == FieldMode::adding;
  const FieldDef& def = b.config.uploadFieldDefs[static_cast<std::size_t>(field)];
  if (field == descriptionField) {
    // The ruler has a fixed width and does not follow def.maxLength: nine blanks and fourteen
    // characters put the first star in column 23, and 29 dashes put the second in column 53.
    printText(b, colour(b, adding ? Colour::brightYellow : Colour::brightCyan) + std::string(9, ' ') + "Min length > *" +
                     std::string(29, '-'));
    printLine(b, "* < Max length.");
  }
  return askField(b, {.def = def,
                      .labelColour = adding ? Colour::brightGreen : Colour::brightYellow,
                      .pretyped = pretyped,
                      .options = {.inputMode = field == 1 ? InputMode::fileName : InputMode::normal,
                                  .maxLength = def.maxLength,
                                  .capitaliseFirst = field != descriptionField},
                      .normalised = adding});
}

}  // namespace orva
