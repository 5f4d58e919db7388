#pragma once
// A file sent to the caller and back again with ZMODEM over a line, lrzsz at both ends.
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "callers_end.h"
#include "platform/line.h"
#include "transfer_bytes.h"

namespace orva {

// The board's sz sends the data from dir/board to the caller's rz in dir/caller over the caller's
// connection, then the caller's sz sends it back; each copy must arrive unchanged.
inline void zmodemBothWays(Line& line, int connection, const std::filesystem::path& dir, const std::string& data) {
  namespace fs = std::filesystem;
  fs::create_directories(dir / "board");
  fs::create_directories(dir / "caller");
  std::ofstream(dir / "board" / "DATA.BIN", std::ios::binary) << data;
  int callerStatus = -1;
  std::thread download([&] { callerStatus = runAtTheCallersEnd(connection, "rz -b -y", dir / "caller"); });
  EXPECT_EQ(line.runAttached("sz -b DATA.BIN", (dir / "board").string()), 0);
  download.join();
  EXPECT_EQ(callerStatus, 0);
  EXPECT_TRUE(fileBytes(dir / "caller" / "DATA.BIN") == data) << "download arrived changed";

  fs::remove(dir / "board" / "DATA.BIN");
  std::thread upload([&] { callerStatus = runAtTheCallersEnd(connection, "sz -b DATA.BIN", dir / "caller"); });
  EXPECT_EQ(line.runAttached("rz -b -y", (dir / "board").string()), 0);
  upload.join();
  EXPECT_EQ(callerStatus, 0);
  EXPECT_TRUE(fileBytes(dir / "board" / "DATA.BIN") == data) << "upload arrived changed";
}

}  // namespace orva
