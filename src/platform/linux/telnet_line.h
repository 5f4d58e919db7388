#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/line.h"
#include "platform/line_input.h"
#include "platform/linux/arrival_signal.h"
#include "platform/linux/caller_terminal.h"
#include "platform/linux/charset_probe.h"
#include "platform/linux/charset_translator.h"
#include "platform/linux/hayes_modem.h"
#include "platform/linux/poll_source.h"
#include "platform/linux/telnet_codec.h"
#include "platform/linux/unique_fd.h"
#include "platform/shell.h"

namespace orva {

// "telnet:HOST:PORT[:CONNECT-TEXT]"; an empty host listens on every address, "[::1]" names an
// IPv6 one, and the connect text runs to the end (it may hold colons).
struct TelnetEndpoint {
  std::string host;
  std::string port;
  std::string connectText = "CONNECT 14400";
};
TelnetEndpoint parseTelnetEndpoint(const std::string& text);   // LineSetupError when it is not one

// Programs run on the line go through shell when given (the platform's, so that the console steps
// aside), else through a plain one.
std::unique_ptr<Line> makeTelnetLine(const std::string& text, Clock& clock, Shell* shell = nullptr,
                                     CharsetSetting charset = CharsetSetting::automatic);

// The built-in telnet line: a TCP listener with a Hayes modem in front of it. Callers ring the
// board, the board answers with ATA; one call at a time, later callers hear BUSY. Before a new
// caller rings, the line asks its terminal's type and size and, unless the sysop has chosen the
// character set, probes it (CharsetProbe); a caller found to be UTF-8 then gets the board's code
// page 437 translated both ways, except while a program has the line. Nothing here
// blocks or runs by itself: the work is done whenever the board looks at the line or poll(2)
// reports one of its descriptors. Output gathers into batches and goes out when one is full or the
// board waits (flushOutput); how much may be on its way to the caller at once is bounded, so that the
// caller's keys are never far behind what they answer.
class TelnetLine : public Line, public PollSource {
 public:
  TelnetLine(TelnetEndpoint endpoint, Clock& clock, Shell* shell = nullptr,
             CharsetSetting charset = CharsetSetting::automatic);
  ~TelnetLine() override;

  int port() const;   // the bound port once open (a port of 0 picks a free one)

  void open(const LineSettings& settings) override;
  void close() override;
  int readByte() override;
  int available() override;
  void write(std::string_view bytes) override;
  void discardInput() override;
  void discardInputBeforeLastWrite() override;
  void setDtr(bool on) override;
  int modemStatus() override;
  bool lineStatusReady() override;
  int runAttached(const std::string& shellCommand, const std::string& workingDirectory) override;
  int runTransfer(const std::string& shellCommand, const std::string& workingDirectory,
                  const TransferWatch& watch) override;
  std::string address() const override;
  std::string callerTerminal() const override;

  void addPollDescriptors(std::vector<pollfd>& fds) override;
  void pollDone(const std::vector<pollfd>& fds) override;
  double secondsToNextDeadline() override;
  bool hasBufferedInput() override;
  bool needsLook() override;
  void flushOutput() override;

 private:
  using RealTime = std::chrono::steady_clock::time_point;
  // A connection on its way out: what it is still owed is sent, then it is closed once the peer has
  // closed too or a short while has passed, so that its last bytes are not lost to a reset.
  struct Departing {
    UniqueFd fd;
    std::string pending;
    bool shut = false;
    RealTime until;
  };

  void listen();
  void service();
  void look();
  void takeIn(bool sockets, bool listenerReady);
  void markUnsentWrite();
  void acceptCallers();
  void readCaller();
  // The caller's terminal (telnet_greeting.cpp).
  void greet();
  void endGreetingWhenDone();
  void ring();
  void noteTerminal();
  void takeProbeAnswers(std::string& data);
  void forBoard(std::string_view data);
  void forCaller(std::string_view bytes);
  bool inputFull() const;
  void readUnsent();
  std::size_t gatherLimit() const;
  bool batchGathered() const;
  void flushCaller();
  void waitForRoom();
  void serviceDeparting();
  void apply(HayesModem::Effects& fx);
  void callerGone();
  void letGo(UniqueFd fd, std::string pending);
  void relayProgramOutput(int fd, bool& open);
  int runProgram(const std::string& shellCommand, const std::string& workingDirectory, const TransferWatch* watch);
  double boardTime();

  TelnetEndpoint endpoint_;
  Clock& clock_;
  Shell plainShell_;
  Shell& shell_;
  HayesModem modem_;
  HayesModem::Effects writeEffects_;   // kept between writes, so that a line written allocates nothing
  TelnetCodec codec_;
  CharsetSetting charsetSetting_;
  CallerTerminal terminal_;
  std::optional<CharsetProbe> probe_;   // from the connection until no answer of it can still come
  bool greeting_ = false;          // the caller is connected, and the modem not yet told of it
  bool utf8_ = false;              // the caller's bytes are translated both ways
  CharsetTranslator translator_;
  std::string typed_;              // the caller's bytes as the board gets them, when translated
  UniqueFd listener_;
  UniqueFd caller_;
  unsigned callerNumber_ = 0;      // counts connections, so a relay knows its own caller
  std::string callerOut_;          // wire bytes the caller's socket has not taken yet
  bool writeUnsent_ = false;       // callerOut_ holds board bytes that have not begun to leave
  std::size_t unsentInSocket_ = 0; // as the socket said after the last send
  RealTime stalledSince_{};        // since when the board has waited for room with none taken
  ArrivalWatch arrivals_;
  LineInput boardIn_;              // bytes for the board
  std::string* programIn_ = nullptr;   // while a program runs: where its caller's bytes go
  unsigned programCaller_ = 0;
  std::vector<Departing> departing_;
  RealTime acceptPausedUntil_{};
  bool channelOpen_ = false;
  double lastClock_ = -1;
  double dayOffset_ = 0;
};

}  // namespace orva
