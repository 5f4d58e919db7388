#include "board/date_number.h"

namespace orva {
namespace {

// Part of a text as BASIC's MID$ takes it: what there is of it, from a 1-based position.
std::string_view mid(std::string_view text, std::size_t from, std::size_t length) {
  return from > text.size() ? std::string_view() : text.substr(from - 1, length);
}

}  // namespace

std::string dateToNumber(std::string_view date) {
  return std::string(mid(date, 7, 2)) + std::string(mid(date, 1, 2)) + std::string(mid(date, 4, 2));
}

}  // namespace orva
