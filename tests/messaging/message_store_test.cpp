/*
 * Checks posting, moving and deleting messages as changes to two things that belong together: the
 * numbered files in the base directories and the highest numbers in INDEX.MSB. A post takes a free
 * number, writes its file, notes a reply in the parent and prunes the message that falls out of
 * the window of kept ones. MessageBoard sets up files and index separately, so a test can make
 * them disagree, and its helpers read both back afterwards. Base numbers start at 1 for A while
 * the index array starts at 0, hence the base - 1.
 */
#include "messaging/message_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board_exits.h"
#include "messaging/message_index.h"
#include "support/other_file_system.h"
#include "support/sim_board.h"
#include "terminal/error_trap.h"

namespace orva {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A board with the directories of bases A to E and the index given.
struct MessageBoard {
  // Directories exist only for A to E; a base from F on serves as one whose directory is missing.
  explicit MessageBoard(const MessageIndex& index = {}, int kept = 100) {
    s.board.config.messagesKept = kept;
    s.board.config.entry(2) = ".";      // homeDir
    s.board.config.entry(4) = "MSGS";   // messageDirPrefix
    s.board.files().makeDirectory("MSGS");
    for (const char* base : {"MBA", "MBB", "MBC", "MBD", "MBE"}) s.board.files().makeDirectory(std::string("MSGS\\") + base);
    // An all-zero index is not written, so a default board starts with no INDEX.MSB, which the
    // rebuild cases rely on.
    if (index != MessageIndex{}) writeMessageIndex(s.board, index);
  }
  void place(int base, int number, const std::string& bytes = "old") {
    s.board.files().writeAll(messageFilePath(base, number), bytes);
  }
  bool has(int base, int number) { return s.board.files().exists(messageFilePath(base, number)); }
  std::string bytes(int base, int number) { return s.board.files().readAll(messageFilePath(base, number)); }
  // Reading creates INDEX.MSB when it is missing, so a check that the file is absent has to come
  // before this call.
  int highNumber(int base) { return (*readMessageIndex(s.board))[static_cast<std::size_t>(base - 1)]; }

