#pragma once

namespace orva {
struct Board;

// "P": the protocol dialogue, until one of the keys "CKYZG".
void chooseProtocol(Board& b);
// "D": a file by its number in the current section: the ratio, the file page with its estimate and
// FILE_ID.DIZ, the time check, then send it at once or queue it.
void downloadFile(Board& b);
// "B": the batch queue shown, then sent in one run of the driver.
void batchDownload(Board& b);

}  // namespace orva
