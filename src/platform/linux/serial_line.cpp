#include "platform/linux/serial_line.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <linux/serial.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dos_error.h"
#include "platform/linux/attached_program.h"
#include "platform/linux/line_speed.h"
#include "platform/shell.h"

namespace orva {

namespace {

[[noreturn]] void deviceFailure(const std::string& path, const char* what) {
  throw DosError(dosErrors::deviceIo, path + ": " + what + ": " + std::strerror(errno));
}

// Some devices (a pty, a few USB adapters) have no modem-control lines at all.
bool noModemLines() { return errno == ENOTTY || errno == EINVAL; }

// How long a write may wait for the device to take bytes (CTS held low) before it is a timeout.
constexpr int writeTimeoutMs = 30000;

}  // namespace

std::string SerialLine::noted() const { return openNote_.empty() ? std::string() : " (" + openNote_ + ")"; }

void SerialLine::lost(const char* what) {
  failed_ = true;
  deviceFailure(path_, what);
}

SerialLine::~SerialLine() {
  if (fd_ >= 0) ::close(fd_);  // the last close: HUPCL drops DTR, so a board that ends hangs up
}

void SerialLine::openDevice() {
  int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    std::string parent = path_.substr(0, path_.find_last_of('/') + 1);
    struct stat st {};
    int number = dosErrors::deviceIo;
    if (err == ENOENT) number = (parent.empty() || ::stat(parent.c_str(), &st) == 0) ? dosErrors::fileNotFound
                                                                                       : dosErrors::pathNotFound;
    if (err == EACCES || err == EPERM) number = dosErrors::permissionDenied;
    throw DosError(number, path_ + ": " + std::strerror(err) + noted());
  }
  termios mode{};
  if (::tcgetattr(fd, &mode) != 0) {
    const int err = errno;
    ::close(fd);
    throw DosError(dosErrors::deviceIo, path_ + ": not a serial device: " + std::strerror(err) + noted());
  }
  fd_ = fd;
  failed_ = false;
  carrier_.dtrDropped();   // a device opened afresh had DTR down while it was closed
}

void SerialLine::open(const LineSettings& settings) {
  close();
  if (settings.speed < 50 || settings.speed > 4000000)
    throw DosError(dosErrors::deviceIo, path_ + ": no such speed " + std::to_string(settings.speed));
  if (failed_ && fd_ >= 0) {  // the device went away: only a fresh descriptor can tell if it is back
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) openDevice();
  termios& mode = boardMode_;
  ::tcgetattr(fd_, &mode);
  ::cfmakeraw(&mode);
  mode.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  mode.c_cflag |= CS8 | CREAD | CLOCAL | HUPCL;  // carrier is read, not obeyed
  if (settings.rtsCts) mode.c_cflag |= CRTSCTS;
  mode.c_cc[VMIN] = 0;
  mode.c_cc[VTIME] = 0;
  speed_ = settings.speed;
  if (!setMode(false)) lost("cannot set line mode");
  channelOpen_ = true;
  setDtr(true);
}

// The channel closes, the device stays open: closing it would drop DTR (HUPCL, and some drivers
// whatever the flag), and the board reopens its channel right after a connect, with the call up.
// DTR is the board's to drop (setDtr), as it does at every hang-up and modem reset.
void SerialLine::close() {
  if (!channelOpen_) return;
  channelOpen_ = false;
  received_.clear();
  if (fd_ >= 0) ::tcflush(fd_, TCIFLUSH);  // the driver's buffer went with the channel on DOS too
}

void SerialLine::readAvailable() {
  if (!channelOpen_ || failed_) return;
  unsigned char buffer[1024];
  for (;;) {
    ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      received_.add(std::string_view(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n)));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) lost("read");
    return;
  }
}

int SerialLine::readByte() {
  if (!channelOpen_) return -1;
  if (failed_) deviceFailure(path_, "device lost");
  if (received_.empty()) readAvailable();
  return received_.take();
}

int SerialLine::available() {
  if (!channelOpen_) return 0;
  if (failed_) deviceFailure(path_, "device lost");
  readAvailable();
  return static_cast<int>(received_.size());
}

void SerialLine::write(std::string_view bytes) {
  if (!channelOpen_) throw DosError(dosErrors::badFileNumber, path_ + ": not open");
  if (failed_) deviceFailure(path_, "device lost");
  readAvailable();
  received_.markWrite();
  if (carrier_.callEnded()) return;   // for a caller who is gone, until the board hangs up
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) lost("write");
    pollfd p{fd_, POLLOUT, 0};
    int ready = ::poll(&p, 1, writeTimeoutMs);
    if (ready == 0) throw DosError(dosErrors::deviceTimeout, path_ + ": device timeout");
    if (ready < 0 && errno != EINTR) lost("poll");
  }
}

