#include "transfer/driver_log.h"

#include "platform/dos_error.h"
#include "platform/files.h"

namespace orva {

std::string driverLogText(const Files& files) {
  try {
    return files.readAll(driverLogName);
  } catch (const DosError&) {
    return "";
  }
}

DriverLog readDriverLog(const Files& files, std::string_view logBeforeRun) {
  const std::string text = driverLogText(files);
  // An unchanged log gives a DriverLog with found false, which counts as failed.
  return text == logBeforeRun ? DriverLog{} : parseDriverLog(text);
}

}  // namespace orva
