#pragma once
#include <array>
#include <string>

namespace orva {
struct Board;

// STATUS.LOG's bytes: 12 lines, each ended by CR LF.
std::string formatStatusLog(const std::array<std::string, 12>& lines);

void createStatusLog(Board& b);
void loadStatusLog(Board& b);
void saveStatusLog(Board& b);
void runDailyEvent(Board& b);

}  // namespace orva
