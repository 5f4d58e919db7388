#pragma once
#include <sys/types.h>

namespace orva {

// SIGTERM (a service manager's stop), SIGHUP (the sysop's terminal closed) and SIGINT (Ctrl-C where
// the board's input is not its terminal, whose raw mode makes Ctrl-C a key) ask the board to stop.
// The first is only counted: the board ends the call it serves as the sysop's hang-up does, records
// it and exits. A second SIGTERM or SIGINT ends the process at once, killing the program that has the
// caller's line and giving the terminal back; a SIGHUP only ever asks once. A signal the board was
// started to ignore (nohup) stays ignored.
void takeStopSignals();
bool stopSignalled();

// The process group of the program that has the caller's line (a door, the transfer driver), for a
// second signal to end with the board; 0 when none runs.
void setAttachedGroup(pid_t group);

}  // namespace orva
