#include "terminal/status_log.h"

#include <algorithm>

#include "board/board.h"
#include "records/numeric_value.h"
#include "records/text_fields.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "terminal/input.h"
#include "terminal/line_control.h"
#include "terminal/output.h"
#include "terminal/pass_exits.h"

namespace orva {
namespace {

constexpr const char* statusFile = "STATUS.LOG";

// Yesterday's file is the saved STATUS.LOG read back field by field, so a comma in the last caller's name
// splits it over two lines there.
void rollDayOver(Board& b) {
  guarded(b, [&] {
    if (b.files().exists("DSZ.LOG")) b.files().remove("DSZ.LOG");
  });
  guarded(b, [&] {
    std::string copy;
    for (const std::string& field : readTextFields(b.files().readAll(statusFile))) copy += field + lineEnd;
    b.files().writeAll("YESTRDAY.LOG", copy);
  });
  std::fill(b.stats.statusCounts + statusLine::callsToday, b.stats.statusCounts + statusLine::newUsersToday + 1, 0);
}

}  // namespace

void createStatusLog(Board& b) {
  guarded(b, [&] {
    if (b.files().exists(statusFile)) return;
    updateDateTime(b);
    b.files().writeAll(statusFile, formatStatusLog({b.time.todayText, authorCredit, b.time.nowText, "30", "0", "0",
                                                    "0", "0", "0", "0", "0", "0"}));
  });
}

void loadStatusLog(Board& b) {
  createStatusLog(b);
  guarded(b, [&] {
    std::vector<std::string> lines = b.files().readLines(statusFile);
    // A file cut short reads its missing lines as empty (counts as 0) rather than failing every pass.
    lines.resize(std::max<std::size_t>(lines.size(), 12));
    for (int i = 1; i <= 12; ++i) b.stats.statusLines[i] = lines[static_cast<std::size_t>(i - 1)];
    for (int i = statusLine::totalLogons; i <= 12; ++i) b.stats.statusCounts[i] = wholeValue(b.stats.statusLines[i]);
  });
}

void saveStatusLog(Board& b) {
  updateDateTime(b);
  if (b.time.todayText != b.stats.statusLines[statusLine::date]) rollDayOver(b);
  std::array<std::string, 12> lines{b.time.todayText};
  for (int i = statusLine::lastCaller; i <= statusLine::totalLogons; ++i)
    lines[static_cast<std::size_t>(i - 1)] = b.stats.statusLines[i];
  for (int i = statusLine::callsToday; i <= 12; ++i) lines[static_cast<std::size_t>(i - 1)] = std::to_string(b.stats.statusCounts[i]);
  guarded(b, [&] { b.files().writeAll(statusFile, formatStatusLog(lines)); });
  loadStatusLog(b);
}

// Does not return to its caller: with or without an event due it ends in restartBoard, whose
// exception starts the next pass. An empty flag file name means no event.
void runDailyEvent(Board& b) {
  b.lastError = 0;
  bool eventDue = false;
  guarded(b, [&] { eventDue = !b.config.eventFlagFile().empty() && b.files().exists(b.config.eventFlagFile()); });
  if (!eventDue) restartBoard(b);
  // Callers get a busy line while the nightly jobs run.
  sendModemCommand(b, b.config.modemBusyCmd());
  clearScreen(b);
  printLine(b, centred("Processing daily event file."));
  sendModemCommand(b, b.config.modemBusyCmd());
  b.clock().sleep(1);
  flushAllInput(b);
  guarded(b, [&] {
    b.os.shell().run("sh " + Shell::quoted(b.files().hostPath("EVENT.BAT")), b.files().currentDirectory());
  });
  restartBoard(b);
}

}  // namespace orva
