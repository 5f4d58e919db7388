#pragma once

namespace orva {

// What a serial line makes of the carrier it reads: once a carrier it saw has dropped, that call is over
// until the board drops DTR. Until then the line sends nothing of the board's (a modem back in command
// mode would take the text for commands, and "at a" for an answer) and reports no carrier, so that a
// call the modem took meanwhile is not carried on as the one that ended.
class CarrierLatch {
 public:
  // The carrier as read from the modem; returns the carrier the board is told of.
  bool read(bool carrier) {
    if (carrier && !dropped_) seen_ = true;
    if (!carrier && seen_) dropped_ = true;
    return carrier && !dropped_;
  }
  bool callEnded() const { return dropped_; }
  void dtrDropped() { seen_ = dropped_ = false; }

 private:
  bool seen_ = false;
  bool dropped_ = false;
};

}  // namespace orva
