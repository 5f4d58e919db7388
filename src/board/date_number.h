#pragma once
#include <string>
#include <string_view>

namespace orva {

// MM-DD-YY as YYMMDD, the form dates compare in (within one century). Of a text that is no date,
// what parts it has: the " " of a deleted file record gives " ", whose value is 0.
std::string dateToNumber(std::string_view date);

}  // namespace orva
