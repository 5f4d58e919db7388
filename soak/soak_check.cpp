// The soak's judge: reads a board directory through the board's own formats and holds it against the
// ledger the scripted callers kept (soak.py). Every record and whole-file rewrite must be whole,
// what a caller was told is saved must be there as sent, and nothing may be there that no caller
// made. With --after-kill only what a killed board may not leave behind is judged, and the
// counters of the call it was killed in may or may not be in.
//
//   soak_check BOARD LEDGER SENT [--after-kill]     exit status 0 when all is well
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos_error.h"
#include "platform/files.h"
#include "records/caller_log.h"
#include "records/catalogue.h"
#include "records/letter.h"
#include "records/message_file.h"
#include "records/message_index.h"
#include "records/newuser_log.h"
#include "records/password.h"
#include "records/status_log.h"
#include "records/upload_log.h"
#include "records/user_index.h"
#include "records/user_record.h"

namespace {

using namespace orva;

// Loads a ledger of what the callers did, then compares a board directory with it, one kind of
// file after another. The ledger has to be read before the checks run, since they look up its
// entries and its counters, which are inclusive ranges: 3 to 4 accepts either number. The checks
// share lists of faults and notes and carry on after most findings, so that one run reports as
// much as it can. Only faults decide the exit status; notes are just printed. An exception ends
// the run at once and is reported as a single fault.
struct Range {
  long long low = 0, high = 0;
  bool holds(long long n) const { return low <= n && n <= high; }
};

// getline alone would lose an empty last part, so it is added back: "a|b|" gives "a", "b" and "".
// Empty text gives no parts at all, which is also how a body without lines compares.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// The cast to unsigned char matters: toupper on a negative char is undefined.
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// One thing the callers made, as the ledger names it.
struct Entry {
  // The first column of the ledger line, such as "user", "reply" or "maybe-upload".
  std::string kind;
  // The columns after the kind, whose meaning depends on it. A "message" has base letter, number,
  // sender, subject and body; a "letter" has receiver, sender, subject and body. Body lines are
  // joined with "|".
  std::vector<std::string> fields;
};

// Made for one readLedger() followed by one run(): faults, notes and summary only grow, so a
// second run would repeat the findings of the first.
class Check {
 public:
  Check(const std::string& home, const std::string& sent, bool afterKill)
      : board_(home), sent_(sent), afterKill_(afterKill) {}

  void readLedger(const std::string& path) {
    for (const std::string& line : Files(".").readLines(path)) {
      std::vector<std::string> fields = split(line, '\t');
      // An empty line splits into no parts, and fields[0] below needs at least one.
      if (fields.empty()) continue;
      Entry e{fields[0], {fields.begin() + 1, fields.end()}};
      if (e.kind == "count") {
        // The columns count, logons, 12, 13 store the range 12 to 13, and a later line for the
        // same name replaces it. A missing column or a bad number throws, which main turns into a
        // fault.
        counts_[e.fields.at(0)] = {std::stoll(e.fields.at(1)), std::stoll(e.fields.at(2))};
      } else {
        ledger_.push_back(std::move(e));
      }
    }
  }

  int run() {
    // The checks do not depend on each other, as each reads its files again; their order only sets
    // the order of the report.
    users();
    statusLog();
    messages();
    letters();
    catalogue();
    logs();
    leftovers();
    for (const std::string& note : notes_) std::cout << "soak_check: note: " << note << "\n";
    for (const std::string& fault : faults_) std::cout << "soak_check: FAULT: " << fault << "\n";
    if (faults_.empty()) std::cout << "soak_check: " << summary_.str() << "all whole and accounted for\n";
    return faults_.empty() ? 0 : 1;
  }

 private:
  // Records the finding and returns, so a check that cannot go on has to return by itself.
  void fault(const std::string& what) { faults_.push_back(what); }
  // A counter the ledger does not name gives 0 to 0, so the board must then show none.
  Range count(const std::string& name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? Range{} : it->second;
  }
  // The pointers lead into ledger_ and stay valid because nothing is added to it once the checks
  // run.
  std::vector<const Entry*> entries(const std::string& kind) const {
    std::vector<const Entry*> found;
    for (const Entry& e : ledger_)
      if (e.kind == kind) found.push_back(&e);
    return found;
  }
  // A missing file reads as empty, so it shows up through what it should have held, such as
  // missing accounts.
  std::string bytes(const std::string& name) const { return board_.exists(name) ? board_.readAll(name) : ""; }
  std::vector<std::string> lines(const std::string& name) const {
    return board_.exists(name) ? board_.readLines(name) : std::vector<std::string>();
  }

