#pragma once
#include <map>
#include <string>
#include <string_view>

namespace orva {

// The Hayes modem the telnet line puts between the board and its callers, with no I/O of its own:
// AT command lines from the board get their result texts, a waiting caller rings, ATA answers with
// the connect text, "+++" framed by guard time returns to command mode. A caller who leaves takes the
// carrier, not the call: until the board hangs up (DTR or a hang-up command) no other caller is taken
// and what the board still sends online goes nowhere, so that nothing meant for the one who left can
// answer the next. Times are the board's clock in seconds, counting on across midnight.
class HayesModem {
 public:
  // What the line has to carry out after a step.
  struct Effects {
    std::string toBoard;       // result texts: RING, OK, the connect text
    std::string toCaller;      // the board's data while online
    bool dropCaller = false;   // hang up the caller's connection
    bool refuseCaller = false; // the ringing caller hears BUSY and is let go
    void clear() {             // for use again, keeping the strings' room
      toBoard.clear();
      toCaller.clear();
      dropCaller = refuseCaller = false;
    }
  };

  static constexpr double ringInterval = 6;

  explicit HayesModem(std::string connectText);

  // A second caller gets BUSY: a call is up or ringing, or the board took the line off hook.
  bool busy() const { return call_ != Call::none || offHook_; }
  // The caller left and the board has not hung up yet: nobody new may ring before it has.
  bool waitingForHangUp() const { return call_ == Call::left; }
  bool carrier() const { return call_ == Call::connected; }
  bool online() const { return online_; }
  bool ringing() const { return call_ == Call::ringing; }

  void callerArrived(double now, Effects& fx);   // only while not busy()
  void callerLeft();                              // the caller closed the connection or rang off
  void boardWrites(std::string_view bytes, double now, Effects& fx);
  // Online data with no escape character in it while nothing is timed, as most writes are, is taken
  // here without its time (true): it goes to the caller as it is, so the line need not read the clock
  // for every line. Its time is the next one the modem is told (a write, a tick, timeData), which can
  // make the silence before an escape look shorter than it was, never longer. Anything else is left
  // for boardWrites (false).
  bool takeUntimed(std::string_view bytes) {
    if (!online_ || call_ != Call::connected || timed() || bytes.empty() ||
        bytes.find(escape_) != std::string_view::npos)
      return false;
    escapePluses_ = 0;
    untimed_ = true;
    return true;
  }
  bool hasUntimedData() const { return untimed_; }
  void timeData(double now);
  void setDtr(bool on, Effects& fx);
  void tick(double now, Effects& fx);             // the ring repeat and the escape's closing guard
  // When tick next has work to do (board seconds), or negative when nothing is timed.
  double nextDeadline() const;
  // Only a ringing caller or an escape waiting out its guard time has anything timed.
  bool timed() const { return call_ == Call::ringing || (online_ && escapePluses_ == 3); }

 private:
  enum class Call { none, ringing, connected, left };

  void commandByte(char c, double now, Effects& fx);
  void data(std::string_view bytes, double now, Effects& fx);
  void escapeCharacter(double now);
  void execute(const std::string& line, double now, Effects& fx);
  void ring(double now, Effects& fx);
  void answer(double now, Effects& fx);
  void hangUp(Effects& fx);
  void reset();
  int reg(int n) const;
  void setRegister(int n, int value);
  double guardSeconds() const { return reg(12) / 50.0; }

  std::string connectText_;
  Call call_ = Call::none;
  bool online_ = false;
  bool offHook_ = false;
  bool dtr_ = false;
  std::map<int, int> registers_;
  char escape_ = '+';      // register 2, looked for in every write
  std::string commandLine_;
  int rings_ = 0;
  double nextRing_ = 0;
  double lastData_ = 0;    // the board's last byte while online
  bool untimed_ = false;   // data has come since, whose time is not told yet
  int escapePluses_ = 0;   // escape characters seen after a guard of silence
  double lastPlus_ = 0;
};

}  // namespace orva