  SimBoard s;
};

MessageIndex indexWith(int base, int highNumber) {
  MessageIndex index{};
  index[static_cast<std::size_t>(base - 1)] = highNumber;
  return index;
}

MessageFile message(const std::string& subject = "Hello") {
  return {"All", "Ada Lovelace", subject, "12-22-26", "09:41", {"First line.", "Second line."}, "London", "UK"};
}

struct Place {
  int base, number;
};

// One post with the files before and after it. The number kept is the size of the window, while
// kept_ lists files expected to survive.
struct SaveCase {
  const char* what;
  MessageIndex before;
  int kept;
  std::vector<Place> present;   // message files there before the post
  int base;
  int parent;                   // the message replied to in the same base; 0 for a new message
  int number;                   // handed out
  std::vector<Place> gone;      // message files no longer there after it
  std::vector<Place> kept_;     // message files still there
};

TEST(MessageStore, SavingANewMessage) {
  // Pruning removes the single number new minus kept: 250 - 100 = 150 goes, while 149 stays
  // although it is older. The first post gives 1 - 100 = -99 and nothing is removed. With a window
  // of 0 the result would be 5 - 0 = 5, the message just written, which has to stay. A reply to 12
  // that is gone must not create file 12 again.
  const SaveCase cases[] = {
      {"first post ever, nothing below 1 to prune", {}, 100, {}, 1, 0, 1, {}, {{1, 1}}},
      {"message 250 with 100 kept prunes 150", indexWith(1, 249), 100, {{1, 149}, {1, 150}, {1, 151}}, 1, 0, 250,
       {{1, 150}}, {{1, 149}, {1, 151}, {1, 250}}},
      {"a pruned number already gone is no error", indexWith(1, 249), 100, {{1, 151}}, 1, 0, 250, {}, {{1, 151}}},
      {"one post to base C", {}, 100, {}, 3, 0, 1, {}, {{3, 1}}},
      {"a window of no messages keeps the new one", indexWith(2, 4), 0, {{2, 4}}, 2, 0, 5, {}, {{2, 4}, {2, 5}}},
      {"a reply to 12", indexWith(2, 12), 100, {{2, 12}}, 2, 12, 13, {}, {{2, 12}, {2, 13}}},
      {"a reply to a message that is gone", indexWith(2, 12), 100, {}, 2, 12, 13, {{2, 12}}, {{2, 13}}},
  };
  for (const SaveCase& c : cases) {
    MessageBoard m(c.before, c.kept);
    for (const Place& p : c.present) m.place(p.base, p.number);
    MessageIndex after = c.before;
    after[static_cast<std::size_t>(c.base - 1)] = c.number;
    const std::string parentPath = c.parent ? messageFilePath(c.base, c.parent) : "";
    // The suffix in the subject is the reply's link to its parent; the path passed to the save is
    // what leads to the link back.
    MessageFile posted = message("Hello" + (c.parent ? referenceSuffix(c.parent) : ""));

    EXPECT_EQ(saveNewMessage(m.s.board, c.base, posted, parentPath), c.number) << c.what;
    EXPECT_EQ(m.s.board.files().readAll("INDEX.MSB"), formatMessageIndex(after)) << c.what;
    EXPECT_EQ(m.bytes(c.base, c.number), formatMessageFile(posted)) << c.what;
    for (const Place& p : c.gone) EXPECT_FALSE(m.has(p.base, p.number)) << c.what << ": " << p.number;
    for (const Place& p : c.kept_) EXPECT_TRUE(m.has(p.base, p.number)) << c.what << ": " << p.number;
    if (c.parent && m.has(c.base, c.parent)) {
      EXPECT_EQ(m.bytes(c.base, c.parent), "old#13 ") << c.what;
    }
  }
}

// An index that is lost or cannot be trusted is taken from the files, so that no post lands on a
// message that is there: each base gets its highest message number, the file is written back whole
// and ERROR.LOG says so once.
struct RebuildCase {
  const char* what;
  std::optional<std::string> index;   // INDEX.MSB's bytes; nothing for no file
  std::vector<Place> present;         // message files (with the name as the board spells it)
  std::vector<std::string> others;    // other names in base A's directory
  int number;                         // what a post to base A is given; 0 for none
  MessageIndex rebuilt;               // the index after the post
  bool noted;                         // ERROR.LOG tells of the rebuild
};

MessageIndex indexWith(std::initializer_list<std::pair<int, int>> entries) {
  MessageIndex index{};
  for (const auto& [base, value] : entries) index[static_cast<std::size_t>(base - 1)] = value;
  return index;
}

// Builds an index with fewer lines than there are bases, which counts as damaged.
std::string indexLines(std::initializer_list<const char*> lines) {
  std::string bytes;
  for (const char* line : lines) bytes += std::string(line) + "\r\n";
  return bytes;
}

TEST(MessageStore, ALostOrDamagedIndexIsRebuiltFromTheFiles) {
  // A formatted entry of 0 is five bytes with its line end, so offset 0 is base A and offset 5 is
  // base B. 40000 is two characters longer than what it replaces and lengthens only its own line.
  std::string negative = formatMessageIndex({}), notANumber = formatMessageIndex({}), tooHigh = formatMessageIndex({});
  negative.replace(0, 3, "-5 ");
  notANumber.replace(5, 3, "two");   // base B
  tooHigh.replace(0, 3, "40000");
  // In a rebuild the files decide and the old numbers are dropped: 40000 in base A without files
  // becomes 0, so the post gets 1, and in the two-line case base D gets 9 from its file. Among the
  // other names msg00008 does count, though in lower case, so the post gets 9 and not 7; names
  // with four or six digits or a number above 32767 do not. With MSG32767 there the post is
  // refused, yet the rebuilt index is still written.
  const RebuildCase cases[] = {
      {"missing, after a restore of base A", std::nullopt, {{1, 1}, {1, 2}, {1, 3}}, {}, 4, indexWith({{1, 4}}), true},
      {"missing on a fresh board: only zeros, nothing to tell", std::nullopt, {}, {}, 1, indexWith({{1, 1}}), false},
      {"two lines", indexLines({" 12 ", " 40 "}), {{1, 12}, {2, 40}, {2, 7}, {4, 9}}, {}, 13,
       indexWith({{1, 13}, {2, 40}, {4, 9}}), true},
      {"a line that is not a number", notANumber, {{1, 5}, {2, 2}}, {}, 6, indexWith({{1, 6}, {2, 2}}), true},
      {"a negative number", negative, {{1, 2}}, {}, 3, indexWith({{1, 3}}), true},
      {"a number past the highest", tooHigh, {{3, 17}}, {}, 1, indexWith({{1, 1}, {3, 17}}), true},
      {"names that are no message's are passed over", std::nullopt, {{1, 6}},
       {"MSG0009", "MSG000099", "MSG40000", "NOTES", "msg00008", "MSGABCDE"}, 9, indexWith({{1, 9}}), true},
      {"a base whose highest file is MSG32767 is full", std::nullopt, {{1, 32767}, {2, 3}}, {}, 0,
       indexWith({{1, 32767}, {2, 3}}), true},
  };
  for (const RebuildCase& c : cases) {
    MessageBoard m;
    if (c.index) m.s.board.files().writeAll("INDEX.MSB", *c.index);
    for (const Place& p : c.present) m.place(p.base, p.number);
    for (const std::string& name : c.others) m.s.board.files().writeAll("MSGS\\MBA\\" + name, "other");

    EXPECT_EQ(saveNewMessage(m.s.board, 1, message()), c.number) << c.what;
    EXPECT_EQ(m.s.board.files().readAll("INDEX.MSB"), formatMessageIndex(c.rebuilt)) << c.what;
    for (const Place& p : c.present) EXPECT_EQ(m.bytes(p.base, p.number), "old") << c.what << ": " << p.number;
    for (const std::string& name : c.others) {
      EXPECT_EQ(m.s.board.files().readAll("MSGS\\MBA\\" + name), "other") << c.what << ": " << name;
    }
    if (c.number != 0) {
      EXPECT_EQ(m.bytes(1, c.number), formatMessageFile(message())) << c.what;
    }
    const bool logged = m.s.board.files().exists("ERROR.LOG");
    EXPECT_EQ(logged, c.noted) << c.what;
    if (logged) {
      EXPECT_EQ(m.s.board.files().readAll("ERROR.LOG"),
                repairLogLine("INDEX.MSB rebuilt from the message files", m.s.board.clock().timeText(),
                             m.s.board.clock().dateText(), ""))
          << c.what;
    }
    // Once written back the index is sound: the next post finds it so and says nothing more.
    if (c.number != 0) {
      EXPECT_EQ(saveNewMessage(m.s.board, 1, message()), c.number + 1) << c.what;
      EXPECT_EQ(m.s.board.files().exists("ERROR.LOG"), c.noted) << c.what;
      if (c.noted) {
        EXPECT_EQ(m.s.board.files().readLines("ERROR.LOG").size(), 1u) << c.what;
      }
    }
    // The rebuild covers bases without a directory too, and those must not be reported as errors.
    EXPECT_THAT(m.s.localText(), Not(HasSubstr("Path not found."))) << c.what;
  }
}

// An index behind its base (restored from an older copy) hands out numbers whose files are there:
// those are passed over, and the index records the number used.
TEST(MessageStore, APostNeverWritesOverAMessageThatIsThere) {
  // The index offers 3, 4 and 5, which are taken, so the first post gets 6; the second passes over
  // 7 and gets 8. Being merely behind does not count as damage, so nothing is logged.
  MessageBoard m(indexWith(1, 2));
  for (int n = 1; n <= 5; ++n) m.place(1, n);
  m.place(1, 7);
  EXPECT_EQ(saveNewMessage(m.s.board, 1, message()), 6);
  EXPECT_EQ(saveNewMessage(m.s.board, 1, message()), 8);
  for (int n : {1, 2, 3, 4, 5, 7}) EXPECT_EQ(m.bytes(1, n), "old") << n;
  EXPECT_EQ(m.bytes(1, 6), formatMessageFile(message()));
  EXPECT_EQ(m.highNumber(1), 8);
  EXPECT_FALSE(m.s.board.files().exists("ERROR.LOG"));
}

TEST(MessageStore, ABaseFullOfFilesToTheHighestNumberTakesNoMore) {
  // Both numbers left after 32765 are taken, so the search for a free one runs out and the post
  // returns 0.
  MessageBoard m(indexWith(1, 32765));
  m.place(1, 32766);
  m.place(1, 32767);
  EXPECT_EQ(saveNewMessage(m.s.board, 1, message()), 0);
  EXPECT_EQ(m.bytes(1, 32766), "old");
  EXPECT_EQ(m.bytes(1, 32767), "old");
  EXPECT_NE(m.s.localText().find("Sorry, this message base is full."), std::string::npos);
}

TEST(MessageStore, TwoRepliesToTwelveEndItsSignatureLine) {
  MessageBoard m(indexWith(1, 11));
  EXPECT_EQ(saveNewMessage(m.s.board, 1, message()), 12);
  EXPECT_EQ(saveNewMessage(m.s.board, 1, message("Re" + referenceSuffix(12)), messageFilePath(1, 12)), 13);
  // Raising the index to 16 makes the next number 17, so the two replies in the parent's line are
  // not neighbours.
  writeMessageIndex(m.s.board, indexWith(1, 16));
  EXPECT_EQ(saveNewMessage(m.s.board, 1, message("Re" + referenceSuffix(12)), messageFilePath(1, 12)), 17);
  EXPECT_EQ(m.bytes(1, 12), formatMessageFile(message()) + "#13 #17 ");
  MessageValues reply = parseMessageFile(m.s.board.files().readLines(messageFilePath(1, 17)));
  EXPECT_EQ(reply.subject, "Re");
  EXPECT_EQ(reply.reference, 12);
  EXPECT_EQ(reply.sender, "Ada Lovelace");
}

TEST(MessageStore, AFullBaseWritesNothingAndNeverWraps) {
  MessageBoard m(indexWith(1, 32767));
  // Number 1 is where a count that wrapped around would land, so its unchanged text shows that it
  // did not.
  m.place(1, 1, "message one");
  EXPECT_EQ(saveNewMessage(m.s.board, 1, message()), 0);
  EXPECT_EQ(m.bytes(1, 1), "message one");
  EXPECT_EQ(m.highNumber(1), 32767);
  EXPECT_NE(m.s.localText().find("Sorry, this message base is full."), std::string::npos);
}

TEST(MessageStore, AMissingBaseDirectoryLeavesItsNumberUsed) {
  MessageBoard m;
  MainMenuScope inMenu(m.s.board);
  // The number is taken from the index before the file is written, so the failed post to base F
  // uses up number 1.
  EXPECT_THROW(saveNewMessage(m.s.board, 6, message()), MainMenuRecovery);
  EXPECT_EQ(m.highNumber(6), 1);
  EXPECT_EQ(m.s.board.lastError, 52);
}

TEST(MessageStore, DeletingRemovesTheFileOnly) {
  MessageBoard m(indexWith(1, 13));
  // The parent's reply list keeps naming 13, and the index keeps 13 as its highest, so the next
  // post does not reuse the number.
  m.place(1, 12, "parent - Replies: #13 ");
  m.place(1, 13);
  deleteMessageFile(m.s.board, messageFilePath(1, 13));
  EXPECT_FALSE(m.has(1, 13));
  EXPECT_EQ(m.bytes(1, 12), "parent - Replies: #13 ");
  EXPECT_EQ(m.highNumber(1), 13);
}

// The number is what the move returns: nothing when none was taken, otherwise the number used up,
// even if the message did not move because the name was taken.
struct MoveCase {
  const char* what;
  bool indexThere;
  int targetHighNumber;
  bool targetNameTaken;
  std::optional<int> number;
  bool moved;
  const char* shown;
};

TEST(MessageStore, MovingAMessage) {
  const MoveCase cases[] = {
      {"to the next number of the target", true, 4, false, 5, true, ""},
      {"onto a name that is taken: the file stays, the number is used", true, 4, true, 5, false, ""},
      {"without an index nothing happens", false, 4, false, std::nullopt, false, ""},
      {"to a full base", true, 32767, false, std::nullopt, false, "\r\nSorry, this message base is full.\r\n"},
  };
  for (const MoveCase& c : cases) {
    MessageBoard m(indexWith(3, c.targetHighNumber));
    m.s.connectCaller();
    m.place(1, 7, "moving message - Replies: #8 ");
    if (c.targetNameTaken) {
      // Unlike a post, a move does not go on to the next free number when the name is taken.
      m.place(3, c.targetHighNumber + 1, "already there");
    }
    // A post would rebuild a missing index; a move leaves it missing and the message in place.
    if (!c.indexThere) m.s.board.files().remove("INDEX.MSB");

    EXPECT_EQ(moveMessage(m.s.board, messageFilePath(1, 7), 3), c.number) << c.what;
    EXPECT_EQ(m.has(1, 7), !c.moved) << c.what;
    if (c.moved) {
      EXPECT_EQ(m.bytes(3, *c.number), "moving message - Replies: #8 ") << c.what;
    }
    if (c.targetNameTaken) {
      EXPECT_EQ(m.bytes(3, *c.number), "already there") << c.what;
    }
    EXPECT_EQ(m.s.board.files().exists("INDEX.MSB"), c.indexThere) << c.what;
    if (c.indexThere) {
      EXPECT_EQ(m.highNumber(3), c.number.value_or(c.targetHighNumber)) << c.what;
    }
    EXPECT_EQ(m.s.callerText(), c.shown) << c.what;
  }
}

// The move reads the index through homeDir and its bases through messageDirPrefix: a damaged index
// there is rebuilt from those directories as well, and the move goes on past the highest file.
TEST(MessageStore, MovingWithADamagedIndexRebuildsItFirst) {
  MessageBoard m;
  m.s.board.files().writeAll("INDEX.MSB", " 3 \r\n");
  m.place(1, 7, "moving message");
  m.place(3, 11);
  EXPECT_EQ(moveMessage(m.s.board, messageFilePath(1, 7), 3), 12);
  EXPECT_EQ(m.bytes(3, 12), "moving message");
  EXPECT_EQ(m.bytes(3, 11), "old");
  // Base A still shows 7 because the rebuild ran before its message was moved away; base C went
  // from 11 to 12.
  EXPECT_EQ(m.s.board.files().readAll("INDEX.MSB"), formatMessageIndex(indexWith({{1, 7}, {3, 12}})));
  EXPECT_TRUE(m.s.board.files().exists("ERROR.LOG"));
}

TEST(MessageStore, MovingOntoAnotherFileSystem) {
  MessageBoard m(indexWith(2, 9));
  testing::OtherFileSystemDirectory other(m.s.directory.path());
  if (other.path().empty()) GTEST_SKIP() << "no second file system to move onto";
  // Only the target follows this setting: messageFilePath takes no board and still names MSGS, so
  // source and target lie on different file systems. A plain rename cannot cross them, so the
  // contents have to be copied and the source removed.
  m.s.board.config.entry(4) = other.path();
  m.s.board.files().makeDirectory(other.path() + "\\MBB");
  m.place(1, 7, "moving message");
  EXPECT_EQ(moveMessage(m.s.board, messageFilePath(1, 7), 2), 10);
  EXPECT_FALSE(m.has(1, 7));
  EXPECT_EQ(m.s.board.files().readAll(other.path() + "\\MBB\\MSG00010"), "moving message");
  EXPECT_EQ(m.highNumber(2), 10);
}

}  // namespace
}  // namespace orva
