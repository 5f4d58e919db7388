/*
 * Turns the caller's telnet byte stream into plain data plus answers, one byte at a time through a
 * small state machine, and escapes bytes going the other way. Option commands found by decode go
 * to received, which runs them through the answer state table, while the board's own requests go
 * through ask; both work on the same per-option Side records. Agreement to the terminal type
 * option sets off a chain in which each name that comes asks for the next until the list is
 * complete. Nothing is sent from here: answers are appended to the caller's reply string, which
 * has to be sent on in order.
 */
#include "platform/linux/telnet_codec.h"

#include <algorithm>

namespace orva {

namespace {

constexpr unsigned char cr = 13, lf = 10;
// The answer to "Are You There": a line of its own, whatever the caller was typing.
constexpr std::string_view areYouThereAnswer = "\r\n[Yes]\r\n";

void send(std::string& reply, unsigned char verb, unsigned char option) {
  reply += static_cast<char>(telnet::iac);
  reply += static_cast<char>(verb);
  reply += static_cast<char>(option);
}

// We echo and go without go-ahead; binary both ways is for external programs.
bool acceptLocal(unsigned char option) {
  return option == telnet::echo || option == telnet::suppressGoAhead || option == telnet::binary;
}

// Consulted only when the caller makes the first move. An option the board asked for itself comes
// into force on the caller's WILL without passing this list.
bool acceptRemote(unsigned char option) {
  return option == telnet::suppressGoAhead || option == telnet::binary || option == telnet::terminalType ||
         option == telnet::windowSize;
}

}  // namespace

void TelnetCodec::decode(std::string_view bytes, std::string& data, std::string& reply) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // Binary data up to the next IAC is the data itself: a transfer is mostly such runs.
    if (state_ == State::data && !afterCr_ && (transparent_ || remoteEnabled(telnet::binary))) {
      // With no IAC left, find gives npos and min cuts it to the end of the input. Otherwise the
      // run stops just before the IAC, which the switch below then handles as the start of a
      // command. A pending CR keeps this shortcut off, since the byte after it may have to be
      // dropped.
      const std::size_t end = std::min(bytes.find(static_cast<char>(telnet::iac), at), bytes.size());
      data.append(bytes.substr(at, end - at));
      if (end == bytes.size()) break;
      at = end;
    }
    auto byte = static_cast<unsigned char>(bytes[at]);
    switch (state_) {
      case State::data:
        if (byte == telnet::iac) state_ = State::iac;
        else dataByte(byte, data);
        break;
      case State::iac:
        if (byte == telnet::iac) {
          // A doubled IAC is one data byte of 255. It goes through dataByte so that a CR just
          // before it is settled too.
          dataByte(byte, data);
          state_ = State::data;
        } else if (byte >= telnet::will && byte <= telnet::dont) {
          // The four verbs are the consecutive values 251 to 254, so the range test catches
          // exactly these; the option they speak of is the next byte, possibly in the next read.
          verb_ = byte;
          state_ = State::verb;
        } else if (byte == telnet::sb) {
          state_ = State::subOption;
        } else if (byte == telnet::ayt) {
          // An external program's stream is not ours to write into: there it goes unanswered.
          if (!transparent_) reply += areYouThereAnswer;
          state_ = State::data;
        } else {
          state_ = State::data;   // NOP, GA and the like carry nothing for the board
        }
        break;
      case State::verb:
        received(verb_, byte, reply);
        state_ = State::data;
        break;
      case State::subOption:
        subOption_ = byte;
        sub_.clear();
        // An IAC in the option's place is taken as the start of a command, so IAC SB IAC SE ends
        // at once with nothing kept.
        state_ = byte == telnet::iac ? State::subIac : State::sub;
        break;
      case State::sub:
        if (byte == telnet::iac) state_ = State::subIac;
        else keepSubnegotiationByte(byte);
        break;
      case State::subIac:
        if (byte == telnet::se) {
          state_ = State::data;
          subnegotiationEnded(reply);
        } else {
          // Doubled, IAC stands for a byte of 255: a window 255 columns wide arrives as 0 255 255.
          // After any other byte the subnegotiation simply goes on, without that byte.
          if (byte == telnet::iac) keepSubnegotiationByte(byte);
          state_ = State::sub;
        }
        break;
    }
  }
}

