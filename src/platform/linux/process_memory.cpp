/*
 * Clears the kernel's dumpable flag for the whole process with one prctl call.
 */
#include "platform/linux/process_memory.h"

#include <sys/prctl.h>

namespace orva {

void keepMemoryPrivate() { ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0); }

}  // namespace orva
