/*
 * Three integers kept together; the row starts at 1, the others at 0.
 */
#pragma once

namespace orva {

struct ModemState {
  int nominalCps = 0;
  int modemRetryCount = 0;
  int waitRow = 1;
};

}  // namespace orva
