/*
 * Writes a public message as text, reads values back out of its lines, and converts between
 * message numbers and file names. Writer and parser share one layout: the subject follows the
 * sender's line, the reference closes the subject line, and the replies stand on the last line. A
 * change to formatMessageFile or referenceSuffix therefore needs the matching change in
 * parseMessageFile.
 */
#include "records/message_file.h"

#include "records/message_index.h"
#include "records/number_text.h"
#include "records/numeric_value.h"

namespace orva {
namespace {

// The text from the 7th character on: what follows a six-character label.
std::string afterLabel(const std::string& line) { return line.size() > 6 ? line.substr(6) : ""; }

// Splits what follows the first "#" at each " #": "Replies: #12 #15" leaves "12 #15" and gives 12
// and 15. A line without "#" gives an empty list.
std::vector<int> replyNumbers(const std::string& signatureLine) {
  std::vector<int> replies;
  std::size_t hash = signatureLine.find('#');
  if (hash == std::string::npos) return replies;
  const std::string list = signatureLine.substr(hash + 1);
  for (std::size_t at = 0; at < list.size();) {
    std::size_t next = list.find(" #", at);
    replies.push_back(wholeValue(std::string_view(list).substr(at, next == std::string::npos ? next : next - at)));
    if (next == std::string::npos) break;
    at = next + 2;
  }
  return replies;
}

}  // namespace

std::string formatMessageFile(const MessageFile& m) {
  const std::string end = "\r\n";
  // The bytes begin with a line end, so the first stored line is empty and "To  : " is the second.
  std::string bytes = end + "To  : " + m.addressee + end + "From: " + m.posterName + end + "Subj: " + m.subject + end +
                      "Date: " + m.date + " @ " + m.time + end + " " + end;
  for (const std::string& line : m.body) bytes += line + end;
  return bytes + end + m.posterName + " from " + m.city + ", " + m.state + " - Replies: ";
}

MessageValues parseMessageFile(const std::vector<std::string>& lines) {
  MessageValues values;
  // The header ends at the sender's line. It is the first line that begins with "From": an addressee
  // such as "Erich Fromm" holds the word too, one line earlier.
  std::size_t from = 0;
  while (from < lines.size() && lines[from].rfind("From", 0) != 0) ++from;
  if (from < lines.size()) {
    values.sender = afterLabel(lines[from]);
    if (from + 1 < lines.size()) {
      const std::string& subjectLine = lines[from + 1];
      std::string subject = afterLabel(subjectLine);
      values.subject = subject.substr(0, subject.find(" ("));
      // The last six characters of " (Reference is 00012)" are "00012)", which wholeValue reads as
      // 12 because it stops at the bracket.
      values.reference = wholeValue(subjectLine.size() > 6 ? subjectLine.substr(subjectLine.size() - 6) : subjectLine);
    }
  }
  if (!lines.empty()) values.replies = replyNumbers(lines.back());
  return values;
}

// Five digits and the bracket are the six characters parseMessageFile takes from the end of the
// subject line.
std::string referenceSuffix(int parent) { return " (Reference is " + zeroFilled(parent, 5) + ")"; }

std::string messageBaseDirectory(const std::string& prefix, int base) {
  // Bases count from 1, so 1 gives "MBA" and 26 gives "MBZ"; the range is not checked here.
  return prefix + "\\MB" + static_cast<char>('A' + base - 1);
}

std::string messagePathUnder(const std::string& prefix, int base, int number) {
  return messageBaseDirectory(prefix, base) + "\\MSG" + zeroFilled(number, 5);
}

std::string messageFilePath(int base, int number) { return messagePathUnder(postingBasesPrefix, base, number); }

int messageNumberOfName(std::string_view name) {
  // Setting bit 0x20 turns "M" into "m" and leaves "m" as it is, so either case matches.
  if (name.size() != 8 || (name[0] | 0x20) != 'm' || (name[1] | 0x20) != 's' || (name[2] | 0x20) != 'g') return 0;
  int number = 0;
  // The length test leaves five characters, so number reaches 99999 at most and cannot overflow;
  // "MSG40000" then gives 0.
  for (char c : name.substr(3)) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number <= highestMessageNumber ? number : 0;
}

}  // namespace orva
