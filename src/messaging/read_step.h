#pragma once

namespace orva {

// Where the reader goes next: the steps of its display loop, or out of it.
enum class ReadStep {
  checkRange,    // is the current number inside the window?
  show,          // open and show the current number
  advance,       // count the message read and go on to the next number
  prompt,        // MESSAGE READ
  endOfBase,     // past the highest number (or nothing new): the scan goes on, else the message menu
  messageMenu,
  mainMenu,
};

}  // namespace orva
