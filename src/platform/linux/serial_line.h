#pragma once
#include <termios.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/line.h"
#include "platform/line_input.h"
#include "platform/linux/carrier_latch.h"
#include "platform/linux/poll_source.h"
#include "platform/shell.h"

namespace orva {

// A COM port on a serial device with a Hayes modem behind it: 8-N-1 at the configured speed, DTR and
// the modem status lines through the device's modem-control calls.
class SerialLine : public Line, public PollSource {
 public:
  // Programs run on the line go through shell (the platform's, so that the console steps aside).
  // A device that cannot be opened is told of with openNote after the system's reason, when given
  // (how the device was chosen, and how to choose another).
  SerialLine(std::string devicePath, Shell& shell, std::string openNote = {})
      : path_(std::move(devicePath)), openNote_(std::move(openNote)), shell_(shell) {}
  ~SerialLine() override;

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
  int runTransfer(const std::string& shellCommand, const std::string& workingDirectory,
                  const TransferWatch& watch) override;
  std::string address() const override { return path_; }

  void addPollDescriptors(std::vector<pollfd>& fds) override;
  void pollDone(const std::vector<pollfd>& fds) override;
  bool hasBufferedInput() override { return !received_.empty(); }

 private:
  void openDevice();
  std::string noted() const;
  void readAvailable();
  [[noreturn]] void lost(const char* what);   // the device failed: 57 now and at every use until reopened
  bool setMode(bool forProgram);
  int runProgram(const std::string& shellCommand, const std::string& workingDirectory, const TransferWatch* watch);
  // What the device's own counters say has crossed it the given way; nothing for a device without
  // them (a pseudo-terminal).
  std::optional<std::uint64_t> bytesCrossed(TransferWatch::Way way) const;

  std::string path_;
  std::string openNote_;
  Shell& shell_;
  int fd_ = -1;                 // the device, open from the first open() to the end
  bool channelOpen_ = false;    // between open() and close(), as the board sees its channel
  bool failed_ = false;
  termios boardMode_{};         // as open() set it
  int speed_ = 0;
  LineInput received_;
  CarrierLatch carrier_;
};

}  // namespace orva
