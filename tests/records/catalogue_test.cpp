/*
 * Checks the fixed-length record that holds six text fields of a catalogue entry, each ended by CR
 * LF and followed by zero bytes. Formatting and parsing are held against the same bytes, so
 * neither can drift alone. Formatting refuses fields it cannot store unchanged, while parsing
 * takes short, blanked or overfull records and still fills six fields.
 */
#include "records/catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// Record bytes: the lines, then zero bytes up to 128.
std::string record(const std::string& lines) {
  std::string bytes = lines;
  bytes.resize(transferRecordLength, '\0');
  return bytes;
}

// A blanked line is one blank and its line end, not an empty line, so its field reads back as " ".
std::string blankLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += " \r\n";
  return lines;
}

// Compares field by field so that a failure shows which field differs; the label tells which table
// row it came from.
void expectFields(const TransferRecord& read, const TransferRecord& expected, const char* what) {
  EXPECT_EQ(read.fileName, expected.fileName) << what;
  EXPECT_EQ(read.fileSize, expected.fileSize) << what;
  EXPECT_EQ(read.uploadDate, expected.uploadDate) << what;
  EXPECT_EQ(read.uploaderName, expected.uploaderName) << what;
  EXPECT_EQ(read.downloadCount, expected.downloadCount) << what;
  EXPECT_EQ(read.description, expected.description) << what;
}

struct RecordCase {
  const char* what;
  TransferRecord fields;
  std::string bytes;
};

TEST(TransferRecordFormat, BytesBothWays) {
  // Six line ends take 12 of the 128 bytes and leave 116 for text. Five one-character fields leave
  // 111 for the description: 5 * 3 + 111 + 2 = 128, with no room for filler.
  const std::string longest(116 - 1 - 1 - 1 - 1 - 1, 'D');
  const RecordCase cases[] = {
      {"a new upload",
       {"PKZ204G.EXE", "202574", "04-02-94", "Ada Lovelace", "0", "The archiver, version 2.04g"},
       record("PKZ204G.EXE\r\n202574\r\n04-02-94\r\nAda Lovelace\r\n0\r\nThe archiver, version 2.04g\r\n")},
      {"empty fields keep their line ends", {"README", "", "", "", "", ""}, record("README\r\n\r\n\r\n\r\n\r\n\r\n")},
      {"six lines that fill the record to its last byte", {"A", "1", "1", "1", "1", longest},
       "A\r\n1\r\n1\r\n1\r\n1\r\n" + longest + "\r\n"},
  };
  for (const RecordCase& c : cases) {
    EXPECT_EQ(formatTransferRecord(c.fields), c.bytes) << c.what;
    expectFields(parseTransferRecord(c.bytes), c.fields, c.what);
  }
}

TEST(TransferRecordFormat, RefusesWhatWouldNotFitRatherThanCuttingIt) {
  // One character more than the longest description that fits: 5 * 3 + 112 + 2 = 129 bytes.
  const TransferRecord tooLong{"A", "1", "1", "1", "1", std::string(112, 'D')};
  EXPECT_EQ(formatTransferRecord(tooLong), std::nullopt);
  // A line end inside a field would make a seventh line, and the description would read back as
  // "two" alone.
  const TransferRecord lineEndInside{"A.ZIP", "1", "04-02-94", "Ada", "0", "two\r\nlines"};
  EXPECT_EQ(formatTransferRecord(lineEndInside), std::nullopt);
  EXPECT_EQ(formatTransferRecord({"A.ZIP", "1", "04-02-94", "Ada", "0", "bare\nLF"}), std::nullopt);
}

TEST(TransferRecordFormat, ReadsDeletedRecordsFillerAndShortRecords) {
  struct Case {
    const char* what;
    std::string bytes;
    TransferRecord fields;
  };
  // Rows 0 and 2 are used again by index below, for deleted(), so keep their places when adding
  // rows.
  const Case cases[] = {
      {"the editor's delete: ten blank lines", record(blankLines(10)), {" ", " ", " ", " ", " ", " "}},
      {"the move: six blank lines", record(blankLines(6)), {" ", " ", " ", " ", " ", " "}},
      {"whatever lies behind the sixth line is not read", "A\r\n2\r\n3\r\n4\r\n5\r\n6\r\nJUNK\r\nMORE", {"A", "2", "3", "4", "5", "6"}},
      {"a record cut short reads its missing lines empty", "ONLY.TXT\r\n12", {"ONLY.TXT", "12", "", "", "", ""}},
      {"lines ended by CR alone", "A\r2\r3\r4\r5\r6\r", {"A", "2", "3", "4", "5", "6"}},
  };
  for (const Case& c : cases) expectFields(parseTransferRecord(c.bytes), c.fields, c.what);
  // A scan reads each record into the one before it: nothing of that one may stay behind.
  TransferRecord kept{"LONGNAME.ZIP", "123456", "04-02-94", "Ada Lovelace", "99", std::string(80, 'D')};
  // The same record goes through all rows on purpose. "ONLY.TXT\r\n12" comes right after a row
  // that set all six fields, so its four missing lines must clear "3" to "6".
  for (const Case& c : cases) {
    parseTransferRecordInto(c.bytes, kept);
    expectFields(kept, c.fields, c.what);
  }
  EXPECT_TRUE(parseTransferRecord(cases[0].bytes).deleted());
  EXPECT_FALSE(parseTransferRecord(cases[2].bytes).deleted());
}

}  // namespace
}  // namespace orva