void SerialLine::discardInput() {
  if (!channelOpen_) return;
  if (failed_) deviceFailure(path_, "device lost");
  readAvailable();
  received_.clear();
}

// What the device holds now came after the last write (it was drained then), so it stays there.
void SerialLine::discardInputBeforeLastWrite() { received_.dropBeforeWrite(); }

void SerialLine::setDtr(bool on) {
  if (fd_ < 0) return;
  int bits = TIOCM_DTR;
  if (::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits) != 0 && !noModemLines()) lost("DTR");
  if (!on) carrier_.dtrDropped();
}

int SerialLine::modemStatus() {
  if (fd_ < 0) return 0;
  int lines = 0;
  if (::ioctl(fd_, TIOCMGET, &lines) != 0) {
    if (noModemLines()) return 0;
    lost("modem status");
  }
  int status = 0;
  if (lines & TIOCM_CTS) status |= modemStatus::cts;
  if (lines & TIOCM_DSR) status |= modemStatus::dsr;
  if (lines & TIOCM_RI) status |= modemStatus::ring;
  if (carrier_.read((lines & TIOCM_CAR) != 0)) status |= modemStatus::carrier;
  return status;
}

// The board's mode: reads return at once with what is there. A program's: the descriptor blocks and
// a read waits for at least one byte, as programs expect of a terminal.
bool SerialLine::setMode(bool forProgram) {
  termios mode = boardMode_;
  if (forProgram) {
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
  }
  const int flags = ::fcntl(fd_, F_GETFL);
  return flags >= 0 && ::fcntl(fd_, F_SETFL, forProgram ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0 &&
         ::tcsetattr(fd_, TCSANOW, &mode) == 0 && setLineSpeed(fd_, speed_);
}

std::optional<std::uint64_t> SerialLine::bytesCrossed(TransferWatch::Way way) const {
  serial_icounter_struct counts{};
  if (::ioctl(fd_, TIOCGICOUNT, &counts) != 0) return std::nullopt;
  return static_cast<std::uint32_t>(way == TransferWatch::Way::toCaller ? counts.tx : counts.rx);
}

int SerialLine::runAttached(const std::string& shellCommand, const std::string& workingDirectory) {
  return runProgram(shellCommand, workingDirectory, nullptr);
}

int SerialLine::runTransfer(const std::string& shellCommand, const std::string& workingDirectory,
                            const TransferWatch& watch) {
  return runProgram(shellCommand, workingDirectory, &watch);
}

int SerialLine::runProgram(const std::string& shellCommand, const std::string& workingDirectory,
                           const TransferWatch* watch) {
  if (!channelOpen_) throw DosError(dosErrors::badFileNumber, path_ + ": not open");
  if (failed_) deviceFailure(path_, "device lost");
  if (!setMode(true)) lost("cannot set line mode");
  // Whatever the program changed (stty), the board's own mode comes back; a device that cannot take
  // it is reported when the board next uses the line.
  auto boardModeBack = [&] {
    if (!setMode(false)) failed_ = true;
  };
  try {
    // A program waiting for the caller's keys would hold the line for ever once the caller is gone:
    // with carrier at the start, losing it hangs the program up. (A device without modem lines has
    // no carrier to lose.)
    const bool carrierAtStart = (modemStatus() & modemStatus::carrier) != 0;
    // The driver has the device to itself, so only the device's counters see what it moves.
    std::optional<StallWatch> stall;
    if (watch && bytesCrossed(watch->way)) stall.emplace(watch->stallSeconds);
    AttachedProgram program(shell_, shellCommand, workingDirectory, fd_);
    auto goOn = [&] {
      if (carrierAtStart && (modemStatus() & modemStatus::carrier) == 0) return false;
      return !stall || !stall->stalled(bytesCrossed(watch->way).value_or(0));
    };
    int status = program.waitWhileLineUp(goOn);
    boardModeBack();
    return status;
  } catch (const DosError&) {
    boardModeBack();
    throw;
  }
}

void SerialLine::addPollDescriptors(std::vector<pollfd>& fds) {
  if (channelOpen_ && !failed_) fds.push_back(pollfd{fd_, POLLIN, 0});
}

void SerialLine::pollDone(const std::vector<pollfd>& fds) {
  for (const pollfd& p : fds)
    if (p.fd == fd_ && p.revents && !failed_) {
      // A failing device is reported when the board next reads, not from inside the wait; until it
      // is reopened it is left out of the wait so that its error state cannot make poll spin. A
      // device that went away (a USB adapter pulled, a pty's other end closed) is hung up: its
      // reads give nothing, as when nothing is waiting, so only the hang-up tells.
      if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
        failed_ = true;
        continue;
      }
      try {
        readAvailable();
      } catch (const DosError&) {
      }
    }
}

}  // namespace orva
