#include <string>
#include <variant>

#include "board/board.h"
#include "board/board_exits.h"
#include "platform/dos_error.h"
#include "startup/config_file.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {

namespace {

// Said on the local screen and in the error log, where a service manager keeps it; logged
// (the directory looked in, for one) when the log needs more than the screen.
[[noreturn]] void cannotStart(Board& b, const std::string& why, const std::string& logged) {
  printLocal(b, why + lineEnd);
  b.console().beep();
  b.os.logError(logged);
  throw ExitBoard{1};
}

}  // namespace

void loadConfiguration(Board& b) {
  std::string text;
  b.lastError = 0;
  guarded(b, [&] { text = b.files().readAll("ORVACFG.DAT"); });
  if (b.lastError == dosErrors::fileNotFound)
    cannotStart(b, "ORVACFG.DAT file not found. This file is required to run ORVANET.",
                "ORVACFG.DAT file not found in " + b.files().currentDirectory() + ". This file is required to run ORVANET.");
  ConfigParse parse = parseConfiguration(text);
  if (auto* error = std::get_if<std::string>(&parse)) cannotStart(b, *error, *error);
  b.config = std::move(std::get<Config>(parse));
  // What the rest of the pass takes from the file, beside the configuration itself.
  b.time.timeLimitMinutes = b.config.dailyTimeLimit();
  b.postsLeft = b.config.postLimit;
  b.display.pageLength = 22;
  b.user.currentRecord[userField::city] = b.config.boardCity();
  b.user.currentRecord[userField::state] = b.config.boardState();
  if (b.config.localAnsi) {
    b.out.ansiOn = true;
    buildColours(b);
  }
}

}  // namespace orva
