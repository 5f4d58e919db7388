#pragma once
// The board's non-local exits. Each is thrown where the board restarts, exits, goes back to the main
// menu or hangs up, and caught in exactly one place.
namespace orva {

struct RestartBoard {};          // caught by the pass loop: a fresh Board, from the top
struct ExitBoard {               // caught by the pass loop, which returns the status to main
  int status = 0;
};
struct MainMenuRecovery {};      // caught by the main menu loop (error numbers 11 and 52)
struct HangUp {};                // caught where the call ends: hang-up sequence, accounting, restart
// F3: abandon what runs; the session runner catches it and brings up the sysop menu.
struct SysopMenuJump {};
// A goodbye-after-transfer time-out: logoff continues after its comment question.
struct LogoffAfterTransfer {};
// The daily event batch is due: the pass loop runs EVENT.BAT as a child and comes back.
struct RunDailyEvent {};

}  // namespace orva
