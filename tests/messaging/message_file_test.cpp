#include "messaging/message_file.h"

#include <gtest/gtest.h>

#include "board/board_exits.h"
#include "support/sim_board.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"

namespace orva {
namespace {

MessageFile reply() {
  return {"John Doe", "Mary Major", "Modem question" + referenceSuffix(12), "11-23-93", "21:05",
          {"Try ATZ first.", "Then AT&F."}, "Springfield", "IL"};
}

struct FormatCase {
  const char* what;
  MessageFile message;
  std::string bytes;
};

TEST(MessageFile, Bytes) {
  const FormatCase cases[] = {
      {"a reply", reply(),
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
  int reference;
  std::vector<int> replies;
};

TEST(MessageFile, ValuesReadBack) {
  const std::string date = "Date: 11-23-93 @ 21:05";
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
  EXPECT_EQ(messageFilePath(1, 12), ".\\MSGS\\MBA\\MSG00012");
  EXPECT_EQ(messageFilePath(26, 32767), ".\\MSGS\\MBZ\\MSG32767");
  EXPECT_EQ(messagePathUnder("C:\\ORVA\\MSGS", 3, 1), "C:\\ORVA\\MSGS\\MBC\\MSG00001");
  EXPECT_EQ(messageBaseDirectory("MSGS", 2), "MSGS\\MBB");
  EXPECT_EQ(referenceSuffix(7), " (Reference is 00007)");
}

TEST(MessageFile, NumbersOfNamesInABaseDirectory) {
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

TEST(MessageFile, WrittenPlainWhateverTheColoursAndRepliesJoinTheSignatureLine) {
  SimBoard s;
  s.board.files().makeDirectory("MSGS");
  s.board.files().makeDirectory("MSGS\\MBB");
  s.board.out.ansiOn = true;
  buildColours(s.board);
  buildHeaderLabels(s.board);
  ASSERT_FALSE(colour(s.board, Colour::brightGreen).empty());
  s.board.files().writeAll(messageFilePath(2, 12), "an older message of that number");
  ASSERT_TRUE(writeMessageFile(s.board, 2, 12, reply()));
  addReplyToParent(s.board, messageFilePath(2, 12), 13);
  addReplyToParent(s.board, messageFilePath(2, 12), 17);
  addReplyToParent(s.board, messageFilePath(2, 99), 18);   // a parent that is gone
  const std::string bytes = s.board.files().readAll("MSGS\\MBB\\MSG00012");
  EXPECT_EQ(bytes, formatMessageFile(reply()) + "#13 #17 ");
  EXPECT_EQ(bytes.find('\x1b'), std::string::npos);
  EXPECT_EQ(parseMessageFile(s.board.files().readLines(messageFilePath(2, 12))).replies, (std::vector<int>{13, 17}));
  EXPECT_FALSE(s.board.files().exists(messageFilePath(2, 99)));
}

TEST(MessageFile, AMissingBaseDirectoryGoesToTheErrorTrapAndBackToTheMainMenu) {
  SimBoard s;
  s.connectCaller();
  s.board.files().makeDirectory("MSGS");
  MainMenuScope inMenu(s.board);
  EXPECT_THROW(writeMessageFile(s.board, 5, 1, reply()), MainMenuRecovery);
  EXPECT_EQ(s.callerText(), "\r\nPath not found.\r\n\r\nBad file name/# error. MAIN MENU recover.\r\n");
  EXPECT_FALSE(s.board.files().exists("MSGS\\MBE"));
}

}  // namespace
}  // namespace orva
