#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva {

namespace telnet {
constexpr unsigned char se = 240, nop = 241, ayt = 246, sb = 250, will = 251, wont = 252, doOption = 253,
                        dont = 254, iac = 255;
constexpr unsigned char binary = 0, echo = 1, suppressGoAhead = 3, terminalType = 24, windowSize = 31;
constexpr unsigned char is = 0, send = 1;   // the first byte of a terminal type subnegotiation
}  // namespace telnet

// The telnet protocol of the caller's connection, with no I/O of its own: what arrives is split into
// data and the answers owed to the caller; what the board sends is escaped. The parser's state lives
// here between reads, so a command or a CR pair split across two reads is taken whole.
class TelnetCodec {
 public:
  // How many names a terminal may give for itself (RFC 1091 lets it offer a list, one per request).
  static constexpr std::size_t mostTerminalTypes = 8;

  // Takes bytes from the caller: data bytes are appended to data, negotiation answers to reply.
  // Subnegotiations are skipped, except for the few bytes of a terminal type or window size, so
  // they take no room however long they run.
  void decode(std::string_view bytes, std::string& data, std::string& reply);
  // The board's bytes as they go on the wire: 0xFF doubled.
  static std::string escape(std::string_view bytes);
  static void escapeOnto(std::string& out, std::string_view bytes);   // appended to out

  // The board's opening offer: it echoes, go-ahead is suppressed both ways, and the caller is asked
  // for its terminal's type and window size.
  void start(std::string& reply);
  // Ask for an option on our side (WILL/WONT) or the caller's (DO/DONT); nothing is sent when the
  // option is already in force or already being asked for.
  void askLocal(unsigned char option, bool enable, std::string& reply);
  void askRemote(unsigned char option, bool enable, std::string& reply);
  bool localEnabled(unsigned char option) const { return local_[option].state == Side::yes; }
  bool remoteEnabled(unsigned char option) const { return remote_[option].state == Side::yes; }

  // Transparent: no CR handling, whatever the modes (an external program has the line).
  void setTransparent(bool on);

  // The names the terminal gave, in its order of preference, as sent (cut to what a subnegotiation
  // keeps). A terminal that offers several is asked again until its list comes round or repeats its
  // last.
  const std::vector<std::string>& terminalTypes() const { return terminalTypes_; }
  // Its window in columns and rows, as last told; zero where it has not told (or does not know).
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // True once since the last call when a terminal type or window size has come.
  bool takeTerminalNews() { return std::exchange(terminalNews_, false); }
  // Whether an answer about the terminal is still to come: a request not yet answered, or a list
  // of names still being offered.
  bool terminalAnswersDue() const;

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
  // The most of a subnegotiation kept: a terminal type of the longest RFC 1091 allows, with room.
  static constexpr std::size_t subnegotiationRoom = 64;

  void received(unsigned char verb, unsigned char option, std::string& reply);
  void dataByte(unsigned char byte, std::string& data);
  void keepSubnegotiationByte(unsigned char byte);
  void subnegotiationEnded(std::string& reply);
  void askTerminalType(std::string& reply);
  void terminalTypeGiven(std::string name, std::string& reply);

  std::array<Side, 256> local_{};
  std::array<Side, 256> remote_{};
  enum class State { data, iac, verb, subOption, sub, subIac } state_ = State::data;
  unsigned char verb_ = 0;
  bool afterCr_ = false;
  bool transparent_ = false;
  unsigned char subOption_ = 0;
  std::string sub_;                      // a terminal type's or window size's bytes as they come
  std::vector<std::string> terminalTypes_;
  bool typesComplete_ = false;           // the list came round, repeated itself or is long enough
  std::size_t typeRequests_ = 0;
  int columns_ = 0, rows_ = 0;
  bool sizeTold_ = false;
  bool terminalNews_ = false;
};

}  // namespace orva
