#include "platform/linux/carrier_latch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

// Each step: 'C' the modem shows carrier, 'c' it shows none, 'D' the board drops DTR. What the board is
// told at each reading, and whether the board's data still goes to the modem at the end.
TEST(CarrierLatch, ACarrierThatDroppedStaysDroppedUntilTheBoardHangsUp) {
  struct Case {
    const char* name;
    std::string steps;
    std::string told;     // per reading: '1' carrier, '0' none
    bool sendsData;
  };
  const std::vector<Case> cases = {
      {"no call yet", "cc", "00", true},
      {"a call", "cCC", "011", true},
      {"the caller gone", "CCc", "110", false},
      {"a new carrier before the hang-up", "CcC", "100", false},
      {"the hang-up", "CcDc", "10" "0", true},
      {"the next call after the hang-up", "CcDcC", "10" "01", true},
      {"DTR dropped during a call", "CDcC", "1" "01", true},
  };
  for (const Case& c : cases) {
    CarrierLatch latch;
    std::string told;
    for (char step : c.steps) {
      if (step == 'D') latch.dtrDropped();
      else told += latch.read(step == 'C') ? '1' : '0';
    }
    EXPECT_EQ(told, c.told) << c.name;
    EXPECT_EQ(!latch.callEnded(), c.sendsData) << c.name;
  }
}

}  // namespace
}  // namespace orva
