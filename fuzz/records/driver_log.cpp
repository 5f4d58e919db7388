// DSZ.LOG as the transfer driver (or anyone with the upload directory) leaves it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/driver_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orva::DriverLog log = orva::parseDriverLog(std::string_view(reinterpret_cast<const char*>(data), size));
  static_cast<void>(log.failed());
  return 0;
}