  // Every record of USERFILE.DAT reads back into the bytes it came from, and USERFILE.KEY is the index
  // of exactly those records (or the sort the next start runs is asked for).
  void users() {
    const std::string data = bytes("USERFILE.DAT");
    if (data.size() % userRecordLength != 0) fault("USERFILE.DAT holds a part of a record: " + std::to_string(data.size()) + " bytes");
    std::map<std::string, UserRecord> byName;
    // The condition leaves out a partial last record, already reported above: 1100 bytes give two
    // records of 512 and 76 bytes that are not parsed.
    for (std::size_t at = 0; at + userRecordLength <= data.size(); at += userRecordLength) {
      const std::string record = data.substr(at, userRecordLength);
      const UserRecord parsed = parseUserRecord(record);
      // A deleted record is neither compared nor entered by name, so it cannot clash with a live
      // account.
      if (isDeletedUserRecord(parsed)) continue;
      std::optional<std::string> again = formatUserRecord(parsed);
      // The formatted text may be short of a full record; on the disk the remainder is spaces, so
      // it is padded before comparing.
      if (again) again->resize(userRecordLength, ' ');
      if (!again || *again != record) fault("user record " + std::to_string(at / userRecordLength + 1) + " does not read back whole");
      const std::string& name = parsed.fields[userField::userName];
      if (byName.count(upper(name))) fault("two user records for " + name);
      byName[upper(name)] = parsed;
    }
    // While a rebuild is pending the key file may lag behind the user file, so both its comparison
    // and the searches by name are skipped. Accounts and passwords are still checked.
    const bool sortAsked = board_.exists(sortRequestFlag);
    const std::string key = bytes("USERFILE.KEY");
    if (!sortAsked && key != buildUserIndex(data)) fault("USERFILE.KEY is not the index of USERFILE.DAT, and no rebuild is asked for");
    for (const Entry* e : entries("user")) {
      auto it = byName.find(upper(e->fields.at(0)));
      if (it == byName.end()) {
        fault("the account of " + e->fields.at(0) + " is missing");
        continue;
      }
      // The password is put in capitals first because the stored hash is made from the upper-case
      // form.
      if (!passwordMatches(it->second.fields[userField::password], upper(e->fields.at(1))))
        fault("the password of " + e->fields.at(0) + " does not match");
      if (sortAsked) continue;
      // Key records count from 1, so record k starts at (k - 1) * keyRecordLength; a result of 0
      // means not found.
      const int found = searchUserIndex(static_cast<int>(key.size() / keyRecordLength),
                                        [&](int k) { return key.substr((k - 1) * keyRecordLength, keyRecordLength); },
                                        upper(e->fields.at(0)));
      if (found == 0) fault("USERFILE.KEY does not find " + e->fields.at(0));
    }
    summary_ << byName.size() << " accounts, ";
  }

