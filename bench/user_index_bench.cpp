// Rebuilding USERFILE.KEY from a user file of 100,000 accounts, and looking names up in it. Run by hand:
// `make bench` (or build/bench/user_index_bench [accounts]). The rebuild should take well under a second.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "users/user_index.h"
#include "users/user_record.h"

namespace {

using namespace orva;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string userFileOf(int accounts) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(accounts) * userRecordLength);
  for (int i = 0; i < accounts; ++i) {
    UserRecord r;
    // Names in no particular order, every tenth account deleted.
    r.fields[1] = i % 10 == 9 ? " " : "User " + std::to_string((i * 7919L) % 1000003) + " Caller";
    for (int line = 2; line <= userTextLines; ++line) r.fields[static_cast<std::size_t>(line)] = "0";
    std::string record = *formatUserRecord(r);
    record.resize(userRecordLength, ' ');
    bytes += record;
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const int accounts = argc > 1 ? std::atoi(argv[1]) : 100000;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orvanet-user-index-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Files files(dir.string());
  files.writeAll("USERFILE.DAT", userFileOf(accounts));
  files.writeAll("SORTUF.FLG", "");

  const auto start = Clock::now();
  rebuildUserIndex(files);
  const double rebuild = millisecondsSince(start);

  const std::int64_t keys = files.size("USERFILE.KEY") / static_cast<std::int64_t>(keyRecordLength);
  std::printf("rebuildUserIndex: %d accounts, %lld keys, %.1f ms\n", accounts, static_cast<long long>(keys), rebuild);
  std::filesystem::remove_all(dir);
  return rebuild < 1000 ? 0 : 1;
}
