#pragma once

namespace orva {

// What the reading toggle says after it is switched (0 off, 1 on).
inline const char* continuousReadText(int continuousRead) {
  return continuousRead ? "Continuous read now on." : "Continuous read now off.";
}

}  // namespace orva
