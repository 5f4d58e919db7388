/*
 * Prepares a board for tests of single operations: the directory is filled from a template, the
 * configuration is read from it or built in memory, and output stays local. connectCaller then
 * switches the same board to a connected line.
 */
#include "support/sim_board.h"
#include <stdexcept>
#include <variant>
#include "startup/config_file.h"

namespace orva {

Config minimalConfig() {
  Config config;
  // Every block gets its full size here, so the indexed writes below, and reads up to index 50,
  // stay in range.
  config.generalSettings.assign(51, "");
  config.messageBlock.assign(31, "NA");
  config.transferSections.assign(27, TransferSection{"NA", ""});
  config.userFieldDefs.assign(18, FieldDef{});
  config.uploadFieldDefs.assign(7, FieldDef{});
  config.statusLabels.assign(13, "");
  config.accessLevelNames.assign(16, "");
  config.generalSettings[14] = "2400";
  config.generalSettings[20] = "ORVANET Test Board";
  config.generalSettings[21] = "Springfield";
  config.generalSettings[22] = "IL";
  config.generalSettings[24] = "More";
  config.comPort = 0;
  config.carrierMask = 128;
  config.screenLines = 25;
  config.configuredSpeed = 2400;
  return config;
}

namespace {
Config configurationOf(Files& files) {
  if (!files.exists("ORVACFG.DAT")) return minimalConfig();
  ConfigParse parsed = parseConfiguration(files.readAll("ORVACFG.DAT"));
  // The parser returns either a Config or a problem text; throwing makes a bad template fail at
  // construction.
  if (auto* problem = std::get_if<std::string>(&parsed)) throw std::runtime_error("ORVACFG.DAT: " + *problem);
  return std::get<Config>(std::move(parsed));
}
}  // namespace

SimBoard::SimBoard(const std::string& boardTemplate, DateTime start)
    : platform(directory.path(), start), board(platform, "") {
  // The copy must come before the configuration is read, or the template's ORVACFG.DAT would not
  // be found and the minimal one used.
  if (!boardTemplate.empty()) directory.copyFrom(boardTemplate);
  board.config = configurationOf(platform.files());
  board.out.localOnly = true;
}

void SimBoard::connectCaller(const std::string& connectText) {
  board.config.comPort = 1;
  board.config.carrierMask = 128;
  board.out.localOnly = false;
  line().open(LineSettings{});
  line().connectNow(connectText);
}

}  // namespace orva
