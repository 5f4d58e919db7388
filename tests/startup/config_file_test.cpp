/*
 * Feeds whole configuration files, built in memory, to parseConfiguration and checks the Config or
 * the error text that comes back. Each test starts from the complete seven-block file that
 * ConfigFile builds, changes a few lines, joins them with text() and passes the result to parsed()
 * or parseError(), depending on whether the file should be accepted. Counts are plain lines in
 * that file, so a test that adds or removes entries must also change the count unless the mismatch
 * is what it tests. The last test reads the starter board's own file from the source tree.
 */
#include "startup/config_file.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "records/text_fields.h"

namespace orva {
namespace {

struct SpaceCase {
  const char* text;
  const char* normalised;
  const char* value;
};

// The value is what follows the first equals sign once blanks are normalised, so later equals
// signs belong to it: "Init = ATS0=1 M1" gives "ATS0=1 M1". Text without an equals sign is its own
// value, which lets an entry be written without a label.
TEST(ConfigValue, TrimsCollapsesAndTakesTheTextAfterTheFirstEquals) {
  const SpaceCase cases[] = {
      {"", "", ""},
      {"    ", "", ""},
      {"word", "word", "word"},
      {"  two   blanks  ", "two blanks", "two blanks"},
      {"Board Name =  The   Quiet    Harbour ", "Board Name = The Quiet Harbour", "The Quiet Harbour"},
      {"no label at all", "no label at all", "no label at all"},
      {"Init = ATS0=1 M1", "Init = ATS0=1 M1", "ATS0=1 M1"},
      {"Empty =", "Empty =", ""},
      {"=", "=", ""},
      {"a\tb", "a\tb", "a\tb"},   // only blanks are blanks
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normaliseSpaces(c.text), c.normalised) << '"' << c.text << '"';
    EXPECT_EQ(configValue(c.text), c.value) << '"' << c.text << '"';
  }
}

// A complete ORVACFG.DAT, one vector of lines per block (the count line first).
struct ConfigFile {
  std::array<std::vector<std::string>, 7> blocks;

  ConfigFile() {
    auto& g = blocks[0];
    // Entries are found by position, not by label, which is why several can be called "Unused".
    // Adding or removing a line here shifts the later entries and breaks the tests that replace
    // lines by index.
    g = {"34",
         "COM Port = 1",
         "Home Directory = C:\\ORVA",
         "Text Directory = C:\\ORVA\\TEXT",
         "Message Prefix = C:\\ORVA\\MSGS\\MB",
         "Mail Directory = C:\\ORVA\\MAIL",
         "Unused = x",
         "Event Flag = EVENT.FLG",
         "Reset = ATZ|",
         "Init = AT&C1&D2 S0=0|",
         "Answer = ATA|",
         "Busy = ATH1|",
         "Hangup = ATH0|",
         "Escape = +++",
         "Port Speed = 2400",
         "Unused = x",
         "Carrier Mask = 128",
         "Unused = x",
         "Screen Lines = 25",
         "Unused = 0",
         "Board Name = The   Quiet Harbour",
         "City = Springfield",
         "State = OR",
         "Logoff = Thanks for calling!",
         "More = More (Y/n)? ",
         "Unused = whatever",
         "Pager = off",
         "Local Ansi = off",
         "Transfers = no",
         "Ratio = 10",
         "Default Access = abc1",
         "Default Xfer = ab",
         "Daily Limit = 60",
         "Protocol Driver = DSZ",
         "Startup = NONE"};
    auto& m = blocks[1];
    m = {"28"};
    // Makes entries 1 to 26, one per letter. A to C are written bare and the others inside quotes,
    // so both spellings are read in every test that uses this file: entry 26 is the quoted line
    // "Base Z = NA" and must come back as NA, without a quote.
    for (char base = 'A'; base <= 'Z'; ++base)
      m.push_back(base <= 'C' ? std::string("Base ") + base + " = Base " + base : "\"Base " + std::string(1, base) + " = NA\"");
    // This and the next line are entries 27 and 28, numbers that follow the 26 names in the same
    // block and are included in its count of 28.
    m.push_back("Messages Kept = 200");
    m.push_back("Post Limit = 5");
    blocks[2] = {"2", "\"Section A = Uploads\", \"Dir = C:\\ORVA\\FILES\\A\"", "Section B = Games", "Dir B = C:\\GAMES"};
    // Three fields make one entry here and in the next block: the label, the minimum length and
    // the maximum length. The second label is quoted because it holds a comma.
    blocks[3] = {"3", "\"Full Name\",5,25", "\"Second Answer, long label\",1,20", "City Name,2,20"};
    blocks[4] = {"2", "\"File Name\",1,12", "Description Of File,1,45"};
    blocks[5] = {"1", "Calls Today"};
    blocks[6] = {"2", "Pending", "Normal User"};
  }

