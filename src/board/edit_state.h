#pragma once

namespace orva {

// What the editors keep for the rest of a call.
struct EditState {
  int editLineLimit = 60;   // 250 once a local session, privilege "6" or the sysop's file commands raise it
};

}  // namespace orva
