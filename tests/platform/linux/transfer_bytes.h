#pragma once
// The files a transfer test sends across and the scratch directory at the caller's end.
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orva {

// Every byte value many times over (cycles bytes of them), long runs of 0xFF, telnet commands as
// they would stand on the wire (IAC WILL ECHO, IAC DO BINARY, a subnegotiation) and CR NUL and CR LF
// pairs.
inline std::string everyByteValue(int cycles = 200000) {
  using namespace std::string_literals;
  std::string data;
  for (int i = 0; i < cycles; ++i) data += static_cast<char>((i * 7919 + i / 256) % 256);
  data += std::string(3000, '\xff') + "\r\0\r\n"s;
  data += "\xff\xfb\x01\xff\xfd\x00\xff\xfa\x18\x00xterm\xff\xf0\xff\xff\xff\r\0\xff\r"s;
  return data;
}

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A directory of its own for the caller's files, gone with the test.
struct CallersDirectory {
  explicit CallersDirectory(const std::string& purpose)
      : path(std::filesystem::temp_directory_path() / ("orvanet-" + purpose + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~CallersDirectory() { std::filesystem::remove_all(path); }
  CallersDirectory(const CallersDirectory&) = delete;
  CallersDirectory& operator=(const CallersDirectory&) = delete;
  std::filesystem::path path;
};

}  // namespace orva