  // Every line gets the line ending, the last one too, and an empty block adds nothing at all.
  // Counts are written as they stand and not worked out from the lines, so a test can make the two
  // disagree.
  std::string text(const char* lineEnd = "\r\n") const {
    std::string out;
    for (const auto& block : blocks)
      for (const auto& line : block) out += line + lineEnd;
    return out;
  }
};

// ConfigParse holds either a Config or an error text. An unexpected error is recorded as a failure
// that does not stop the test, because a function that returns a value cannot use the ASSERT
// macros; the caller then goes on with a default Config, so further failures may follow from the
// first.
Config parsed(const std::string& text) {
  ConfigParse result = parseConfiguration(text);
  if (auto* error = std::get_if<std::string>(&result)) {
    ADD_FAILURE() << *error;
    return Config{};
  }
  return std::get<Config>(result);
}

// The reverse of parsed(): here an accepted file is the failure, and the empty string returned
// then will not match the expected message either.
std::string parseError(const std::string& text) {
  ConfigParse result = parseConfiguration(text);
  if (auto* error = std::get_if<std::string>(&result)) return *error;
  ADD_FAILURE() << "the file was accepted";
  return {};
}

TEST(ParseConfiguration, ReadsEveryBlockOfACompleteFile) {
  const Config c = parsed(ConfigFile().text());
  EXPECT_EQ(c.entry(1), "1");
  EXPECT_EQ(c.homeDir(), "C:\\ORVA");
  EXPECT_EQ(c.modemInitCmd(), "AT&C1&D2 S0=0|");
  EXPECT_EQ(c.boardName(), "The Quiet Harbour");
  // The file has a blank after the question mark. Trimming removes it, so the prompt comes back
  // without it.
  EXPECT_EQ(c.morePrompt(), "More (Y/n)?");
  EXPECT_EQ(c.startupCommand(), "NONE");
  // Entry 35 lies past the count of 34 and reads as empty text.
  EXPECT_EQ(c.entry(35), "");
  EXPECT_EQ(c.messageBaseName(1), "Base A");
  EXPECT_EQ(c.messageBaseName(26), "NA");
  // Slot 0 is "All" although no line of the file names it. The sections from the file begin at
  // slot 1, and the slots after the last one stay empty.
  EXPECT_EQ(c.transferSections[0].name, "All");
  EXPECT_EQ(c.transferSections[1].name, "Uploads");
  EXPECT_EQ(c.transferSections[1].directory, "C:\\ORVA\\FILES\\A");
  EXPECT_EQ(c.transferSections[2].name, "Games");
  EXPECT_EQ(c.transferSections[2].directory, "C:\\GAMES");
  EXPECT_EQ(c.transferSections[3].name, "");
  EXPECT_EQ(c.userFieldDefs[1].minLength, 5);
  EXPECT_EQ(c.userFieldDefs[1].maxLength, 25);
  EXPECT_EQ(c.uploadFieldDefs[2].maxLength, 45);
  EXPECT_EQ(c.accessLevelNames[2], "Normal User");
  EXPECT_EQ(c.accessLevelNames[3], "");
}

TEST(ParseConfiguration, DerivesTheNumbersAndCutsAndPadsTheLabels) {
  const Config c = parsed(ConfigFile().text());
  EXPECT_EQ(c.comPort, 1);
  EXPECT_EQ(c.carrierMask, 128);
  EXPECT_EQ(c.downloadRatio, 10);
  EXPECT_EQ(c.dailyTimeLimit(), 60);
  EXPECT_EQ(c.messagesKept, 200);
  EXPECT_EQ(c.postLimit, 5);
  EXPECT_EQ(c.screenLines, 25);
  EXPECT_EQ(c.configuredSpeed, 2400);
  // User field labels are cut or padded to 10 characters, then ": " is added, making 12. "Full
  // Name" has 9, so it gets one blank before the colon.
  EXPECT_EQ(c.userFieldDefs[1].label, "Full Name : ");
  EXPECT_EQ(c.userFieldDefs[2].label, "Second Ans: ");   // quoted: the comma stayed inside, then cut to 10
  EXPECT_EQ(c.userFieldDefs[3].label, "City Name : ");
  EXPECT_EQ(c.userFieldDefs[4].label, "");               // not given, not padded
  // Upload field and status labels use 11 characters instead of 10, so with ": " they come to 13.
  // "Description Of File" is cut to "Description", and "File Name" gets two blanks.
  EXPECT_EQ(c.uploadFieldDefs[1].label, "File Name  : ");
  EXPECT_EQ(c.uploadFieldDefs[2].label, "Description: ");
  EXPECT_EQ(c.statusLabels[1], "Calls Today: ");
  EXPECT_EQ(c.accessLevelNames[1], "Pending");           // access level names are not padded
}

// Limits a larger number would overflow the arithmetic of are held in the old 16-bit range; a port
// speed is not one of them.
TEST(ParseConfiguration, HoldsLimitsInsideTheSixteenBitRange) {
  // The values test both sides of the range and two sizes of excess: -40000 is only too small for
  // 16 bits, while 99999999999 does not fit in 32 bits either and must still end at 32767 instead
  // of wrapping round.
  ConfigFile file;
  file.blocks[0][14] = "Port Speed = 115200";
  file.blocks[0][18] = "Screen Lines = -99999999999";
  file.blocks[0][32] = "Daily Limit = 99999999999";
  file.blocks[1][27] = "Messages Kept = -99999999999";
  file.blocks[1][28] = "Post Limit = -40000";
  const Config c = parsed(file.text());
  EXPECT_EQ(c.configuredSpeed, 115200);
  EXPECT_EQ(c.screenLines, -32768);
  EXPECT_EQ(c.dailyTimeLimit(), 32767);
  EXPECT_EQ(c.messagesKept, -32768);
  EXPECT_EQ(c.postLimit, -32768);
}

struct FlagCase {
  const char* pager;
  const char* ansi;
  const char* transfers;
  bool pagerAlarm, localAnsi, transferOpen;
};

// The pager and local ANSI flags look for "ON" anywhere in the value, and the transfers flag looks
// for a "Y". That is why "NONE" switches the first two on, while "o n" and "0N", written with a
// zero, do not.
TEST(ParseConfiguration, FlagsAreFoundByContainmentAfterUpperCasing) {
  const FlagCase cases[] = {
      {"off", "off", "no", false, false, false},
      {"on", "On", "yes", true, true, true},
      {"NONE", "none", "Y", true, true, true},   // "NONE" holds "ON"
      {"", "", "", false, false, false},
      {"o n", "0N", "Maybe", false, false, true}, // any word with a Y opens transfers
  };
  for (const auto& f : cases) {
    ConfigFile file;
    file.blocks[0][26] = std::string("Pager = ") + f.pager;
    file.blocks[0][27] = std::string("Local Ansi = ") + f.ansi;
    file.blocks[0][28] = std::string("Transfers = ") + f.transfers;
    const Config c = parsed(file.text());
    EXPECT_EQ(c.pagerAlarm, f.pagerAlarm) << f.pager;
    EXPECT_EQ(c.localAnsi, f.localAnsi) << f.ansi;
    EXPECT_EQ(c.transferOpen, f.transferOpen) << f.transfers;
  }
}

TEST(ParseConfiguration, UpperCasesEntries25To32ButKeepsTheDefaultAccessAsWritten) {
  ConfigFile file;
  file.blocks[0][25] = "Unused = mixed Case";
  file.blocks[0][24] = "More = more?";
  file.blocks[0][33] = "Protocol Driver = dsz";
  const Config c = parsed(file.text());
  // entry() gives the upper-cased text, while the default access fields below keep the case of the
  // file: the same line gives "ABC1" through entry(30) and "abc1" through defaultMessageAccess.
  // Code that needs the case as written must use the fields.
  EXPECT_EQ(c.entry(25), "MIXED CASE");
  EXPECT_EQ(c.entry(30), "ABC1");
  EXPECT_EQ(c.entry(31), "AB");
  EXPECT_EQ(c.defaultMessageAccess, "abc1");
  EXPECT_EQ(c.defaultTransferAccess, "ab");
  EXPECT_EQ(c.morePrompt(), "more?");        // entry 24 is outside the upper-cased range
  EXPECT_EQ(c.protocolDriver(), "dsz");      // so is entry 33
}

// Block 1 is not split into fields, so a comma cannot push the later entries out of place, and
// quotes stay in the value. In the later blocks an unquoted comma does separate fields, and
// enclosing quotes are removed.
TEST(ParseConfiguration, BlockOneLinesAreWholeLinesWithCommasAndQuotes) {
  ConfigFile file;
  file.blocks[0][20] = "Board Name = \"Joe's, Place\"";
  file.blocks[0][23] = "Logoff without a label, and a comma";
  const Config c = parsed(file.text());
  EXPECT_EQ(c.boardName(), "\"Joe's, Place\"");
  EXPECT_EQ(c.logoffMessage(), "Logoff without a label, and a comma");
}

TEST(ParseConfiguration, FieldsMayStandSeveralOnALineOrOnePerLine) {
  ConfigFile file;
  // Nine fields on four lines make the three entries: the first is spread over three lines and the
  // last two share one. The count gives the number of entries, and line ends separate fields just
  // as commas do.
  file.blocks[3] = {"3", "\"Full Name\"", "  5", "25", "Second,1,20,City,2,20"};
  // The tabs disappear here, unlike in normaliseSpaces, which keeps "a\tb" unchanged: the field
  // reader drops them before the name is stored.
  file.blocks[6] = {"2", "Pending,\tNormal\tUser"};
  const Config c = parsed(file.text());
  EXPECT_EQ(c.userFieldDefs[1].label, "Full Name : ");
  EXPECT_EQ(c.userFieldDefs[1].maxLength, 25);
  EXPECT_EQ(c.userFieldDefs[2].label, "Second    : ");
  EXPECT_EQ(c.userFieldDefs[3].label, "City      : ");
  EXPECT_EQ(c.userFieldDefs[3].minLength, 2);
  EXPECT_EQ(c.accessLevelNames[2], "NormalUser");   // tabs inside an unquoted field are dropped
}

TEST(ParseConfiguration, AnUnquotedCommaEndsTheFieldAndTheRestBecomesTheNextOne) {
  ConfigFile file;
  // One line satisfies a count of 2, because the comma makes it two labels. The blank after the
  // comma is not kept, so the second label starts at "Today".
  file.blocks[5] = {"2", "Calls, Today"};
  const Config c = parsed(file.text());
  EXPECT_EQ(c.statusLabels[1], "Calls      : ");
  EXPECT_EQ(c.statusLabels[2], "Today      : ");
}

TEST(ParseConfiguration, QuotedFieldsKeepTheirCommasAndLoseTheirQuotes) {
  ConfigFile file;
  // The comma inside the quotes belongs to the name, and the one between the quoted fields
  // separates them, with blanks allowed around it. The directory has no label, so it is taken
  // whole.
  file.blocks[2] = {"1", "\"Section = Files, Misc\" , \"C:\\FILES\"   "};
  const Config c = parsed(file.text());
  EXPECT_EQ(c.transferSections[1].name, "Files, Misc");
  EXPECT_EQ(c.transferSections[1].directory, "C:\\FILES");
}

TEST(ParseConfiguration, AcceptsLineFeedOnlyFilesBlankLinesAndADosEndOfFileMark) {
  const std::string crlf = ConfigFile().text();
  const Config lf = parsed(ConfigFile().text("\n"));
  EXPECT_EQ(lf.boardName(), "The Quiet Harbour");
  EXPECT_EQ(lf.accessLevelNames[2], "Normal User");

  ConfigFile spaced;
  // One blank line goes between a count and its first entry, the other before a count. Neither may
  // be taken for an empty entry or an empty count, which would shift everything after it.
  spaced.blocks[2].insert(spaced.blocks[2].begin() + 1, "");
  spaced.blocks[3].insert(spaced.blocks[3].begin(), "");
  const Config blank = parsed(spaced.text());
  EXPECT_EQ(blank.transferSections[1].name, "Uploads");
  EXPECT_EQ(blank.userFieldDefs[3].maxLength, 20);

  const Config marked = parsed(crlf + "\x1a" + "garbage after the end mark");
  EXPECT_EQ(marked.accessLevelNames[2], "Normal User");
}

struct MalformedCase {
  const char* what;
  int block;           // 0-based block to change
  std::vector<std::string> lines;   // its new lines
  bool fileEnds;                    // the later blocks are gone
  const char* message;
};

TEST(ParseConfiguration, NamesTheBlockAndEntryOfAMalformedFile) {
  // A count above the maximum is refused before the entries are read, so most of those cases give
  // the count alone. In the last case the lengths 12 + 10 + 8 + 25 + 5 + 57 make 117, one more
  // than a file record holds. Quotes round a number are not removed, so "12" in quotes is refused,
  // and the message shows them.
  const MalformedCase cases[] = {
      {"count above the maximum", 2, {"27"}, false, "ORVACFG.DAT: block 3 (transfer sections): 27 entries, at most 26 are allowed."},
      {"count above the maximum", 1, {"31"}, false, "ORVACFG.DAT: block 2 (message bases): 31 entries, at most 30 are allowed."},
      {"count above the maximum", 3, {"18"}, false, "ORVACFG.DAT: block 4 (user fields): 18 entries, at most 17 are allowed."},
      {"count above the maximum", 4, {"7"}, false, "ORVACFG.DAT: block 5 (upload fields): 7 entries, at most 6 are allowed."},
      {"count above the maximum", 5, {"13"}, false, "ORVACFG.DAT: block 6 (status labels): 13 entries, at most 12 are allowed."},
      {"count above the maximum", 6, {"16", "a"}, false, "ORVACFG.DAT: block 7 (access level names): 16 entries, at most 15 are allowed."},
      {"count not a number", 4, {"two", "a,1,2", "b,1,2"}, false, "ORVACFG.DAT: block 5 (upload fields): the count \"two\" is not a whole number."},
      {"negative count", 5, {"-1"}, false, "ORVACFG.DAT: block 6 (status labels): the count \"-1\" is not a whole number."},
      {"text for a number", 3, {"1", "Name,five,25"}, false, "ORVACFG.DAT: block 4 (user fields), entry 1: the minimum length \"five\" is not a number."},
      {"text for a number", 4, {"1", "\"File\",1,\"12\""}, false, "ORVACFG.DAT: block 5 (upload fields), entry 1: the maximum length \"\"12\"\" is not a number."},
      {"missing block", 6, {}, true, "ORVACFG.DAT: block 7 (access level names): the file ends before this block."},
      {"missing entry", 6, {"3", "a", "b"}, false, "ORVACFG.DAT: block 7 (access level names), entry 3: the file ends before this entry."},
      {"missing number", 4, {"1", "File,1"}, true, "ORVACFG.DAT: block 5 (upload fields), entry 1: the file ends before this entry."},
      {"a file record too small for the fields", 4,
       {"6", "Name,1,12", "Size,1,10", "Date,8,8", "By,1,25", "DLs,1,5", "Description,1,57"}, false,
       "ORVACFG.DAT: block 5 (upload fields): the maximum lengths add up to 117 characters; a file record holds "
       "at most 116."},
  };
  for (const auto& m : cases) {
    ConfigFile file;
    file.blocks[static_cast<std::size_t>(m.block)] = m.lines;
    // fileEnds is part of the loop condition, so the loop does nothing when it is false. When it
    // is true, the emptied blocks add no lines and the file really stops after the changed block;
    // otherwise the next block's lines would be read as the missing entries.
    for (std::size_t later = static_cast<std::size_t>(m.block) + 1; m.fileEnds && later < 7; ++later)
      file.blocks[later].clear();
    EXPECT_EQ(parseError(file.text()), m.message) << m.what;
  }
}

struct ShortBlockCase {
  std::size_t block;   // 0-based
  std::size_t line;    // the line taken out of it (0 is the count)
  const char* message;
};

// The next block's count is read as the short block's last entry, and the file goes wrong only
// after that: what the sysop is told of is the entry that has no line.
TEST(ParseConfiguration, ABlockALineShortNamesItsEntryWithoutALine) {
  const ShortBlockCase cases[] = {
      {0, 5, "ORVACFG.DAT: block 1 (general settings), entry 34: no line for this entry; \"28\", the next block's "
             "count, was read in its place (a line is missing, or the count is too high)."},
      {0, 34, "ORVACFG.DAT: block 1 (general settings), entry 34: no line for this entry; \"28\", the next "
              "block's count, was read in its place (a line is missing, or the count is too high)."},
      {1, 3, "ORVACFG.DAT: block 2 (message bases), entry 28: no line for this entry; \"2\", the next block's "
             "count, was read in its place (a line is missing, or the count is too high)."},
      // The count is taken for a section's name; its directory is the next block's first field.
      {2, 1, "ORVACFG.DAT: block 3 (transfer sections), entry 2: no line for this entry; \"3\", the next "
             "block's count, was read in its place (a line is missing, or the count is too high)."},
      // The count is taken for a label, and the next block's label is no length.
      {3, 2, "ORVACFG.DAT: block 4 (user fields), entry 3: no line for this entry; \"2\", the next block's "
             "count, was read in its place (a line is missing, or the count is too high)."},
      {4, 1, "ORVACFG.DAT: block 5 (upload fields), entry 2: no line for this entry; \"1\", the next block's "
             "count, was read in its place (a line is missing, or the count is too high)."},
      {5, 1, "ORVACFG.DAT: block 6 (status labels), entry 1: no line for this entry; \"2\", the next block's "
             "count, was read in its place (a line is missing, or the count is too high)."},
      {6, 2, "ORVACFG.DAT: block 7 (access level names), entry 2: the file ends before this entry."},
  };
  for (const ShortBlockCase& c : cases) {
    ConfigFile file;
    auto& lines = file.blocks[c.block];
    // The count line stays as it was and is now one too high, which is the mistake being tested.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(c.line));
    EXPECT_EQ(parseError(file.text()), c.message) << "block " << c.block + 1 << " without line " << c.line;
  }
}

// entry is also the line index within the block, which holds only because the cases use the first
// two blocks.
struct NumberEntryCase {
  std::size_t block;   // 0-based
  std::size_t entry;
  const char* line;
  const char* message;   // empty: accepted
};

// The whole value must be a number: "25 lines" and "1h" are refused although they begin with
// digits, and so is an empty value.
TEST(ParseConfiguration, ANumberEntryThatIsNoNumberIsRefused) {
  const NumberEntryCase cases[] = {
      {0, 1, "COM Port = one", "ORVACFG.DAT: block 1 (general settings), entry 1: the COM port \"one\" is not a number."},
      {0, 14, "Port Speed = fast", "ORVACFG.DAT: block 1 (general settings), entry 14: the port speed \"fast\" is not a number."},
      {0, 16, "Carrier Mask =", "ORVACFG.DAT: block 1 (general settings), entry 16: the carrier detect mask \"\" is not a number."},
      {0, 18, "Screen Lines = 25 lines",
       "ORVACFG.DAT: block 1 (general settings), entry 18: the number of screen lines \"25 lines\" is not a number."},
      {0, 29, "Ratio = ten", "ORVACFG.DAT: block 1 (general settings), entry 29: the download ratio \"ten\" is not a number."},
      {0, 32, "Daily Limit = 1h", "ORVACFG.DAT: block 1 (general settings), entry 32: the daily time limit \"1h\" is not a number."},
      {1, 27, "Messages Kept = lots",
       "ORVACFG.DAT: block 2 (message bases), entry 27: the number of messages kept \"lots\" is not a number."},
      {1, 28, "Post Limit = 5 a day",
       "ORVACFG.DAT: block 2 (message bases), entry 28: the number of posts per call \"5 a day\" is not a number."},
      // Signs and decimal points are numbers; an unused entry is not looked at.
      {0, 29, "Ratio = 2.5", ""},
      {0, 16, "Carrier Mask = +128", ""},
      {0, 19, "Unused = nothing", ""},
  };
  for (const NumberEntryCase& c : cases) {
    ConfigFile file;
    file.blocks[c.block][c.entry] = c.line;
    if (*c.message == '\0') {
      // The result is not needed, since parsed() records a failure itself if the file is refused.
      parsed(file.text());
      continue;
    }
    EXPECT_EQ(parseError(file.text()), c.message) << c.line;
  }
}

TEST(ParseConfiguration, RefusesABlockOneOrTwoTooShortForTheEntriesTheBoardReads) {
  ConfigFile shortGeneral;
  // Keeps the count line and 30 entries. The count is lowered to match, so the block is consistent
  // and the only complaint left is that it has too few entries.
  shortGeneral.blocks[0].resize(31);
  shortGeneral.blocks[0][0] = "30";
  EXPECT_EQ(parseError(shortGeneral.text()),
            "ORVACFG.DAT: block 1 (general settings): 30 entries, at least 34 are needed.");

  ConfigFile shortBases;
  shortBases.blocks[1].resize(27);
  shortBases.blocks[1][0] = "26";
  EXPECT_EQ(parseError(shortBases.text()),
            "ORVACFG.DAT: block 2 (message bases): 26 entries, at least 28 are needed.");

  EXPECT_EQ(parseError(""), "ORVACFG.DAT: block 1 (general settings): the file ends before this block.");
  // With two-character line ends, 200 characters stop inside the Init line, entry 9. The check
  // leaves the entry number open and asks only that an entry of block 1 is named.
  const std::string cut = ConfigFile().text().substr(0, 200);
  EXPECT_NE(parseError(cut).find("ORVACFG.DAT: block 1 (general settings), entry "), std::string::npos);
}

TEST(ParseConfiguration, AcceptsUploadFieldsThatJustFillAFileRecord) {
  ConfigFile file;
  // 12 + 10 + 8 + 25 + 5 + 56 is exactly 116, the most a file record holds, and one less than the
  // refused case above.
  file.blocks[4] = {"6", "Name,1,12", "Size,1,10", "Date,8,8", "By,1,25", "DLs,1,5", "Description,1,56"};
  EXPECT_EQ(parsed(file.text()).uploadFieldDefs[6].maxLength, 56);
}

TEST(ParseConfiguration, AcceptsEmptyBlocksAndTheLargestCounts) {
  ConfigFile file;
  file.blocks[2] = {"0"};
  file.blocks[6] = {"15"};
  for (int i = 1; i <= 15; ++i) file.blocks[6].push_back("Level " + std::to_string(i));
  file.blocks[0][0] = "50";
  // The 16 extra lines, 35 to 50, bring the 34 existing entries up to the new count of 50. Without
  // them the next block would be read as general settings.
  for (int i = 35; i <= 50; ++i) file.blocks[0].push_back("Extra " + std::to_string(i) + " = " + std::to_string(i));
  const Config c = parsed(file.text());
  EXPECT_EQ(c.transferSections[1].name, "");
  EXPECT_EQ(c.accessLevelNames[15], "Level 15");
  EXPECT_EQ(c.entry(50), "50");
}

TEST(ParseConfiguration, TheStarterBoardsFileIsComplete) {
  // Opened in binary mode so that the line ends and any end mark reach the parser as they are in
  // the file.
  std::ifstream in(std::string(ORVANET_SOURCE_DIR) + "/starter-board/ORVACFG.DAT", std::ios::binary);
  ASSERT_TRUE(in) << "starter-board/ORVACFG.DAT";
  // The extra parentheses round the first iterator are needed: without them the line would declare
  // a function instead of a string.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Config c = parsed(text);
  EXPECT_FALSE(c.boardName().empty());
  EXPECT_EQ(c.transferSections[1].directory, "FILES\\A");
  // A label that is not given stays empty and is not padded, so a length of 12 in every slot shows
  // that the starter file fills them all. The status labels below are checked the same way, with
  // 13.
  for (int i = 1; i <= Config::userFieldMax; ++i) EXPECT_EQ(c.userFieldDefs[static_cast<std::size_t>(i)].label.size(), 12u);
  for (int i = 1; i <= Config::statusLabelMax; ++i) EXPECT_EQ(c.statusLabels[static_cast<std::size_t>(i)].size(), 13u);
}

}  // namespace
}  // namespace orva
