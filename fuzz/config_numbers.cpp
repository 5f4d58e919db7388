// The numbers of the starter board's ORVACFG.DAT a sysop sets (port speed, screen lines, download
// ratio, daily time limit, messages kept, posts per call) replaced by the input's lines, one a
// number, in a whole call: logon, statistics, a message read and a post refused or begun, the file
// area's list, logoff. The paths stay the starter board's, so the board never leaves its directory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_call.h"

namespace {

// The labels of the entries, in the order the input's lines replace their values.
constexpr std::string_view labels[] = {"Port Speed", "Local Screen Lines", "Download Ratio", "Daily Time Limit",
                                       "Messages Kept per Base", "Posts per Call"};

// The file with each labelled line's value after its "=" replaced; a value holds no line end.
std::string withValues(std::string file, std::string_view values) {
  for (std::string_view label : labels) {
    const std::size_t end = values.find('\n');
    const std::string_view value = values.substr(0, end);
    values = end == std::string_view::npos ? std::string_view() : values.substr(end + 1);
    const std::size_t at = file.find(label);
    const std::size_t equals = file.find('=', at);
    const std::size_t lineEnd = file.find_first_of("\r\n", equals);
    std::string text(value);
    if (text.find('\r') != std::string::npos || text.find('\x1a') != std::string::npos) return "";
    file.replace(equals + 1, lineEnd - equals - 1, " " + text);
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orva::fuzz::StarterBoardCall caller;
  const std::string config =
      withValues(caller.call.file("ORVACFG.DAT").bytes(), std::string_view(reinterpret_cast<const char*>(data), size));
  if (config.empty()) return 0;
  caller.call.writeFile("ORVACFG.DAT", config);
  caller.account();
  caller.answer("Display User and System Stats (Y/n)? ", {"Y"});
  caller.answer("MAIN MENU: ", {"A", "X", "G"});
  caller.answer("Discussion [A]: ", {"F", "P", "Q"});
  caller.answer("Start at Message #: ", {"1\r"});
  caller.answer("MESSAGE READ: ", {"N", "Q"});
  caller.answer("To  : ", {"\x03"});
  caller.answer("UL/DL [All]: ", {"L", "Q"});
  caller.run();
  return 0;
}
