#pragma once
#include <string>
#include <string_view>

namespace orva {

// How the serial channel is opened (8-N-1 always).
struct LineSettings {
  int speed = 2400;
  bool rtsCts = false;          // "RS,CS": wait for CTS; "DS0,CS30000": CTS with DSR ignored
  std::string deviceText;       // "COM1: 2400,N,8,1,LF,RS,CS", for the record and the error log
};

// Modem status register bits of an 8250 UART.
namespace modemStatus {
constexpr int cts = 16, dsr = 32, ring = 64, carrier = 128;
}

// What a line watches while the transfer driver has it: the way the file goes, and how long the
// driver may move no byte of it that way (in real seconds).
struct TransferWatch {
  enum class Way { toCaller, fromCaller } way;
  double stallSeconds;
};

// One telephone line: a serial device with a Hayes modem, or the built-in telnet line.
class Line {
 public:
  virtual ~Line() = default;
  virtual void open(const LineSettings& settings) = 0;   // raises DTR; throws DosError on failure
  virtual void close() = 0;
  virtual int readByte() = 0;                            // -1 when nothing is waiting
  virtual int available() = 0;                           // bytes waiting to be read
  // Each write marks how far the input had arrived by then (what the device holds is taken in first).
  virtual void write(std::string_view bytes) = 0;
  virtual void discardInput() = 0;                       // everything received so far
  // What arrived before the last write: keys typed ahead of what the board sent, not an answer to it.
  virtual void discardInputBeforeLastWrite() = 0;
  virtual void setDtr(bool on) = 0;
  virtual int modemStatus() = 0;                         // 8250 modem status register
  virtual bool lineStatusReady() { return true; }        // transmitter ready (line status register)
  // Where callers reach the line, for the sysop ("telnet 127.0.0.1:2323", "/dev/ttyUSB0"); empty
  // when there is nothing to tell.
  virtual std::string address() const { return {}; }
  // What the line knows of the caller's terminal, in one line for the sysop ("Terminal: xterm, 80 x
  // 24, UTF-8 (detected)"); empty when it knows nothing.
  virtual std::string callerTerminal() const { return {}; }
  // Runs a shell command with the caller's line as its standard input and output (doors, the
  // transfer driver). The board neither reads nor writes the line meanwhile. Returns the exit status.
  virtual int runAttached(const std::string& shellCommand, const std::string& workingDirectory) = 0;
  // The same for the transfer driver, which is hung up as though the caller had gone once it has
  // moved no byte the file's way for the watch's time: a stalled transfer ends as a dropped one,
  // whatever its own time-outs. A line that cannot count what crosses it leaves the driver to those.
  virtual int runTransfer(const std::string& shellCommand, const std::string& workingDirectory,
                          const TransferWatch& watch) {
    (void)watch;
    return runAttached(shellCommand, workingDirectory);
  }
};

class Shell;

// comPort 0: no modem at all.
class NullLine : public Line {
 public:
  explicit NullLine(Shell* shell = nullptr) : shell_(shell) {}
  void open(const LineSettings&) override {}
  void close() override {}
  int readByte() override { return -1; }
  int available() override { return 0; }
  void write(std::string_view) override {}
  void discardInput() override {}
  void discardInputBeforeLastWrite() override {}
  void setDtr(bool) override {}
  int modemStatus() override { return 0; }
  int runAttached(const std::string& shellCommand, const std::string& workingDirectory) override;

 private:
  Shell* shell_;   // the platform's, so that its console steps aside; a plain one when not given
};

}  // namespace orva
