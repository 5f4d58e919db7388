#pragma once
#include <string>
#include <string_view>

#include "records/driver_log.h"

namespace orva {

class Files;

// DSZ.LOG of the current directory as it stands; empty when it is missing or cannot be read.
std::string driverLogText(const Files& files);
// The last entry of DSZ.LOG, but only when the log has changed since it read logBeforeRun: a driver
// that could not start, or wrote nothing, leaves the entry of an earlier transfer behind, and that
// one must not be taken for this run's.
DriverLog readDriverLog(const Files& files, std::string_view logBeforeRun);

}  // namespace orva
