#include "records/letter.h"

#include "records/number_text.h"

namespace orva {
namespace {

constexpr const char* toLabel = "To  : ";
constexpr const char* fromLabel = "From: ";
constexpr const char* subjectLabel = "Subj: ";
constexpr const char* dateLabel = "Date: ";
constexpr const char* dateTimeSeparator = " @ ";
constexpr std::size_t labelLength = 6;
constexpr std::size_t headerLines = 5;   // four labelled lines and the blank one

std::string line(const std::vector<std::string>& lines, std::size_t index) {
  return index < lines.size() ? lines[index] : std::string();
}

// The value after a header label; a line too short for one holds none.
std::string afterLabel(const std::string& text) { return text.size() > labelLength ? text.substr(labelLength) : ""; }

}  // namespace

bool hasMailbox(int recordNumber) { return recordNumber >= 0 && recordNumber <= lastMailboxNumber; }

std::string letterFilePath(const std::string& mailDir, int recordNumber, int letterNumber) {
  return mailDir + "\\" + zeroFilled(recordNumber, 4) + "." + zeroFilled(letterNumber, 3);
}

std::string formatLetter(const Letter& letter) {
  const std::string end = "\r\n";
  std::string bytes = toLabel + letter.to + end + fromLabel + letter.from + end + subjectLabel + letter.subject +
                      end + dateLabel + letter.date + dateTimeSeparator + letter.time + end + " " + end;
  for (const std::string& bodyLine : letter.body) bytes += bodyLine + end;
  return bytes + " " + end + letter.signature + end;
}

Letter parseLetter(const std::vector<std::string>& lines) {
  Letter letter;
  letter.to = afterLabel(line(lines, 0));
  letter.from = afterLabel(line(lines, 1));
  letter.subject = afterLabel(line(lines, 2));
  std::string dateTime = afterLabel(line(lines, 3));
  std::size_t at = dateTime.find(dateTimeSeparator);
  letter.date = dateTime.substr(0, at);
  if (at != std::string::npos) letter.time = dateTime.substr(at + 3);
  // The last two lines are the blank one and the signature; everything between them and the header
  // is body, even a body line of a single blank.
  if (lines.size() >= headerLines + 2) {
    letter.body.assign(lines.begin() + headerLines, lines.end() - 2);
    letter.signature = lines.back();
  }
  return letter;
}

}  // namespace orva