// The CR itself is passed on at once and only the byte after it is judged, so ENTER never waits
// for a second byte. 13 10 and 13 0 both give 13, while 13 65 gives both bytes.
void TelnetCodec::dataByte(unsigned char byte, std::string& data) {
  if (afterCr_) {
    afterCr_ = false;
    if (byte == 0 || byte == lf) return;
  }
  if (byte == cr && !transparent_ && !remoteEnabled(telnet::binary)) afterCr_ = true;
  data += static_cast<char>(byte);
}

std::string TelnetCodec::escape(std::string_view bytes) {
  std::string out;
  escapeOnto(out, bytes);
  return out;
}

// Runs without an IAC are appended whole: a listing has none.
void TelnetCodec::escapeOnto(std::string& out, std::string_view bytes) {
  constexpr char iac = static_cast<char>(telnet::iac);
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t found = bytes.find(iac, at);
    // The run takes in the IAC that ends it and the line after adds the second one: 65 255 66 goes
    // out as 65 255, 255, 66.
    const std::size_t end = found == std::string_view::npos ? bytes.size() : found + 1;
    out.append(bytes.substr(at, end - at));
    if (found != std::string_view::npos) out += iac;
    at = end;
  }
}

void TelnetCodec::start(std::string& reply) {
  askLocal(telnet::echo, true, reply);
  askLocal(telnet::suppressGoAhead, true, reply);
  askRemote(telnet::suppressGoAhead, true, reply);
  askRemote(telnet::terminalType, true, reply);
  askRemote(telnet::windowSize, true, reply);
}

void TelnetCodec::keepSubnegotiationByte(unsigned char byte) {
  const bool kept = subOption_ == telnet::terminalType || subOption_ == telnet::windowSize;
  // Bytes past the room are dropped without a sign, so a long name is cut rather than refused.
  if (kept && sub_.size() < subnegotiationRoom) sub_ += static_cast<char>(byte);
}

// Only what was agreed to counts: a terminal type or size the caller never offered is dropped.
void TelnetCodec::subnegotiationEnded(std::string& reply) {
  if (subOption_ == telnet::terminalType && remoteEnabled(telnet::terminalType) && !sub_.empty() &&
      static_cast<unsigned char>(sub_[0]) == telnet::is) {
    terminalTypeGiven(sub_.substr(1), reply);
  } else if (subOption_ == telnet::windowSize && remoteEnabled(telnet::windowSize) && sub_.size() == 4) {
    // Each byte is made unsigned before the shift, or values above 127 would turn negative. The
    // bytes 0 80 0 24 give 80 columns and 24 rows, and 1 44 gives 300.
    auto at = [&](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(sub_[i])); };
    columns_ = at(0) << 8 | at(1);
    rows_ = at(2) << 8 | at(3);
    sizeTold_ = true;
    terminalNews_ = true;
  }
  sub_.clear();
}

void TelnetCodec::askTerminalType(std::string& reply) {
  if (typesComplete_ || typeRequests_ >= mostTerminalTypes) return;
  ++typeRequests_;
  const char request[] = {static_cast<char>(telnet::iac), static_cast<char>(telnet::sb),
                          static_cast<char>(telnet::terminalType), static_cast<char>(telnet::send),
                          static_cast<char>(telnet::iac), static_cast<char>(telnet::se)};
  reply.append(request, sizeof request);
}

// RFC 1091: a terminal with a list gives its next name at each request and repeats its last one at
// the end; some start the list over instead.
void TelnetCodec::terminalTypeGiven(std::string name, std::string& reply) {
  if (typesComplete_) return;
  terminalNews_ = true;
  // The last name is compared for lists that repeat their end (A, B, B) and the first for lists
  // that start over (A, B, A). This has to come before the push, or a name would match itself.
  const bool seen = !terminalTypes_.empty() && (name == terminalTypes_.back() || name == terminalTypes_.front());
  if (!seen) terminalTypes_.push_back(std::move(name));
  typesComplete_ = seen || terminalTypes_.size() >= mostTerminalTypes;
  askTerminalType(reply);
}

bool TelnetCodec::terminalAnswersDue() const {
  auto asked = [&](unsigned char option) {
    return remote_[option].state == Side::wantYes || remote_[option].state == Side::wantNo;
  };
  if (asked(telnet::terminalType) || asked(telnet::windowSize)) return true;
  // One request is out for each name received, plus one while the next is awaited: after two names
  // and a third request, 3 > 2 means an answer is still due.
  if (remoteEnabled(telnet::terminalType) && !typesComplete_ && typeRequests_ > terminalTypes_.size()) return true;
  return remoteEnabled(telnet::windowSize) && !sizeTold_;
}

