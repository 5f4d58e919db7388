// The real program on its telnet line, called over loopback, on a board of 26 message bases of 250
// messages and 26 transfer sections of 10,000 catalogue records, all generated here at run time:
// - a caller who has read nothing takes "C" (new-scan count, then continuous reading with pausing off)
//   in four bases in turn: 1,000 messages, timed from each "C" to the message menu's next prompt,
//   beside reading the same 1,000 message files once;
// - "F" from the transfer menu's All searches every section for a file name, and "N" lists the files
//   new since a date, each timed from the typed line to the menu's next prompt, beside reading all 26
//   XFERFILE.DAT files once.
// Each figure is the best of a few runs. build/bench/board_files_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench_row.h"
#include "messaging/message_file.h"
#include "messaging/message_index.h"
#include "records/catalogue.h"
#include "startup/telnet_board.h"
#include "users/ada_account.h"

namespace {

using namespace orva;
using namespace orva::testing;
using namespace orva::bench;
namespace fs = std::filesystem;
using std::chrono::duration;

constexpr int bases = 26, messagesPerBase = 250, basesRead = 4, recordsPerSection = 10000, runs = 3;
const std::string allLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string baseName(int base) { return std::string("Base ") + allLetters[static_cast<std::size_t>(base - 1)] + " Talk"; }
std::string sectionName(int section) { return std::string("Files ") + allLetters[static_cast<std::size_t>(section - 1)]; }
std::string letterDirectory(const std::string& parent, int k) {
  return parent + "/" + (parent == "MSGS" ? "MB" : "") + allLetters[static_cast<std::size_t>(k - 1)];
}

// The starter board's configuration with every base and section named, 250 messages kept.
std::string configurationOf(const std::string& starter) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t end; (end = starter.find("\r\n", at)) != std::string::npos; at = end + 2) {
    std::string line = starter.substr(at, end - at);
    const std::string label = line.substr(0, line.find('='));
    const std::string head = line.substr(0, std::min<std::size_t>(line.size(), line.find('=') + 1));
    if (label.rfind("Base ", 0) == 0 && label.size() > 5)
      line = head + " " + baseName(label[5] - '@');
    else if (label.rfind("Section ", 0) == 0 && label.size() > 8)
      line = head + " " + sectionName(label[8] - '@') + ", FILES\\" + label[8];
    else if (label.rfind("Messages Kept", 0) == 0)
      line = head + " " + std::to_string(messagesPerBase);
    out += line + "\r\n";
  }
  return out;
}

std::string messageOf(int base, int number) {
  MessageFile m{"All", "Ada Lovelace", "Topic " + std::to_string(number) + " of " + baseName(base), "12-0" +
                std::to_string(1 + number % 9) + "-26", "10:" + std::to_string(10 + number % 50), {}, "New York", "NY"};
  for (int line = 0; line < 8 + number % 8; ++line) {
    std::string text = "Line " + std::to_string(line) + " of message " + std::to_string(number) + ":";
    while (text.size() < 30 + static_cast<std::size_t>((number * 7 + line * 13) % 45)) text += " and more words";
    m.body.push_back(text);
  }
  return formatMessageFile(m);
}

// A catalogue record: one name per section and number, dates spread over 2020 to 2026.
TransferRecord recordOf(int section, int n) {
  char name[16];
  std::snprintf(name, sizeof name, "%c%06d.ZIP", allLetters[static_cast<std::size_t>(section - 1)], n);
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%02d", 1 + n % 12, 1 + n % 28, 20 + n % 7);
  return {name, std::to_string(1000 + (n * 7919) % 900000), date, "Ada Lovelace", std::to_string(n % 50),
          "An archive of useful things, number " + std::to_string(n)};
}

// Access to every base and section.
UserRecord everyArea(UserRecord record) {
  record.fields[9] = allLetters + "12";
  record.fields[10] = allLetters;
  return record;
}

