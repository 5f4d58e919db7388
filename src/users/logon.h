#pragma once

namespace orva {
struct Board;

[[noreturn]] void startLogon(Board& b);
[[noreturn]] void retryLogon(Board& b);
[[noreturn]] void completeLogon(Board& b);

}  // namespace orva
