#pragma once
// A caller on the real program's telnet line whose terminal is the pyte emulator (an 80 x 25 ANSI
// screen, tests/editors/pyte_caller.py): what it shows is what a caller's terminal would.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva::testing {

inline const std::string pythonWithPyte = "/usr/bin/python3";   // the Debian interpreter, which has python3-pyte

// Once the prompt has come (after the step before's), the screen is dumped and the keys typed.
struct Step {
  std::string prompt, keys;
};

// Runs the pyte caller through the steps; false (with its report in `report`) unless it reached every
// prompt and the board hung up after the last. An answering terminal answers the board's cursor
// position requests as an 8-bit terminal.
inline bool callWithPyte(int port, const std::filesystem::path& dumps, const std::vector<Step>& steps, std::string& report,
                         bool answering = false) {
  std::vector<std::string> args = {pythonWithPyte, std::string(ORVANET_SOURCE_DIR) + "/tests/editors/pyte_caller.py"};
  if (answering) args.push_back("--answer-cursor");
  args.push_back(std::to_string(port));
  args.push_back(dumps.string());
  for (const Step& s : steps) {
    args.push_back(s.prompt);
    args.push_back(s.keys);
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string reportFile = dumps.string() + "report";
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(reportFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execv(pythonWithPyte.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::ifstream in(reportFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  report = text.str();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline std::vector<std::string> screenAt(const std::filesystem::path& dumps, std::size_t step) {
  std::ifstream in(dumps.string() + std::to_string(step), std::ios::binary);
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}


}  // namespace orva::testing
