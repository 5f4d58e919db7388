#pragma once
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_input.h"
#include "records/password.h"
#include "records/user_fields.h"
#include "records/user_index.h"
#include "records/user_record.h"
#include "support/sim_call.h"

namespace orva::fuzz {

// A whole call on a fresh copy of the starter board by Ada Lovelace (password SECRET), on the line at
// 2400 bps. She answers every prompt a moment after it appears, with the prompt's answers in turn (the
// last one again when they run out), so that a file under test that sends the board down another path
// still gets a caller who goes on; after a set number of answers she falls silent, and the board's
// idle time-out ends the call. (She does not drop the carrier: the simulated modem then answers the board's
// writes as commands, and without time passing the board would read those answers for ever.) A board
// that ends the call early, or waits at a prompt nobody answers, is no fault; one that spins without
// ever waiting is.
class StarterBoardCall {
 public:
  StarterBoardCall() {
    call.startAt("2026-12-22T10:00:00").timeLimit(6 * 3600).connect("CONNECT 2400");
    answer("Would you like Ansi Color/Graphics (ENTER=No)? ", {"N"});
    answer("Please enter your name: ", {"ada lovelace;secret\r"});
    answer("Display User and System Stats (Y/n)? ", {"N"});
    answer("-- More: ENTER goes on, SPACE stops --", {"\r"});
    answer("Press RETURN: ", {"\r"});
    answer("(N/y/abort)? ", {"N"});
    answer("MAIN MENU: ", {"G"});
  }

  // Later answers for the same prompt replace the earlier ones.
  void answer(const std::string& prompt, std::vector<std::string> keys) {
    for (Prompt& p : prompts_)
      if (p.text == prompt) {
        p.keys = std::move(keys);
        return;
      }
    prompts_.push_back({prompt, std::move(keys)});
  }

  // Her account as record 1 of USERFILE.DAT, with its key; false when the record does not fit.
  bool account(UserRecord record) {
    record.fields[userField::userName] = "Ada Lovelace";
    // Hashed once for the whole run: hashing is slow, and every input would pay for it.
    static const std::string password = hashPassword("SECRET");
    record.fields[userField::password] = password;
    auto bytes = formatUserRecord(record);
    if (!bytes) return false;
    bytes->resize(userRecordLength, ' ');
    call.writeFile("USERFILE.DAT", *bytes);
    call.writeFile("USERFILE.KEY", buildUserIndex(*bytes));
    return true;
  }
  // Her usual account: 4 calls before, 2 posts, 9 reads, last call 12-20-26, access AB12 and bases A, B.
  void account() {
    UserRecord r;
    const char* lines[] = {"", "Pc", "New York", "NY", "10001", "212", "555-1234", "", "AB12", "AB",
                           "12-20-26", "4", "2", "9", "0", "0", "25"};
    for (int i = 1; i <= userTextLines; ++i) r.fields[static_cast<std::size_t>(i)] = lines[i - 1];
    account(r);
  }

  void run(int answers = 40) {
    call.line().setAfterWrite([this, answers] { answerPrompt(answers); });
    try {
      call.run();
    } catch (const std::runtime_error& stopped) {
      if (std::getenv("ORVANET_FUZZ_SHOW_CALL")) std::fprintf(stderr, "%s\n", stopped.what());
      require(call.outcome().stop != SimStop::Reason::spinning, "the board waits for what it waits for");
    }
    // To see what a saved input does: ORVANET_FUZZ_SHOW_CALL=1 build-fuzz/fuzz/<target> <input file>
    if (std::getenv("ORVANET_FUZZ_SHOW_CALL")) {
      const std::string& text = call.callerPlainText();
      std::fwrite(text.data(), 1, text.size(), stderr);
    }
  }

  SimCall call{"starter-board"};

 private:
  struct Prompt {
    std::string text;
    std::vector<std::string> keys;
    std::size_t next = 0;
  };

  void answerPrompt(int answers) {
    const std::string& text = call.callerPlainText();
    if (text.size() == answeredAt_) return;
    // A beep may follow the prompt.
    const std::size_t end = text.find_last_not_of('\a') + 1;
    for (Prompt& p : prompts_) {
      if (end < p.text.size() || text.compare(end - p.text.size(), p.text.size(), p.text) != 0) continue;
      answeredAt_ = text.size();
      // She answers a moment later, once the board waits for her: what a board drops before it
      // waits (the modem's chatter, type-ahead) is not her answer.
      if (++answered_ > answers) return;
      std::string keys = p.keys[std::min(p.next++, p.keys.size() - 1)];
      call.clock().scheduleIn(0.1, [this, keys] { call.line().callerTypes(keys); });
      return;
    }
  }

  std::vector<Prompt> prompts_;
  std::size_t answeredAt_ = 0;
  int answered_ = 0;
};

}  // namespace orva::fuzz