  void statusLog() {
    const std::vector<std::string> status = lines("STATUS.LOG");
    std::array<std::string, 12> twelve;
    for (std::size_t i = 0; i < 12 && i < status.size(); ++i) twelve[i] = status[i];
    // Twelve lines are not enough: formatting them again must give the very bytes of the file,
    // which also catches wrong line ends. The return protects the indexing below, which needs all
    // twelve.
    if (status.size() != 12 || bytes("STATUS.LOG") != formatStatusLog(twelve)) {
      fault("STATUS.LOG is not twelve whole lines");
      return;
    }
    struct Counter {
      // Counted from 1; the loop takes 1 off to index the lines.
      int line;
      const char* ledger;
      const char* what;
    };
    // The total and today's calls are held to the same ledger range, so a board whose total began
    // well above zero would be reported.
    for (const Counter& c : {Counter{statusLine::totalLogons, "logons", "calls in all"},
                             Counter{statusLine::callsToday, "logons", "calls today"},
                             Counter{statusLine::postsToday, "posts", "posts"},
                             Counter{statusLine::uploadsToday, "uploads", "uploads"},
                             Counter{statusLine::downloadsToday, "downloads", "downloads"},
                             Counter{statusLine::newUsersToday, "newusers", "new users"}}) {
      // Text that is no number reads as 0, and so fails unless the range includes 0.
      const long long value = std::atoll(status[static_cast<std::size_t>(c.line - 1)].c_str());
      const Range want = count(c.ledger);
      if (!want.holds(value))
        fault(std::string("STATUS.LOG counts ") + std::to_string(value) + " " + c.what + ", the callers made " +
              std::to_string(want.low) + (want.high != want.low ? " to " + std::to_string(want.high) : ""));
    }
  }

  // A stored message's body: the lines after its six header lines, up to the empty line.
  static std::vector<std::string> bodyOf(const std::vector<std::string>& lines) {
    std::vector<std::string> body;
    // A file of six lines or fewer gives an empty body rather than a read past its end.
    for (std::size_t i = 6; i < lines.size() && !lines[i].empty(); ++i) body.push_back(lines[i]);
    return body;
  }

  void messages() {
    // The index is made with the first message.
    const std::string indexBytes = board_.exists("INDEX.MSB") ? board_.readAll("INDEX.MSB") : formatMessageIndex({});
    const std::optional<MessageIndex> index = parseMessageIndex(indexBytes);
    // Parsing alone is not proof enough; the numbers must also write back as the same bytes.
    // Without a readable index no message can be judged, hence the return.
    if (!index || formatMessageIndex(*index) != indexBytes) {
      fault("INDEX.MSB is not whole");
      return;
    }
    int stored = 0;
    for (int base = 1; base <= 6; ++base) {
      const std::string letter(1, static_cast<char>('A' + base - 1));
      std::map<int, std::vector<std::string>> onDisk;
      for (const std::string& name : board_.list("MSGS\\MB" + letter)) {
        // A message file is named MSG and five more characters: MSG00012 is message 12. Other
        // names are passed over here.
        if (name.size() != 8 || name.compare(0, 3, "MSG") != 0) continue;
        const int number = std::atoi(name.c_str() + 3);
        onDisk[number] = board_.readLines("MSGS\\MB" + letter + "\\" + name);
        // The index keeps each base's highest message number, with base A in slot 0.
        if (number > (*index)[static_cast<std::size_t>(base - 1)]) fault("message " + letter + name + " lies beyond INDEX.MSB");
      }
      stored += static_cast<int>(onDisk.size());
      std::set<int> claimed;
      for (const char* kind : {"message", "reply"}) {
        for (const Entry* e : entries(kind)) {
          if (e->fields.at(0) != letter) continue;
          const int number = std::stoi(e->fields.at(1));
          // Claimed before the file is looked at, so a message with the wrong content is reported
          // once and not again below as saved by no caller.
          claimed.insert(number);
          auto it = onDisk.find(number);
          if (it == onDisk.end()) {
            fault("saved " + std::string(kind) + " " + letter + std::to_string(number) + " is missing");
            continue;
          }
          const MessageValues values = parseMessageFile(it->second);
          if (values.sender != e->fields.at(2) || bodyOf(it->second) != split(e->fields.at(4), '|'))
            fault(std::string(kind) + " " + letter + std::to_string(number) + " is not what its caller saved");
          // Compared without regard to case, and for messages only; a reply's subject is not
          // checked against the ledger.
          if (std::string(kind) == "message" && upper(values.subject) != upper(e->fields.at(3)))
            fault("message " + letter + std::to_string(number) + " has the subject " + values.subject);
          // The parent is the one the reply's own file refers to, and its list must name the reply
          // in turn. A missing parent counts as an empty list and so gives the same fault.
          if (std::string(kind) == "reply") {
            auto parent = onDisk.find(values.reference);
            const std::vector<int> replies = parent == onDisk.end() ? std::vector<int>() : parseMessageFile(parent->second).replies;
            if (std::find(replies.begin(), replies.end(), number) == replies.end())
              fault("reply " + letter + std::to_string(number) + " is not in the reply list of " + std::to_string(values.reference));
          }
        }
      }
      // What no caller saw saved: a message a killed board wrote before it could say so.
      for (const auto& [number, lines] : onDisk) {
        if (claimed.count(number)) continue;
        bool maybe = false;
        // These entries carry no message number, so base and body must do; the body is therefore
        // in column 3, not 4.
        for (const char* kind : {"maybe-message", "maybe-reply"})
          for (const Entry* e : entries(kind))
            maybe = maybe || (e->fields.at(0) == letter && bodyOf(lines) == split(e->fields.at(3), '|'));
        if (!maybe) fault("message " + letter + std::to_string(number) + " was saved by no caller");
      }
    }
    summary_ << stored << " messages, ";
  }

