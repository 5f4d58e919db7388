#pragma once

namespace orva {

// Where a sequential scan of USERFILE.DAT stands: the record read last.
struct UserFileState {
  int lastRecordRead = 0;
};

}  // namespace orva