void generate(const fs::path& home) {
  std::ifstream in(home / "ORVACFG.DAT", std::ios::binary);
  const std::string starter((std::istreambuf_iterator<char>(in)), {});
  std::ofstream(home / "ORVACFG.DAT", std::ios::binary) << configurationOf(starter);
  MessageIndex index{};
  for (int base = 1; base <= bases; ++base) {
    fs::create_directories(home / letterDirectory("MSGS", base));
    for (int n = 1; n <= messagesPerBase; ++n) {
      char file[16];
      std::snprintf(file, sizeof file, "MSG%05d", n);
      std::ofstream(home / letterDirectory("MSGS", base) / file, std::ios::binary) << messageOf(base, n);
    }
    index[static_cast<std::size_t>(base - 1)] = messagesPerBase;
  }
  std::ofstream(home / "INDEX.MSB", std::ios::binary) << formatMessageIndex(index);
  for (int section = 1; section <= bases; ++section) {
    std::string catalogue;
    for (int n = 1; n <= recordsPerSection; ++n) catalogue += *formatTransferRecord(recordOf(section, n));
    fs::create_directories(home / letterDirectory("FILES", section));
    std::ofstream(home / letterDirectory("FILES", section) / "XFERFILE.DAT", std::ios::binary) << catalogue;
  }
}

// Seconds to read the files once, each opened, read whole and closed; the best of a few runs.
double readOnceSeconds(const std::vector<fs::path>& paths) {
  double best = 1e9;
  std::string bytes;
  for (int run = 0; run < runs; ++run) {
    std::size_t total = 0;
    const auto start = WallClock::now();
    for (const fs::path& path : paths) {
      std::ifstream in(path, std::ios::binary);
      bytes.assign((std::istreambuf_iterator<char>(in)), {});
      total += bytes.size();
    }
    best = std::min(best, duration<double>(WallClock::now() - start).count());
    if (total == 0) return 0;
  }
  return best;
}

// Seconds from the keys, typed once the prompt has come, to the next prompt; negative when either never
// came.
double secondsUntil(Caller& caller, const std::string& prompt, const std::string& keys, const std::string& next) {
  if (!caller.waitFor(prompt, caller.received().size() - std::min(caller.received().size(), prompt.size()))) return -1;
  const std::size_t from = caller.received().size();
  const auto start = WallClock::now();
  caller.type(keys);
  if (!caller.waitFor(next, from, std::chrono::seconds(120))) return -1;
  return duration<double>(WallClock::now() - start).count();
}

std::string ms(double seconds) { return format("%.1f ms", 1000 * seconds); }

void printAgainst(const std::string& figure, double board, double reference) {
  printRow(figure, board < 0 ? "never finished" : ms(board), ms(reference), format("%.1fx", board / reference),
           "<= 2x the read", board >= 0 && board <= 2 * reference);
}