  void letters() {
    std::map<std::string, int> recordOf;
    const std::string data = bytes("USERFILE.DAT");
    // A mailbox is known by its owner's place in the user file, counted from 1: the record at byte
    // 512 is number 2.
    for (std::size_t at = 0; at + userRecordLength <= data.size(); at += userRecordLength)
      recordOf[upper(parseUserRecord(data.substr(at, userRecordLength)).fields[userField::userName])] =
          static_cast<int>(at / userRecordLength) + 1;
    std::map<std::string, Letter> onDisk;
    for (const std::string& name : board_.list("MAIL")) {
      if (name == ".keep") continue;   // the starter board's placeholder
      const std::string path = "MAIL\\" + name;
      const Letter letter = parseLetter(board_.readLines(path));
      // Compared with the raw bytes, since parsing alone would accept a letter cut short.
      if (formatLetter(letter) != board_.readAll(path)) fault("letter " + name + " is not whole");
      onDisk[name] = letter;
    }
    std::set<std::string> claimed;
    for (const Entry* e : entries("letter")) {
      // A receiver without a record gets 0, as record numbers start at 1.
      const int record = recordOf.count(upper(e->fields.at(0))) ? recordOf[upper(e->fields.at(0))] : 0;
      bool found = false;
      for (const auto& [name, letter] : onDisk) {
        // The file name's first four characters are the mailbox number, as in 0001.001 for record
        // 1; substr skips the one character before them in the path. A claimed letter is passed
        // over, so two equal ledger entries need two files.
        if (claimed.count(name) || name.compare(0, 4, letterFilePath("", record, 1).substr(1, 4)) != 0) continue;
        if (upper(letter.from) == upper(e->fields.at(1)) && upper(letter.subject) == upper(e->fields.at(2)) &&
            letter.body == split(e->fields.at(3), '|')) {
          claimed.insert(name);
          found = true;
          break;
        }
      }
      if (!found) fault("the letter from " + e->fields.at(1) + " to " + e->fields.at(0) + " is missing");
    }
    for (const auto& [name, letter] : onDisk) {
      if (claimed.count(name)) continue;
      bool maybe = false;
      // A letter cut off by a kill is recognised by its body alone.
      for (const Entry* e : entries("maybe-letter")) maybe = maybe || letter.body == split(e->fields.at(3), '|');
      if (!maybe) fault("letter " + name + " was sent by no caller");
    }
    summary_ << onDisk.size() << " letters, ";
  }

