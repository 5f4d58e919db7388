// The sums behind a download: the ratio, the estimate, the efficiency and the texts they are kept in.
#include "transfer/transfer_figures.h"

#include <gtest/gtest.h>

#include "records/transfer_log.h"

namespace orva {
namespace {

TEST(DownloadRatio, AllowanceAgainstWhatWouldHaveBeenDownloaded) {
  struct Case {
    const char *uploaded, *downloaded, *queued;
    double ratio;
    bool exceeded;
  };
  const Case cases[] = {
      {"0", "0", "", 10, false},
      {"0", "10239", "", 10, false},   // 10239 + 1 is the whole allowance of 10240
      {"0", "10240", "", 10, true},
      {"0", "10000", "240", 10, true},   // what is queued counts too
      {"0", "9999", "240", 10, false},
      {"2048", "30719", "", 10, false},
      {"2048", "30720", "", 10, true},
      {"", "", "", 10, false},   // a new caller's empty counts are 0
      {"0", "0", "", 0, true},   // a ratio of 0 blocks everything
      {"999999", "0", "", 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(downloadRatioExceeded(c.uploaded, c.downloaded, c.queued, c.ratio), c.exceeded)
        << c.uploaded << " up, " << c.downloaded << " down, " << c.queued << " queued, ratio " << c.ratio;
  }
}

TEST(DownloadEstimate, SecondsAndTheLineShowingThem) {
  struct Case {
    const char* size;
    int cps;
    double factor;
    long long seconds;
    const char* line;
  };
  const Case cases[] = {
      {"1", 240, 0.9, 0, "DL Time    : 0 mins 0 secs"},
      {"10800", 240, 0.75, 60, "DL Time    : 1 min 0 secs"},
      {"27216", 240, 0.9, 126, "DL Time    : 2 mins 6 secs"},
      {"13176", 240, 0.9, 61, "DL Time    : 1 min 1 sec"},
      {"270", 240, 0.75, 2, "DL Time    : 0 mins 2 secs"},    // 1.5 rounds to the even 2
      {"450", 240, 0.75, 2, "DL Time    : 0 mins 2 secs"},    // 2.5 rounds to the even 2 as well
      {"5000", 0, 0.9, 0, "DL Time    : 0 mins 0 secs"},    // no speed to divide by
      {"2000000", 30, 0.75, 88889, "DL Time    : 1481 mins 29 secs"},
  };
  for (const Case& c : cases) {
    const long long seconds = estimateSeconds(c.size, c.cps, c.factor);
    EXPECT_EQ(seconds, c.seconds) << c.size << " bytes at " << c.cps << " cps";
    EXPECT_EQ(estimateLine(seconds), c.line) << c.size << " bytes";
  }
  EXPECT_GT(estimateSeconds("2000000", 30, 0.75), longestEstimate) << "beyond the 16-bit count";
}

TEST(TransferEfficiency, PercentOfTheNominalSpeedAndItsLoggedDigits) {
  struct Case {
    double rate;
    int cps;
    const char* digits;
  };
  const Case cases[] = {
      {2962.8, 240, "123"},   // 1234.5 %
      {230.16, 240, "95"},    // 95.9 %
      {240, 240, "100"},
      {12, 240, "5"},
      {0, 240, "0"},
      {500, 0, "0"},   // no nominal speed: 0, never a division by zero
  };
  for (const Case& c : cases) {
    EXPECT_EQ(efficiencyDigits(transferEfficiency(c.rate, c.cps)), c.digits) << c.rate << " cps of " << c.cps;
  }
  EXPECT_FLOAT_EQ(transferEfficiency(120, 240), 50.0f);
}

TEST(NumberTexts, SingleAndDoublePrecisionAsStored) {
  EXPECT_EQ(singleText(0), "0");
  EXPECT_EQ(singleText(10240), "10240");
  EXPECT_EQ(singleText(1234.5f), "1234.5");
  EXPECT_EQ(std::stof(singleText(12345679)), 12345679.0f) << "a large sum reads back as itself";
  EXPECT_EQ(doubleText(123456789012.0), "123456789012");
  EXPECT_EQ(doubleText(0), "0");
}

}  // namespace
}  // namespace orva
