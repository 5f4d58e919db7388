#pragma once
#include <stdexcept>
#include <string>

namespace orva {

// The board's error numbers: every failing file or device operation is reported by one of these,
// and the board's error trap acts on the number.
namespace dosErrors {
constexpr int divisionByZero = 11;
constexpr int deviceTimeout = 24;
constexpr int badFileNumber = 52;
constexpr int fileNotFound = 53;
constexpr int fileAlreadyOpen = 55;
constexpr int deviceIo = 57;
constexpr int fileAlreadyExists = 58;
constexpr int inputPastEnd = 62;
constexpr int badFileName = 64;
constexpr int diskFull = 61;
constexpr int permissionDenied = 70;
constexpr int bufferOverflow = 69;
constexpr int pathNotFound = 76;
}  // namespace dosErrors

struct DosError : std::runtime_error {
  int number;
  DosError(int n, const std::string& what) : std::runtime_error(what), number(n) {}
};

// A line that cannot open as it is set up, and that waiting will not mend: a listener the system
// refuses (address in use, no permission, no such address) or a setting that names no line. The
// board stops with the reason instead of trying again and again.
struct LineSetupError : DosError {
  explicit LineSetupError(const std::string& what) : DosError(dosErrors::deviceIo, what) {}
};

}  // namespace orva
