#include "startup/modem.h"

namespace orva {

std::string connectSpeed(std::string_view modemText) {
  // Digit pairs, not whole numbers: a later pair in this list wins over an earlier one.
  static constexpr std::pair<std::string_view, std::string_view> pairs[] = {
      {"14", "14400"}, {"96", "9600"}, {"24", "2400"}, {"12", "1200"}};
  std::string_view speed = "2400";
  for (const auto& [digits, found] : pairs) {
    if (modemText.find(digits) != std::string_view::npos) speed = found;
  }
  return std::string(speed);
}

}  // namespace orva
