#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/line.h"
#include "platform/line_input.h"
#include "platform/sim/attached_program.h"
#include "platform/sim/plain_text.h"

namespace orva {
class SimClock;

// A telephone line with a fake Hayes modem behind it and scripted callers in front.
// Command mode: every command line (ended by CR) that holds "AT" gets the configured result text
// ("OK" by default) followed by CR LF; ATA answers a ringing caller with its connect text and raises
// carrier; ATH0 and ATZ hang up, ATO goes back on line. Data mode: bytes go to the caller, except a
// "+++" framed by a second of silence on both sides, which returns to command mode. Dropping DTR
// hangs up. Every byte the board sends is kept: to the modem and to the caller separately.
class SimLine : public Line {
 public:
  static constexpr double ringIntervalSeconds = 6;
  static constexpr double guardSeconds = 1;
  static constexpr double noAnswerSeconds = 30;        // ATA with nobody there: NO CARRIER after this
  static constexpr double nextCallerDelaySeconds = 10; // after a hang-up, before the next caller rings

  explicit SimLine(SimClock& clock) : clock_(clock) {}

  void open(const LineSettings& settings) override;
  void close() override;
  int readByte() override;
  int available() override;
  void write(std::string_view bytes) override;
  void discardInput() override;
  void discardInputBeforeLastWrite() override;
  void setDtr(bool on) override;
  int modemStatus() override;
  int runAttached(const std::string& shellCommand, const std::string& workingDirectory) override;

  // The modem's result text for command lines; nullopt: the modem stays silent. A reply set for a
  // command prefix ("ATZ") wins over the general one (the longest matching prefix wins).
  void setReply(std::optional<std::string> resultText) { reply_ = std::move(resultText); }
  void setReplyFor(const std::string& commandPrefix, std::optional<std::string> resultText);
  void setAnswerDelay(double seconds) { answerDelay_ = seconds; }

  // A caller who rings from the given virtual time on (every 6 seconds until answered) and is
  // connected with connectText ("CONNECT 2400") when the board answers. Callers queue up: each
  // rings after the one before has hung up.
  void addCaller(std::string connectText, double ringFromElapsed = 0);
  // A caller connected at once, without ring or connect text: for tests of single board operations.
  void connectNow(std::string connectText = "CONNECT 2400");
  void ring();                          // one "RING" now, whether anybody calls or not
  void dropCarrier();                   // the caller hangs up
  void callerTypes(std::string_view bytes);
  // Runs after every write of the board, once its bytes have gone out: a caller who answers then has
  // typed before the board does anything else, even before its next write.
  void setAfterWrite(std::function<void()> action) { afterWrite_ = std::move(action); }
  // What the line tells of the caller's terminal (empty: nothing, as a serial line).
  void setCallerTerminal(std::string description) { callerTerminal_ = std::move(description); }
  std::string callerTerminal() const override { return callerTerminal_; }
  // Standard input for doors run with runAttached, after the caller's bytes already waiting.
  void setAttachedInput(std::string bytes) { attachedInput_ = std::move(bytes); }

  bool carrier() const { return carrier_; }
  bool dtr() const { return dtr_; }
  bool isOpen() const { return open_; }
  bool inDataMode() const { return dataMode_; }
  bool callerWaiting() const { return ringing_; }
  int bytesWaiting() const { return static_cast<int>(inbound_.size()); }   // without counting as a poll
  int callsAnswered() const { return callsAnswered_; }
  int openCount() const { return openCount_; }
  const LineSettings& settings() const { return settings_; }

  const std::string& modemText() const { return modemText_; }             // bytes sent in command mode
  const std::vector<std::string>& commands() const { return commands_; }  // command lines, without CR
  const std::string& callerText() const { return callerText_; }           // bytes the caller received
  const std::string& callerPlainText() const { return callerPlain_.text(); }
  struct DtrChange {
    double atElapsed;
    bool on;
  };
  const std::vector<DtrChange>& dtrChanges() const { return dtrChanges_; }
  const std::vector<AttachedRun>& attachedRuns() const { return attachedRuns_; }

 private:
  void noteDiscard(std::size_t waitingBefore);
  void writeCommandByte(char c);
  void writeDataByte(char c);
  void runCommandLine(const std::string& line);
  void runCommands(const std::string& commands);
  void answer();
  void connectCaller();
  void hangUp();
  void deliver(std::string_view bytes);
  void result(const std::string& command);
  void toCaller(std::string_view bytes);
  void startRinging();
  void ringAndRepeat(std::uint64_t generation);
  void settleEscape(std::uint64_t writeNumber);

  SimClock& clock_;
  LineSettings settings_;
  bool open_ = false, dtr_ = false, carrier_ = false, dataMode_ = false;
  LineInput inbound_;   // what the board will read
  std::string commandLine_;

  std::optional<std::string> reply_ = std::string("OK");
  std::map<std::string, std::optional<std::string>> replies_;
  double answerDelay_ = 0;

  struct Caller {
    std::string connectText;
    double ringFrom;
  };
  std::deque<Caller> callers_;
  bool ringing_ = false;
  bool answering_ = false;             // ATA taken, connect text not yet sent
  std::uint64_t ringGeneration_ = 0;     // bumped to cancel the rings already scheduled
  std::uint64_t answerGeneration_ = 0;   // bumped to cancel a scheduled connect or NO CARRIER
  std::string typedAhead_;             // caller bytes typed before the connection was up
  std::string attachedInput_;
  std::function<void()> afterWrite_;

  // "+++" escape: pluses held back until it is clear whether they are an escape or data.
  int heldPluses_ = 0;
  double lastDataWrite_ = -1e9;
  std::uint64_t dataWrites_ = 0;

  std::string modemText_, callerText_;
  PlainText callerPlain_;
  std::vector<std::string> commands_;
  std::vector<DtrChange> dtrChanges_;
  std::vector<AttachedRun> attachedRuns_;
  int callsAnswered_ = 0, openCount_ = 0;
  std::string callerTerminal_;
};

}  // namespace orva
