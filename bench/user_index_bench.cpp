// A user file of 100,000 accounts: rebuilding USERFILE.KEY from it beside reading USERFILE.DAT once,
// and the key records a logon's lookup of a name reads (the most over a spread of names).
// build/bench/user_index_bench [accounts] (default 100000).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_row.h"
#include "platform/files.h"
#include "records/letter_case.h"
#include "records/user_record.h"
#include "users/user_index.h"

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

  // The best of a few runs of each, so that a neighbour's burst of work does not decide the figure.
  double rebuild = 1e9, read = 1e9;
  for (int run = 0; run < 5; ++run) {
    auto start = Clock::now();
    const std::size_t bytes = files.readAll("USERFILE.DAT").size();
    read = std::min(read, millisecondsSince(start));
    start = Clock::now();
    rebuildUserIndex(files);
    rebuild = std::min(rebuild, millisecondsSince(start));
    if (bytes == 0) return 1;
  }
  bench::printRow("100,000 users: USERFILE.KEY rebuild", bench::format("%.1f ms", rebuild),
                  bench::format("%.1f ms", read), bench::format("%.1fx", rebuild / read), "<= 3x the read",
                  rebuild <= 3 * read);

  // As findUserByName reads the key file: one key record per probe.
  const int keyCount = static_cast<int>(files.size("USERFILE.KEY") / static_cast<std::int64_t>(keyRecordLength));
  int most = 0;
  for (int i = 0; i < accounts; i += 997) {
    int reads = 0;
    const std::string name = "User " + std::to_string((i * 7919L) % 1000003) + " Caller";
    const int found = searchUserIndex(
        keyCount,
        [&](int k) {
          ++reads;
          return files.readAt("USERFILE.KEY", static_cast<std::int64_t>(k - 1) * keyRecordLength, keyRecordLength);
        },
        upperCased(name));
    if (i % 10 != 9 && found == 0) std::printf("not found: %s\n", name.c_str());
    most = std::max(most, reads);
  }
  bench::printRow("100,000 users: logon lookup of a name", std::to_string(most) + " key reads", "-", "-",
                  "<= 17 key reads", most <= 17);
  std::filesystem::remove_all(dir);
  return 0;
}
