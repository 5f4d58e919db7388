#pragma once
#include "records/status_log.h"

namespace orva {
struct Board;

void createStatusLog(Board& b);
void loadStatusLog(Board& b);
void saveStatusLog(Board& b);
void runDailyEvent(Board& b);

}  // namespace orva