  // Section A's catalogue: whole records, each upload a caller saw finish there byte for byte, and no
  // file on the disk that is neither catalogued nor one a killed board may have left complete.
  void catalogue() {
    const std::string data = bytes("FILES\\A\\XFERFILE.DAT");
    if (data.size() % transferRecordLength != 0) fault("XFERFILE.DAT holds a part of a record");
    std::map<std::string, TransferRecord> records;
    for (std::size_t at = 0; at + transferRecordLength <= data.size(); at += transferRecordLength) {
      const std::string record = data.substr(at, transferRecordLength);
      const TransferRecord parsed = parseTransferRecord(record);
      std::optional<std::string> again = formatTransferRecord(parsed);
      if (again) again->resize(transferRecordLength, '\0');
      if (!again || *again != record) fault("catalogue record " + std::to_string(at / transferRecordLength + 1) + " is not whole");
      if (records.count(parsed.fileName)) fault(parsed.fileName + " is catalogued twice");
      records[parsed.fileName] = parsed;
    }
    const Files sent(sent_);
    // False when either copy is missing, so neither read is tried on a file that is not there.
    auto identical = [&](const std::string& name) {
      return board_.exists("FILES\\A\\" + name) && sent.exists(name) &&
             board_.readAll("FILES\\A\\" + name) == sent.readAll(name);
    };
    // Names that need no ledger entry: the catalogue itself and two texts. Uploads are added as
    // they are checked, and the listing at the end reports the rest.
    std::set<std::string> accounted = {"XFERFILE.DAT", "WELCOME.TXT", "RULES.TXT"};
    for (const Entry* e : entries("upload")) {
      const std::string& name = e->fields.at(0);
      accounted.insert(name);
      // One fault at most for each upload, the first that applies. The size is held as text, so it
      // has to match digit for digit.
      if (!records.count(name)) fault("upload " + name + " is not catalogued");
      else if (!identical(name)) fault("upload " + name + " is not byte for byte what was sent");
      else if (records[name].fileSize != std::to_string(sent.size(name))) fault("upload " + name + " is catalogued with the wrong size");
    }
    // An upload in doubt may be absent or whole, but not partial. A catalogue record without its
    // file is a fault, while a whole file without a record is only noted.
    for (const Entry* e : entries("maybe-upload")) {
      const std::string& name = e->fields.at(0);
      accounted.insert(name);
      if (board_.exists("FILES\\A\\" + name) && !identical(name)) fault("upload " + name + " cut by a kill is there, but not whole");
      if (records.count(name) && !board_.exists("FILES\\A\\" + name)) fault(name + " is catalogued but not on the disk");
      if (board_.exists("FILES\\A\\" + name) && !records.count(name)) notes_.push_back(name + " arrived whole before the kill but is not catalogued");
    }
    // An upload known to be cut must leave neither file nor record.
    for (const Entry* e : entries("cut-upload")) {
      if (board_.exists("FILES\\A\\" + e->fields.at(0)) || records.count(e->fields.at(0)))
        fault("upload " + e->fields.at(0) + ", cut in the middle, was kept");
    }
    for (const std::string& name : board_.list("FILES\\A"))
      if (!accounted.count(name)) (afterKill_ ? notes_.push_back("FILES\\A\\" + name + " left behind") : fault("FILES\\A\\" + name + " was uploaded by no caller"));
    summary_ << records.size() << " catalogued files, ";
  }

