/*
 * Works out the download checks and speed figures, and turns numbers into the text that is shown
 * or stored. Sizes arrive as text and are narrowed to float before the sums, so counts above
 * 16777216 may lose their last digits.
 */
#include "transfer/transfer_figures.h"

#include <cmath>
#include <cstdio>

#include "records/numeric_value.h"

namespace orva {
namespace {

float single(std::string_view text) { return static_cast<float>(numericValue(text)); }

std::string printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string plural(long long n, const char* unit) {
  std::string text(1, ' ');
  text += std::to_string(n);
  text += ' ';
  text += unit;
  if (n != 1) text += 's';
  return text;
}

}  // namespace

bool downloadRatioExceeded(std::string_view uploadBytes, std::string_view downloadBytes, std::string_view queuedBytes,
                           double downloadRatio) {
  const float allowance = (single(uploadBytes) + 1024.0f) * static_cast<float>(downloadRatio);
  // The 1 keeps the divisor above zero for a caller with no downloads. With no uploads and a ratio
  // of 10 the allowance is 10240: 10000 downloaded and 239 queued just pass, 240 queued do not.
  const float needed = single(downloadBytes) + single(queuedBytes) + 1.0f;
  return allowance / needed < 1.0f;
}

long long estimateSeconds(std::string_view fileSize, int nominalCps, double estimateFactor) {
  if (nominalCps <= 0) return 0;
  // A factor below 1 lengthens the estimate: 24000 bytes at 240 cps and 0.5 give 200 seconds.
  const float seconds = single(fileSize) / (static_cast<float>(nominalCps) * static_cast<float>(estimateFactor));
  // Assigning to an integer rounds half to even, as the board's arithmetic always did.
  return std::llrint(seconds);
}

std::string estimateLine(long long seconds) {
  const long long minutes = seconds / 60;
  return "DL Time    :" + plural(minutes, "min") + plural(seconds - 60 * minutes, "sec");
}

float transferEfficiency(double rate, int nominalCps) {
  if (nominalCps <= 0) return 0;
  return static_cast<float>(rate) / static_cast<float>(nominalCps) * 100.0f;
}

std::string singleText(float value) {
  if (std::trunc(value) == value && std::fabs(value) < 1e15f) return printed("%.0f", value);
  // Whole numbers from 1e15 up also come here and may print with an exponent.
  return printed("%.9g", value);
}

std::string doubleText(double value) { return printed("%.0f", value); }

}  // namespace orva