// What a caller saw last, for a run that went wrong.
std::string tail(const std::string& received) {
  std::string text = received.substr(received.size() - std::min<std::size_t>(received.size(), 3000));
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

std::string menuOfBase(int base) { return baseName(base) + " [" + allLetters[static_cast<std::size_t>(base - 1)] + "]: "; }

// The caller's whole new-scan of basesRead bases, from base A; negative when a base never ended.
double continuousReadSeconds(Caller& caller) {
  double total = 0;
  for (int base = 1; base <= basesRead; ++base) {
    const double seconds = secondsUntil(caller, menuOfBase(base), "C", menuOfBase(base));
    if (seconds < 0 || caller.received().find(std::to_string(messagesPerBase) + " NEW " + baseName(base)) == std::string::npos)
      return -1;
    total += seconds;
    if (base < basesRead && !caller.typeUntilEchoed("+")) return -1;
  }
  return total;
}

// Ada, who has read nothing, logged on at the main menu. A caller who dials while the board restarts
// after the call before hears nothing and dials again.
struct Call {
  std::unique_ptr<Caller> line;
  std::unique_ptr<Conversation> talk;
};
bool logOn(Call& call, const RunningBoard& board, const UserRecord& ada) {
  // The call before is saved once its line is down: its account is written over only after that.
  if (call.line) {
    call.line->hangUp();
    if (!dialUntilAnswered(board.port()).answered) return false;
  }
  call = {};
  const auto deadline = WallClock::now() + std::chrono::seconds(60);
  while (WallClock::now() < deadline) {
    writeAccounts(board.home(), {ada});
    call.line = std::make_unique<Caller>(board.port());
    call.talk = std::make_unique<Conversation>(*call.line);
    if (!call.talk->answer(ansiQuestion, "N")) continue;
    return call.talk->answer("Please enter your name: ", "ada lovelace;secret\r") &&
           call.talk->answer("Display User and System Stats (Y/n)? ", "N") && call.talk->sees("MAIN MENU: ");
  }
  return false;
}

std::vector<fs::path> messagesRead(const fs::path& home) {
  std::vector<fs::path> paths;
  for (int base = 1; base <= basesRead; ++base)
    for (int n = 1; n <= messagesPerBase; ++n) {
      char file[16];
      std::snprintf(file, sizeof file, "MSG%05d", n);
      paths.push_back(home / letterDirectory("MSGS", base) / file);
    }
  return paths;
}

}  // namespace

int main() {
  RunningBoard board(generate, {}, {}, {"ORVANET_CLOCK_RATE=1"});
  const UserRecord ada = everyArea(newYorkCaller("Ada Lovelace", "SECRET"));
  Call call;

  // Every run is a call of its own by a caller who has read nothing: the user file is written anew
  // before each.
  double reading = 1e9;
  for (int run = 0; run < runs && reading >= 0; ++run) {
    if (!logOn(call, board, ada) || !call.talk->answer("MAIN MENU: ", "A")) {
      std::printf("the caller never reached the message menu:\n%s\n", call.line->received().c_str());
      return 1;
    }
    const double seconds = continuousReadSeconds(*call.line);
    if (seconds < 0) std::printf("a base's reading never ended:\n%s\n", tail(call.line->received()).c_str());
    reading = seconds < 0 ? seconds : std::min(reading, seconds);
  }
  printAgainst("message bases (26 x 250): new-scan count and 1,000 messages read", reading,
               readOnceSeconds(messagesRead(board.home())));

  std::vector<fs::path> catalogues;
  for (int section = 1; section <= bases; ++section)
    catalogues.push_back(board.home() / letterDirectory("FILES", section) / "XFERFILE.DAT");
  if (!logOn(call, board, ada) || !call.talk->answer("MAIN MENU: ", "*") ||
      !call.talk->sees("Auto Pause off.") || !call.talk->answer("MAIN MENU: ", "X")) {
    std::printf("the caller never reached the transfer menu:\n%s\n", call.line->received().c_str());
    return 1;
  }
  Caller& line = *call.line;
  // One record in one section has the name; few records are as new as the caller's last call.
  double search = 1e9, fresh = 1e9;
  for (int run = 0; run < runs; ++run) {
    const std::string menu = "UL/DL [All]: ";
    if (!call.talk->answer(menu, "F")) break;
    search = std::min(search, secondsUntil(line, "Search for: ", "Q004321\r", menu));
    if (line.received().find("Matches found: 1") == std::string::npos) search = -1;
    if (!call.talk->answer(menu, "N")) break;
    // The date offered is the caller's last call, 12-20-26.
    fresh = std::min(fresh, secondsUntil(line, "Search from date (YYMMDD): 261220", "\r", menu));
    if (search < 0) break;
  }
  if (search < 0 || fresh < 0) std::printf("a listing never ended:\n%s\n", tail(line.received()).c_str());
  const double catalogueRead = readOnceSeconds(catalogues);
  printAgainst("transfer sections (26 x 10,000): F search of all sections", search, catalogueRead);
  printAgainst("transfer sections (26 x 10,000): N new files since a date", fresh, catalogueRead);
  return 0;
}
