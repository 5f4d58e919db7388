// The caller's bytes as they arrive on the telnet line, through the protocol decoder (split into reads
// of a size the input chooses) and into inputLine with options the input chooses, line after line
// until the caller hangs up.
//   byte 1: the line options; byte 2: the maximum length; byte 3: the size of each read (0: all at once)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/board_exits.h"
#include "platform/linux/telnet_codec.h"
#include "fuzz_input.h"
#include "support/sim_board.h"
#include "terminal/input.h"

namespace {

orva::LineOptions optionsFrom(std::uint8_t bits, std::uint8_t maxLength) {
  orva::LineOptions o;
  o.upperCase = bits & 1;
  o.singleKey = bits & 2;
  o.quoteToApostrophe = bits & 4;
  o.capitaliseFirst = bits & 8;
  o.inputMode = static_cast<orva::InputMode>((bits >> 4) % 5);
  o.forbiddenSet = static_cast<orva::ForbiddenSet>((bits >> 6) % 4);
  o.maxLength = maxLength;
  return o;
}

// What reaches the board of the caller's bytes; the decoder's answers go back to the caller, at most
// one short answer for each command (three bytes for a three-byte negotiation, a nine-byte line for a
// two-byte "Are You There"), so no stream of commands makes the board say much more than the caller.
std::string decoded(std::string_view wire, std::size_t readSize) {
  orva::TelnetCodec codec;
  std::string data, reply;
  codec.start(reply);
  const std::size_t offer = reply.size();
  if (readSize == 0) readSize = wire.size();
  for (std::size_t at = 0; at < wire.size(); at += readSize) codec.decode(wire.substr(at, readSize), data, reply);
  orva::fuzz::require(2 * (reply.size() - offer) <= 9 * wire.size(), "the board answers each command once, briefly");
  return data;
}

// Whatever the board sends, escaped and decoded again by a transparent peer, arrives unchanged.
void escapeReadsBack(std::string_view bytes) {
  orva::TelnetCodec peer;
  peer.setTransparent(true);
  std::string data, reply;
  peer.decode(orva::TelnetCodec::escape(bytes), data, reply);
  orva::fuzz::require(data == bytes, "escaped bytes decode to themselves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orva::fuzz::FuzzInput in(data, size);
  const std::uint8_t bits = in.byte();
  const orva::LineOptions options = optionsFrom(bits, in.byte());
  const std::size_t readSize = in.byte();
  escapeReadsBack(in.rest());

  orva::SimBoard sim;
  sim.connectCaller();
  sim.line().callerTypes(decoded(in.rest(), readSize));
  // Once the bytes are read the caller hangs up, which ends the last line waiting for more.
  sim.clock().scheduleIn(5, [&sim] { sim.line().dropCarrier(); });
  try {
    for (;;) static_cast<void>(orva::inputLine(sim.board, options));
  } catch (const orva::HangUp&) {
  }
  return 0;
}
