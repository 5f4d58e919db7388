#pragma once
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/linux/attached_program.h"
#include "platform/linux/telnet_codec.h"
#include "platform/shell.h"

namespace orva {

// The caller's end of a transfer: a program on this side whose bytes cross the connection with the
// telnet escaping a real client would do. Returns the program's exit status.
// With a freeze point, her end stops dead once that many bytes have gone to the board: nothing more
// crosses from her side, nothing the board sends reaches her program, the connection stays up; the
// program is killed and -1 returned.
inline int runAtTheCallersEnd(int connection, const std::string& command, const std::filesystem::path& dir,
                              std::size_t freezeAfter = 0) {
  Shell shell;
  AttachedProgram program(shell, command, dir.string());
  TelnetCodec codec;
  std::string agree;
  codec.askLocal(telnet::binary, true, agree);
  codec.askRemote(telnet::binary, true, agree);
  codec.setTransparent(true);
  std::string toBoard = agree, toProgram;
  bool programOpen = true, boardOpen = true;
  std::size_t sent = 0;
  // A program that has ended may still have its last bytes in the socket (sz's "OO" after the last
  // ZFIN): they are read to the end and sent, or the board's rz waits out its own time-outs for them.
  while (!program.reap() || programOpen || !toBoard.empty()) {
    pollfd fds[3] = {{boardOpen ? connection : -1, static_cast<short>(POLLIN | (toBoard.empty() ? 0 : POLLOUT)), 0},
                     {programOpen ? program.stdio() : -1,
                      static_cast<short>(POLLIN | (toProgram.empty() ? 0 : POLLOUT)), 0},
                     {program.exitDescriptor(), POLLIN, 0}};
    ::poll(fds, 3, 100);
    char buffer[4096];
    ssize_t n;
    while (boardOpen && (n = ::recv(connection, buffer, sizeof buffer, MSG_DONTWAIT)) != 0) {
      if (n < 0) break;
      codec.decode(std::string_view(buffer, n), toProgram, toBoard);
    }
    while (programOpen && (n = ::recv(program.stdio(), buffer, sizeof buffer, MSG_DONTWAIT)) != 0) {
      if (n < 0) break;
      toBoard += TelnetCodec::escape(std::string_view(buffer, n));
    }
    if (n == 0) programOpen = false;
    if (!toBoard.empty()) {
      n = ::send(connection, toBoard.data(), freezeAfter ? std::min(toBoard.size(), freezeAfter - sent) : toBoard.size(),
                 MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n > 0) toBoard.erase(0, n);
      if (n > 0 && freezeAfter && (sent += static_cast<std::size_t>(n)) == freezeAfter) return -1;
      else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) toBoard.clear();   // the board is gone
    }
    if (!toProgram.empty() &&
        (n = ::send(program.stdio(), toProgram.data(), toProgram.size(), MSG_DONTWAIT | MSG_NOSIGNAL)) > 0)
      toProgram.erase(0, n);
  }
  return program.status();
}

}  // namespace orva
