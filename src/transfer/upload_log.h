#pragma once
#include "records/upload_log.h"

namespace orva {
struct Board;

// Puts an upload at the head of UL.LOG in the board's directory; false when the error trap acted.
bool addToUploadLog(Board& b, char sectionLetter, const TransferRecord& record);

}  // namespace orva
