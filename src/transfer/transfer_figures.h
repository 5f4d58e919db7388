#pragma once
#include <string>
#include <string_view>

namespace orva {

// The sums of the download checks, in single precision as the board has always made them.

// The allowance (uploaded bytes + 1024) x ratio against what the caller would then have had
// (downloaded + queued + 1): true when the allowance falls short.
bool downloadRatioExceeded(std::string_view uploadBytes, std::string_view downloadBytes, std::string_view queuedBytes,
                           double downloadRatio);

// The transfer time of fileSize bytes in whole seconds, rounded to the nearest. With a nominal speed
// of 0 there is nothing to divide by and the estimate is 0.
long long estimateSeconds(std::string_view fileSize, int nominalCps, double estimateFactor);
// The estimate's 16-bit count holds no more: a longer download is refused as not enough time.
inline constexpr long long longestEstimate = 32767;
// "DL Time    : 2 mins 5 secs"; a 1 drops the plural "s".
std::string estimateLine(long long seconds);

// rate / nominal cps x 100; 0 when the nominal speed is 0.
float transferEfficiency(double rate, int nominalCps);

// A single-precision number as the board prints it, without the leading blank: whole numbers as
// digits, anything else in a form that reads back as the same number.
std::string singleText(float value);
// A double-precision sum stored as digits (a count of bytes).
std::string doubleText(double value);

}  // namespace orva
