/*
 * Checks the text of a private letter in both directions, and the names of the files letters are
 * kept in. A letter is four header lines, a line of one blank, the body, another line of one blank
 * and the signature. Formatting yields the whole file as bytes, while parsing takes lines without
 * their ends, so linesOf stands between the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/letter.h"

namespace orva {
namespace {

// The lines a letter file reads back as (CR LF ends dropped).
std::vector<std::string> linesOf(const std::string& bytes) {
  // The bytes must end in CR LF: the loop stops when the position after a line end reaches the
  // size.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

struct LetterCase {
  const char* name;
  Letter letter;
  std::string bytes;
};

TEST(LetterFormat, BytesBothWays) {
  // The separators look just like a body line of one blank, so the reader cannot stop at the first
  // one it meets: in the second row that would lose "From: nor this". With no body the two
  // separators follow each other directly.
  const LetterCase cases[] = {
      {"feedback",
       {"System Operator", "Ada Lovelace", "Chit Chat", "12-22-26", "20:15", {"Hello there.", "Second line."},
        "Ada Lovelace from New York, NY"},
       "To  : System Operator\r\nFrom: Ada Lovelace\r\nSubj: Chit Chat\r\nDate: 12-22-26 @ 20:15\r\n \r\n"
       "Hello there.\r\nSecond line.\r\n \r\nAda Lovelace from New York, NY\r\n"},
      // A body line that looks like a header line, or that holds a single blank, stays body.
      {"body like a header",
       {"Grace Hopper", "Ada Lovelace", "Engines", "01-02-27", "09:05", {"Subj: not this", " ", "From: nor this"},
        "Ada Lovelace from New York, NY"},
       "To  : Grace Hopper\r\nFrom: Ada Lovelace\r\nSubj: Engines\r\nDate: 01-02-27 @ 09:05\r\n \r\n"
       "Subj: not this\r\n \r\nFrom: nor this\r\n \r\nAda Lovelace from New York, NY\r\n"},
      {"no body",
       {"Grace Hopper", "System Operator", "Hi", "12-31-26", "23:59", {}, "System Operator from Springfield, IL"},
       "To  : Grace Hopper\r\nFrom: System Operator\r\nSubj: Hi\r\nDate: 12-31-26 @ 23:59\r\n \r\n"
       " \r\nSystem Operator from Springfield, IL\r\n"},
  };
  for (const LetterCase& c : cases) {
    EXPECT_EQ(formatLetter(c.letter), c.bytes) << c.name;
    Letter read = parseLetter(linesOf(c.bytes));
    EXPECT_EQ(read.to, c.letter.to) << c.name;
    EXPECT_EQ(read.from, c.letter.from) << c.name;
    EXPECT_EQ(read.subject, c.letter.subject) << c.name;
    EXPECT_EQ(read.date, c.letter.date) << c.name;
    EXPECT_EQ(read.time, c.letter.time) << c.name;
    EXPECT_EQ(read.body, c.letter.body) << c.name;
    EXPECT_EQ(read.signature, c.letter.signature) << c.name;
  }
}

TEST(LetterFormat, ShortOrForeignFilesReadAsEmptyParts) {
  // The file stops after two header lines. Neither of them may be taken for the signature, though
  // one is the last line.
  Letter header = parseLetter({"To  : Grace Hopper", "From: Ada Lovelace"});
  EXPECT_EQ(header.to, "Grace Hopper");
  EXPECT_EQ(header.from, "Ada Lovelace");
  EXPECT_EQ(header.subject, "");
  EXPECT_TRUE(header.body.empty());
  EXPECT_EQ(header.signature, "");
  // "From:" lacks the blank and the name that normally follow, and the date line has no " @ " with
  // a time. Both read as empty, and the lines after the bad ones are still understood.
  Letter odd = parseLetter({"junk", "From:", "Subj: X", "Date: 12-22-26"});
  EXPECT_EQ(odd.from, "");
  EXPECT_EQ(odd.subject, "X");
  EXPECT_EQ(odd.date, "12-22-26");
  EXPECT_EQ(odd.time, "");
}

TEST(Mailbox, LetterFileNamesHoldFourAndThreeDigits) {
  struct {
    int record, letter;
    const char* path;
  } const cases[] = {
      {12, 1, "MAIL\\0012.001"}, {0, 1, "MAIL\\0000.001"}, {9999, 999, "MAIL\\9999.999"}, {1, 42, "MAIL\\0001.042"}};
  // Numbers are padded with zeros: record 12 and letter 1 give 0012.001.
  for (const auto& c : cases) EXPECT_EQ(letterFilePath("MAIL", c.record, c.letter), c.path);
  EXPECT_TRUE(hasMailbox(0));
  EXPECT_TRUE(hasMailbox(9999));
  // Record 10000 would need a fifth digit, which the file name has no room for.
  EXPECT_FALSE(hasMailbox(10000));
}

}  // namespace
}  // namespace orva
