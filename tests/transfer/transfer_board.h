#pragma once
// A board on the simulated platform with sections A "General Files", B named "NA", C "Text &
// Documents" and D "Games", each with its directory, and a caller on the line who answers prompts
// as they come.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "support/sim_board.h"
#include "transfer/transfer_file.h"

namespace orva::testing {

inline TransferRecord file(std::string name, std::string size, std::string date, std::string description,
                           std::string downloads = "0") {
  return {std::move(name), std::move(size), std::move(date), "Ada Lovelace", std::move(downloads),
          std::move(description)};
}

struct TransferBoard : SimBoard {
  explicit TransferBoard(const std::string& access = "ACD") {
    auto& sections = board.config.transferSections;
    sections[1] = {"General Files", "FILES\\A"};
    sections[2] = {"NA", "FILES\\B"};
    sections[3] = {"Text & Documents", "FILES\\C"};
    sections[4] = {"Games", "FILES\\D"};
    board.files().makeDirectory("FILES");
    for (const char* d : {"FILES\\A", "FILES\\B", "FILES\\C", "FILES\\D"}) board.files().makeDirectory(d);
    board.user.effectiveTransferAccess = access;
    board.user.currentRecord[userField::lastCallDate] = "03-15-94";
    connectCaller();
    line().setAfterWrite([this] { answerPrompt(); });
  }

  void catalogue(int section, const std::vector<TransferRecord>& records) {
    int n = nextTransferRecordNumber(board, section);
    for (const TransferRecord& r : records) writeTransferRecord(board, section, n++, r);
  }

  // When the caller's screen next ends with the prompt, the caller types the text.
  void answer(std::string prompt, std::string typed) { answers_.emplace_back(std::move(prompt), std::move(typed)); }

  // What the caller saw from the first time the text appeared on.
  std::string shownFrom(const std::string& text) const {
    const std::size_t at = callerText().find(text);
    return at == std::string::npos ? std::string() : callerText().substr(at);
  }

 private:
  void answerPrompt() {
    if (answers_.empty()) return;
    const std::string& prompt = answers_.front().first;
    const std::string& text = callerText();
    if (text.size() < prompt.size() || text.compare(text.size() - prompt.size(), prompt.size(), prompt) != 0) return;
    const std::string typed = answers_.front().second;
    answers_.pop_front();
    line().callerTypes(typed);
  }

  std::deque<std::pair<std::string, std::string>> answers_;
};

}  // namespace orva::testing
