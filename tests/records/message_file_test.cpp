/*
 * Checks the text of a public message file, the values read back from it, and the mapping between
 * message numbers and paths. The reader is not the inverse of the writer: it returns only the
 * sender, the subject, the number replied to and the numbers of the replies. Those last come from
 * the closing line, which the writer leaves open.
 */
#include "records/message_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/record_samples.h"

namespace orva {
namespace {

using testing::sampleReply;

struct FormatCase {
  const char* what;
  MessageFile message;
  std::string bytes;
};

TEST(MessageFile, Bytes) {
  // The text ends in "Replies: " with no line end, so reply numbers can be added straight behind
  // it, as in the "#13 #17 " read back below.
  const FormatCase cases[] = {
      {"a reply", sampleReply(),
       "\r\nTo  : John Doe\r\nFrom: Mary Major\r\nSubj: Modem question (Reference is 00012)\r\n"
       "Date: 11-23-93 @ 21:05\r\n \r\nTry ATZ first.\r\nThen AT&F.\r\n\r\n"
       "Mary Major from Springfield, IL - Replies: "},
      {"a new message with one line", {"All", "System Operator", "Hi", "01-02-94", "00:00", {"x"}, "Oslo", "NO"},
       "\r\nTo  : All\r\nFrom: System Operator\r\nSubj: Hi\r\nDate: 01-02-94 @ 00:00\r\n \r\nx\r\n\r\n"
       "System Operator from Oslo, NO - Replies: "},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(formatMessageFile(c.message), c.bytes) << c.what;
}

struct ValuesCase {
  const char* what;
  std::vector<std::string> lines;
  std::string sender, subject;
  // 0 when the subject line does not end in a reference.
  int reference;
  std::vector<int> replies;
};

TEST(MessageFile, ValuesReadBack) {
  const std::string date = "Date: 11-23-93 @ 21:05";
  // The subject ends at the first " (", whether or not a reference follows: "Modems (Hayes)
  // compared" gives "Modems" and reference 0. "Fromm" in the addressee's line holds "From", so a
  // search for that word anywhere in a line would pick the wrong sender.
  const ValuesCase cases[] = {
      {"a reply with two replies of its own",
       {"", "To  : John Doe", "From: Mary Major", "Subj: Modem question (Reference is 00012)", date, " ", "x", "",
        "Mary Major from Springfield, IL - Replies: #13 #17 "},
       "Mary Major", "Modem question", 12, {13, 17}},
      {"a subject holding \" (\" is cut there",
       {"", "To  : All", "From: Bo Li", "Subj: Modems (Hayes) compared", date, " ", "x", "",
        "Bo Li from Oslo, NO - Replies: "},
       "Bo Li", "Modems", 0, {}},
      {"an addressee holding \"From\" is not the sender",
       {"", "To  : Erich Fromm", "From: Bo Li", "Subj: Hello (Reference is 00007)", date, " ", "x", "",
        "Bo Li from Oslo, NO - Replies: #8 "},
       "Bo Li", "Hello", 7, {8}},
      {"a subject ending in other text than digits", {"", "To  : All", "From: Bo Li", "Subj: Hi there"},
       "Bo Li", "Hi there", 0, {}},
      {"no sender line", {"", "nothing here"}, "", "", 0, {}},
  };
  for (const ValuesCase& c : cases) {
    MessageValues v = parseMessageFile(c.lines);
    EXPECT_EQ(v.sender, c.sender) << c.what;
    EXPECT_EQ(v.subject, c.subject) << c.what;
    EXPECT_EQ(v.reference, c.reference) << c.what;
    EXPECT_EQ(v.replies, c.replies) << c.what;
  }
}

TEST(MessageFile, Paths) {
  // Base numbers count from 1 and become letters: 1 is MBA, 3 is MBC, 26 is MBZ. Message numbers
  // are padded to five digits.
  EXPECT_EQ(messageFilePath(1, 12), ".\\MSGS\\MBA\\MSG00012");
  EXPECT_EQ(messageFilePath(26, 32767), ".\\MSGS\\MBZ\\MSG32767");
  EXPECT_EQ(messagePathUnder("C:\\ORVA\\MSGS", 3, 1), "C:\\ORVA\\MSGS\\MBC\\MSG00001");
  EXPECT_EQ(messageBaseDirectory("MSGS", 2), "MSGS\\MBB");
  EXPECT_EQ(referenceSuffix(7), " (Reference is 00007)");
}

TEST(MessageFile, NumbersOfNamesInABaseDirectory) {
  // A valid name is MSG in either case and exactly five digits, from 00001 to 32767. Anything else
  // gives 0, which therefore never stands for a message; "MSG-0004" has the right length but a
  // sign among its digits.
  const struct {
    const char* name;
    int number;
  } cases[] = {
      {"MSG00012", 12}, {"msg00012", 12}, {"MSG32767", 32767}, {"MSG00001", 1}, {"MSG00000", 0},
      {"MSG32768", 0},  {"MSG0012", 0},   {"MSG000012", 0},    {"MSG0001A", 0}, {"MSX00012", 0},
      {"MSG-0004", 0},  {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(messageNumberOfName(c.name), c.number) << c.name;
}

}  // namespace
}  // namespace orva
