#pragma once
#include <string_view>
#include <vector>

#include "records/transfer_log.h"

namespace orva {
struct Board;

// Puts one line per file at the head of XFER.LOG with the current time and date and the current
// protocol; false when the error trap acted.
bool writeTransferLogs(Board& b, std::string_view direction, const std::vector<LoggedFile>& files, float efficiency);

}  // namespace orva
