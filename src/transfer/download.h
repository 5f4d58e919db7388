#pragma once
#include <string>

namespace orva {
struct Board;

// "P": the protocol dialogue, until one of the keys "CKYZG".
void chooseProtocol(Board& b);
// "D": a file by its number in the current section: the ratio, the file page with its estimate and
// FILE_ID.DIZ, the time check, then send it at once or queue it.
void downloadFile(Board& b);
// "B": the batch queue shown, then sent in one run of the driver.
void batchDownload(Board& b);

// The DOS command that takes FILE_ID.DIZ out of a catalogued archive: "ARJ x " for an .ARJ file
// name, "PKUNZIP " for every other.
std::string fileIdCommand(const std::string& directory, const std::string& fileName);

}  // namespace orva
