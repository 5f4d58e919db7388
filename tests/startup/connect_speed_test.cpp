#include <gtest/gtest.h>
#include "startup/modem.h"

namespace orva {
namespace {

TEST(ConnectSpeed, ReadsTheSpeedFromDigitPairs) {
  const struct {
    const char* modemText;
    const char* speed;
  } cases[] = {
      {"RING\r\n\r\nCONNECT 14400\r\n", "14400"},
      {"CONNECT 9600", "9600"},
      {"CONNECT 2400", "2400"},
      {"CONNECT 1200", "1200"},
      // Twelve thousand holds "12" and nothing later in the list.
      {"CONNECT 12000", "1200"},
      // No pair matches: the assumed speed.
      {"CONNECT 4800", "2400"},
      {"CONNECT 19200", "2400"},
      {"CONNECT", "2400"},
      {"", "2400"},
      // Later pairs win, wherever they stand in the text.
      {"CONNECT 1200 (was 9600)", "1200"},
      {"CONNECT 9600/14400", "9600"},
      {"CONNECT 2400/ARQ 9600", "2400"},
  };
  for (const auto& c : cases) EXPECT_EQ(connectSpeed(c.modemText), c.speed) << c.modemText;
}

TEST(ComPortSettings, FollowTheConfiguredSpeed) {
  const struct {
    int comPort;
    int configuredSpeed;
    const char* portSpeed;
    int speed;
    bool rtsCts;
    const char* deviceText;
  } cases[] = {
      {1, 2400, "2400", 2400, false, "COM1: 2400,N,8,1,LF,RS,CS"},
      {2, 1200, "1200", 1200, false, "COM2: 1200,N,8,1,LF,RS,CS"},
      // A slow port follows the connection speed after a connect.
      {1, 2400, "14400", 14400, false, "COM1: 14400,N,8,1,LF,RS,CS"},
      {3, 9600, "9600", 19200, true, "COM3: 19200,N,8,1,LF,DS0,CS30000"},
      {1, 14400, "2400", 19200, true, "COM1: 19200,N,8,1,LF,DS0,CS30000"},
  };
  for (const auto& c : cases) {
    const LineSettings s = comPortSettings(c.comPort, c.configuredSpeed, c.portSpeed);
    EXPECT_EQ(s.deviceText, c.deviceText);
    EXPECT_EQ(s.speed, c.speed) << c.deviceText;
    EXPECT_EQ(s.rtsCts, c.rtsCts) << c.deviceText;
  }
}

}  // namespace
}  // namespace orva