  // The logs the board rewrites or appends to: whole lines, as many as the calls made (up to what
  // each keeps).
  void logs() {
    std::set<std::string> names;
    // An account in doubt counts as known too, since its caller may already stand in a log.
    for (const char* kind : {"user", "maybe-user"})
      for (const Entry* e : entries(kind)) names.insert(e->fields.at(0));
    auto known = [&](const std::string& column) {
      // The column is padded to a fixed width, so trailing spaces go before the look-up, which
      // unlike the one in users() minds the case.
      std::string name = column;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      return names.count(name) > 0;
    };
    auto endsWhole = [&](const std::string& file) {
      const std::string b = bytes(file);
      // A missing or empty log is whole; otherwise the last two bytes must be a line end.
      return b.empty() || (b.size() >= 2 && b.compare(b.size() - 2, 2, "\r\n") == 0);
    };
    // Both ends are cut, because a full log stays at its limit: 150 to 151 calls with a limit of
    // 102 expect exactly 102 lines.
    auto capped = [](Range r, long long cap) { return Range{std::min(r.low, cap), std::min(r.high, cap)}; };
    struct Log {
      const char* file;
      Range want;
      // Width of the name column at the start of a line; 0 leaves names unchecked.
      std::size_t nameWidth;
      std::size_t length;   // 0: any
    };
    // Sample lines from the board's own formatters give the expected lengths. The new user line
    // ends in a two-byte line end, taken off below because the lines read back have none.
    const std::string callerLine = formatCallerLogLine({"", "", "", "00:00", "00:00", "12-20-26", "14400", 0});
    const std::string newUserLine = formatNewUserLogLine({"", "", "IL", "12-20-26", "00:00"});
    // XFER.LOG has a line for either direction, so the ranges add up: 3 to 4 uploads and 5
    // downloads make 8 to 9.
    const Range transfers{count("uploads").low + count("downloads").low, count("uploads").high + count("downloads").high};
    for (const Log& log : {Log{"CALLER.LOG", capped(count("recorded"), 102), 20, callerLine.size()},
                           Log{"NEWUSER.LOG", count("newusers"), 21, newUserLine.size() - 2},
                           Log{"XFER.LOG", capped(transfers, 101), 21, 0},
                           Log{"UL.LOG", capped(count("uploads"), 82), 0, 0}}) {
      const std::vector<std::string> got = lines(log.file);
      if (!endsWhole(log.file)) fault(std::string(log.file) + " ends in a part of a line");
      if (!log.want.holds(static_cast<long long>(got.size())))
        fault(std::string(log.file) + " has " + std::to_string(got.size()) + " lines for " + std::to_string(log.want.low) +
              (log.want.high != log.want.low ? " to " + std::to_string(log.want.high) : "") + " made");
      for (const std::string& line : got) {
        // Stops at the first bad line, so a damaged log gives one such fault and not one for each
        // line.
        if ((log.length && line.size() != log.length) || (log.nameWidth && !known(line.substr(0, log.nameWidth)))) {
          fault(std::string(log.file) + " has a torn or foreign line: " + line);
          break;
        }
      }
    }
    const std::vector<std::string> uploads = parseUploadLog(bytes("UL.LOG"));
    // The first entry is passed apart from the rest, so an empty list has to be ruled out before
    // front() is called.
    if (!uploads.empty() && formatUploadLog(uploads.front(), {uploads.begin() + 1, uploads.end()}) != bytes("UL.LOG"))
      fault("UL.LOG is not whole");
    // Errors the board logged are shown but do not fail the soak.
    for (const std::string& line : lines("ERROR.LOG")) notes_.push_back("ERROR.LOG: " + line);
  }

  // A whole-file rewrite goes through a temporary beside the file; one that a killed board left is no
  // torn file, but it is said.
  void leftovers() {
    std::vector<std::string> dirs = {".", "MAIL", "FILES\\A"};
    // The same six bases that messages() goes through.
    for (char base = 'A'; base <= 'F'; ++base) dirs.push_back(std::string("MSGS\\MB") + base);
    for (const std::string& dir : dirs) {
      for (const std::string& name : board_.list(dir)) {
        const std::size_t mark = name.rfind(".orvanet-");
        // The mark is 9 characters and six more must follow, 15 in all:
        // XFERFILE.DAT.orvanet-ab12cd has its mark at 12 and is 27 long.
        if (mark == std::string::npos || name.size() - mark != 15) continue;
        (afterKill_ ? notes_.push_back(dir + "\\" + name + " is a rewrite's temporary left by the kill")
                    : fault(dir + "\\" + name + " is a rewrite's temporary left behind"));
      }
    }
  }

  Files board_;
  // Directory with the files as the callers sent them, the reference for uploads.
  std::string sent_;
  // Turns stray files and temporaries from faults into notes. Counters are not affected by it:
  // their leeway comes from the ledger's ranges.
  bool afterKill_;
  std::vector<Entry> ledger_;
  std::map<std::string, Range> counts_;
  std::vector<std::string> faults_, notes_;
  std::ostringstream summary_;
};

}  // namespace

int main(int argc, char** argv) {
  // Status 2 keeps a wrong command line apart from a board with faults, which gives 1.
  if (argc < 4) {
    std::cerr << "usage: soak_check BOARD LEDGER SENT [--after-kill]\n";
    return 2;
  }
  try {
    // The flag is recognised only as the fourth argument.
    Check check(argv[1], argv[3], argc > 4 && std::string(argv[4]) == "--after-kill");
    check.readLedger(argv[2]);
    return check.run();
  } catch (const std::exception& e) {
    // run() prints its lists only at its end, so after an exception this line stands alone.
    std::cout << "soak_check: FAULT: " << e.what() << "\n";
    return 1;
  }
}