void TelnetCodec::setTransparent(bool on) {
  transparent_ = on;
  // A CR from before the switch must not swallow a 0 or 10 that opens the program's data.
  afterCr_ = false;
}

namespace {

// A request of ours for one side of an option (RFC 1143, section 7).
void ask(auto& side, bool enable, unsigned char yesVerb, unsigned char noVerb, unsigned char option,
         std::string& reply) {
  using S = std::remove_reference_t<decltype(side)>;
  switch (side.state) {
    case S::no:
      if (enable) {
        side.state = S::wantYes;
        send(reply, yesVerb, option);
      }
      break;
    case S::yes:
      if (!enable) {
        side.state = S::wantNo;
        send(reply, noVerb, option);
      }
      break;
    case S::wantNo:
      // With an answer outstanding nothing is sent; only the latest wish is remembered, and answer
      // acts on it when the peer replies. Asking for the mode already requested cancels a queued
      // change.
      side.opposite = enable;
      break;
    case S::wantYes:
      side.opposite = !enable;
      break;
  }
}

// The peer's announcement for one side of an option (RFC 1143, section 7).
void answer(auto& side, bool enable, bool acceptable, unsigned char yesVerb, unsigned char noVerb,
            unsigned char option, std::string& reply) {
  using S = std::remove_reference_t<decltype(side)>;
  if (enable) {
    switch (side.state) {
      case S::no:
        if (acceptable) {
          side.state = S::yes;
          send(reply, yesVerb, option);
        } else {
          send(reply, noVerb, option);
        }
        break;
      case S::yes:
        break;
      case S::wantNo:   // a refusal answered by WILL/DO: the peer erred, settled as RFC 1143 says
        side.state = side.opposite ? S::yes : S::no;
        side.opposite = false;
        break;
      case S::wantYes:
        if (side.opposite) {
          // The board changed its mind while waiting: the agreement is answered with the refusal,
          // and the peer's confirmation of that is awaited next.
          side.state = S::wantNo;
          side.opposite = false;
          send(reply, noVerb, option);
        } else {
          side.state = S::yes;
        }
        break;
    }
  } else {
    switch (side.state) {
      case S::no:
        break;
      case S::yes:
        side.state = S::no;
        send(reply, noVerb, option);
        break;
      case S::wantNo:
        if (side.opposite) {
          side.state = S::wantYes;
          side.opposite = false;
          send(reply, yesVerb, option);
        } else {
          side.state = S::no;
        }
        break;
      case S::wantYes:
        side.state = S::no;
        // A refusal already gives what a queued request to switch off wanted, so it is dropped
        // unsent.
        side.opposite = false;
        break;
    }
  }
}

}  // namespace

void TelnetCodec::askLocal(unsigned char option, bool enable, std::string& reply) {
  ask(local_[option], enable, telnet::will, telnet::wont, option, reply);
}

void TelnetCodec::askRemote(unsigned char option, bool enable, std::string& reply) {
  ask(remote_[option], enable, telnet::doOption, telnet::dont, option, reply);
}

void TelnetCodec::received(unsigned char verb, unsigned char option, std::string& reply) {
  // WILL and WONT speak of the caller's own side, DO and DONT of ours.
  const bool remote = verb == telnet::will || verb == telnet::wont;
  Side& side = remote ? remote_[option] : local_[option];
  const bool settled = side.state == Side::no || side.state == Side::yes;
  if (settled && side.answers >= answersPerSide) return;   // the answers to our own requests still count
  const std::size_t before = reply.size();
  const bool wasEnabled = side.state == Side::yes;
  if (remote)
    answer(side, verb == telnet::will, acceptRemote(option), telnet::doOption, telnet::dont, option, reply);
  else
    answer(side, verb == telnet::doOption, acceptLocal(option), telnet::will, telnet::wont, option, reply);
  // The reply may already hold earlier answers, so growth shows that one was sent. Agreement to
  // our own request sends nothing and is not counted; after 16 counted answers a settled side
  // keeps its state.
  if (reply.size() != before) ++side.answers;
  // Only the change into force asks for the first name, so a repeated WILL brings no extra
  // request.
  if (remote && option == telnet::terminalType && !wasEnabled && side.state == Side::yes) askTerminalType(reply);
}

}  // namespace orva
