#pragma once
#include <string>
#include <vector>
#include "board/transfer_state.h"

namespace orva {
struct Board;

// Runs the driver to send target (a file path, or "@" and the batch list) and, when DSZ.LOG tells of
// success, does the bookkeeping for exactly the files sent: the day's download count once, bytes
// (their sum, as text) added to the caller's downloadBytes, each file's catalogue count, one
// XFER.LOG line each. A failure says "Download Aborted." and changes none of it. True on success.
bool sendFiles(Board& b, const std::string& target, const std::string& bytes, const std::vector<QueuedFile>& files);

// Adds 1 to the download count of each file in its own section's catalogue; each file's section
// becomes current in turn.
void recordDownloads(Board& b, const std::vector<QueuedFile>& files);

}  // namespace orva
