#pragma once
#include "support/sim_board.h"

namespace orva {

// A simulated board with a modem on COM1: the strings of a usual Hayes set-up, 2400 baud.
struct ModemBoard : SimBoard {
  ModemBoard() {
    Config& c = board.config;
    c.comPort = 1;
    c.entry(8) = "ATZ|";
    c.entry(9) = "AT&C1&D2V1X4|";
    c.entry(10) = "ATA|";
    c.entry(11) = "ATH1|";
    c.entry(12) = "ATH0|";
    c.entry(13) = "+++";
    c.entry(20) = "Test Board";
    board.out.localOnly = false;
  }
  // Local screen row n from column 41, where the modem's results stand, up to the first blank pair.
  std::string resultAt(int row) {
    const std::string text = console().screen().rowText(row).substr(40);
    return text.substr(0, text.find("  "));
  }
};

}  // namespace orva
