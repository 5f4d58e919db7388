#include "board/board.h"
#include "terminal/input.h"
#include "terminal/line_control.h"

namespace orva {

void sendModemCommand(Board& b, const std::string& text) {
  if (b.config.comPort == 0) return;
  for (char c : text) {
    b.clock().sleep(0.05);   // modems of the time drop characters sent faster
    if (c == '~') {
      b.clock().sleep(1);
    } else {
      b.line().write(c == '|' ? std::string_view("\r") : std::string_view(&c, 1));
    }
  }
}

void sendModemEscape(Board& b, const std::string& text) {
  if (b.config.comPort == 0) return;
  // The Hayes guard time: silence on both sides or the modem takes "+++" as data.
  b.clock().sleep(1.1);
  b.line().write(text);
  b.clock().sleep(1.1);
}

void finishHangUp(Board& b) {
  // A local session reports carrier here, so nothing is sent after it; the reset at the next
  // start puts the modem back on hook.
  checkCarrier(b);
  if (b.in.carrierUp) return;
  sendModemEscape(b, b.config.modemEscape());
  sendModemCommand(b, b.config.modemHangupCmd());
}

}  // namespace orva
