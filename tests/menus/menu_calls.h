#pragma once
// A caller on the simulated line who logs on to a copy of the starter board and reaches the main
// menu; the test adds its own steps from "MAIN MENU: " on and ends them with logOff.
#include <string>

#include "users/user_calls.h"

namespace orva::testing {

inline const std::string ansiQuestion = "Would you like Ansi Color/Graphics (ENTER=No)? ";

// Ada Lovelace of New York, 4 calls before this one, 2 posts, 9 reads, last call 12-20-26.
inline void callerLogsOn(SimCall& call, const std::string& access = "AB12", const std::string& colour = "N",
                         const std::string& at = "2026-12-22T20:15:00") {
  call.startAt(at);
  addAccounts(call, {account("Ada Lovelace", hashPassword("SECRET"), access)});
  call.connect("CONNECT 2400")
      .when(ansiQuestion).type(colour)
      .when("Please enter your name: ").type("ada lovelace;secret\r")
      .when("Display User and System Stats (Y/n)? ").type("N");
}

// The sysop at the keyboard logs on as a caller would (SPACE at the waiting screen).
inline void localLogon(SimCall& call, const std::string& access = "AB12") {
  startLocal(call);
  addAccounts(call, {account("Ada Lovelace", hashPassword("SECRET"), access)});
  call.when("Waiting for User").type(" ");
  call.when("Please enter your name: ").type("ada lovelace;secret\r");
  call.when("Display User and System Stats (Y/n)? ").type("N");
}

inline void logOff(SimCall& call) {
  call.when("MAIN MENU: ").type("G");
  call.when("(N/y/abort)? ").type("N");
}

// What the caller (or, in a local session, the screen) received after the first time the text
// appeared, without colour sequences.
inline std::string after(const std::string& all, const std::string& text) {
  std::size_t at = all.find(text);
  return at == std::string::npos ? std::string() : all.substr(at);
}

}  // namespace orva::testing
