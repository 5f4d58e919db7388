#pragma once
#include <array>
#include <string>
#include <string_view>

namespace orva {

namespace telnet {
constexpr unsigned char se = 240, nop = 241, ayt = 246, sb = 250, will = 251, wont = 252, doOption = 253,
                        dont = 254, iac = 255;
constexpr unsigned char binary = 0, echo = 1, suppressGoAhead = 3;
}  // namespace telnet

// The telnet protocol of the caller's connection, with no I/O of its own: what arrives is split into
// data and the answers owed to the caller; what the board sends is escaped. The parser's state lives
// here between reads, so a command or a CR pair split across two reads is taken whole.
class TelnetCodec {
 public:
  // Takes bytes from the caller: data bytes are appended to data, negotiation answers to reply.
  // Subnegotiations are skipped without being kept, so they take no room however long they run.
  void decode(std::string_view bytes, std::string& data, std::string& reply);
  // The board's bytes as they go on the wire: 0xFF doubled.
  static std::string escape(std::string_view bytes);
  static void escapeOnto(std::string& out, std::string_view bytes);   // appended to out

  // The board's opening offer: it echoes, and go-ahead is suppressed both ways.
  void start(std::string& reply);
  // Ask for an option on our side (WILL/WONT) or the caller's (DO/DONT); nothing is sent when the
  // option is already in force or already being asked for.
  void askLocal(unsigned char option, bool enable, std::string& reply);
  void askRemote(unsigned char option, bool enable, std::string& reply);
  bool localEnabled(unsigned char option) const { return local_[option].state == Side::yes; }
  bool remoteEnabled(unsigned char option) const { return remote_[option].state == Side::yes; }

  // Transparent: no CR handling, whatever the modes (an external program has the line).
  void setTransparent(bool on);

 private:
  // One side of one option, kept the RFC 1143 way: a request for the mode already in force is
  // never answered, so a peer that re-announces cannot start a loop. A peer that flips the mode
  // back after every answer still could: after this many answers, requests the peer starts are ignored.
  static constexpr int answersPerSide = 16;
  struct Side {
    enum State { no, yes, wantNo, wantYes } state = no;
    bool opposite = false;   // the queued request for the other mode
    int answers = 0;
  };
  void received(unsigned char verb, unsigned char option, std::string& reply);
  void dataByte(unsigned char byte, std::string& data);

  std::array<Side, 256> local_{};
  std::array<Side, 256> remote_{};
  enum class State { data, iac, verb, sub, subIac } state_ = State::data;
  unsigned char verb_ = 0;
  bool afterCr_ = false;
  bool transparent_ = false;
};

}  // namespace orva
