#pragma once
// The DOS-name shims, run the way the board runs them: through Shell, DOS command texts and all, in
// a fresh directory holding FILES\A with three small files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/shell.h"
#include "platform/sim/temp_directory.h"

namespace orva {

class ShimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "FILES" / "A");
    write("FILES/A/ONE.ZIP", "12345");
    write("FILES/A/Two.Txt", "two\r\n");
    write("FILES/A/README", "r");
    ::unsetenv("ORVANET_SHIMS");
  }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  int run(const std::string& dos) { return Shell().run(dos, dir_.string()); }

  TempDirectory temp_;
  std::filesystem::path dir_ = temp_.path();
};

}  // namespace orva
