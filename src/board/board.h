#pragma once
#include <string>
#include "board/call_clock_state.h"
#include "board/config.h"
#include "board/current_user.h"
#include "board/display_state.h"
#include "board/edit_state.h"
#include "board/input_state.h"
#include "board/modem_state.h"
#include "board/output_state.h"
#include "board/protocol_table.h"
#include "board/read_state.h"
#include "board/status_state.h"
#include "board/transfer_state.h"
#include "board/user_file_state.h"
#include "platform/platform.h"

namespace orva {

// Fixed identification texts.
inline constexpr const char* versionText = "v1.54";
inline constexpr const char* updateDateText = "04-02-1994";
inline constexpr const char* authorCredit = "The ORVANET Team";
inline constexpr const char* buildTag = "ORVA-LNX";
inline constexpr const char* sysopName = "System Operator";

// Everything one pass of the board knows. A restart builds a fresh one; only files outlive it.
struct Board {
  Board(Platform& platform, std::string commandLine) : os(platform), commandLine(std::move(commandLine)) {}
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  Platform& os;
  std::string commandLine;   // upper-cased at start
  int lastError = 0;
  bool mainMenuActive = false;   // the main menu loop runs: errors 11 and 52 may go back to it
  bool firstPass = false;        // the process's first: start-up shows the sysop where callers come in

  Config config;
  ModemState modem;
  OutputState out;
  InputState in;
  DisplayState display;
  CallClock time;
  StatusState stats;
  CurrentUser user;
  UserFileState userFile;
  EditState edit;
  ReadState read;
  TransferState transfer;

  int currentProtocol = zmodemProtocol;
  int callerLogLimit = 100;
  int transferLogLimit = 100;   // older XFER.LOG lines kept behind the new ones
  int postsLeft = 0;   // set to postLimit as every call starts

  // The line of the configured COM port (a null line for 0).
  Line& line() { return os.line(config.comPort); }
  Files& files() { return os.files(); }
  Clock& clock() { return os.clock(); }
  Console& console() { return os.console(); }
};

inline const char* const lineEnd = "\r\n";
inline const char* const doubleLineEnd = "\r\n\r\n";
inline const char* const csi = "\x1b[";

}  // namespace orva
