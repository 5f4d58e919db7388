// The starter board is what `make run` serves and what the whole-call tests copy: its configuration must
// load, name directories that exist, and keep every record the board writes inside its fixed size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <variant>

#include "records/catalogue.h"
#include "records/password.h"
#include "records/user_record.h"
#include "startup/config_file.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

const fs::path starterBoard = fs::path(ORVANET_SOURCE_DIR) / "starter-board";

// Binary mode keeps CR LF and record bytes as they are on disk. A file that cannot be opened gives
// an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Config starterConfig() {
  ConfigParse parse = parseConfiguration(readFile(starterBoard / "ORVACFG.DAT"));
  if (const auto* error = std::get_if<std::string>(&parse)) {
    // ADD_FAILURE rather than FAIL, which returns without a value and so cannot stand in a
    // function with a result. The test goes on with a default Config and is marked failed.
    ADD_FAILURE() << *error;
    return {};
  }
  return std::get<Config>(parse);
}

// A DOS path of the configuration as the board finds it inside the board directory.
fs::path boardPath(std::string dosPath) {
  // For example "FILES\A" becomes "FILES/A" under the starter board. The configured paths must be
  // relative: a leading backslash would turn into a leading slash, and the join below would then
  // drop starterBoard.
  for (char& c : dosPath)
    if (c == '\\') c = '/';
  return starterBoard / dosPath;
}

TEST(StarterBoard, ConfigurationLoadsWithTheSettingsMakeRunRelies) {
  const Config c = starterConfig();
  EXPECT_EQ(c.comPort, 1);   // COM1 is the telnet line of `make run`
  EXPECT_EQ(c.carrierMask, 128);
  EXPECT_EQ(c.configuredSpeed, 19200);
  EXPECT_EQ(c.dailyTimeLimit(), 60);
  EXPECT_EQ(c.startupCommand(), "NONE");
  EXPECT_FALSE(c.localAnsi);
  EXPECT_TRUE(c.transferOpen);
  EXPECT_NE(c.defaultMessageAccess, "0");   // new callers may log on at once, as NULOM tells them
  EXPECT_EQ(c.modemInitCmd(), "AT&C1&D2S0=0V1X4|");
  EXPECT_EQ(c.messageBaseName(1), "General Discussion");
  // NA marks a message base that is not in use; the directory test below skips it.
  EXPECT_EQ(c.messageBaseName(26), "NA");
  // Fields count from 1. The padding belongs to the label: this one and "Mins Today: " are both 12
  // characters long.
  EXPECT_EQ(c.userFieldDefs[1].label, "Name      : ");
  EXPECT_EQ(c.userFieldDefs[17].label, "Mins Today: ");
  EXPECT_EQ(c.accessLevelNames[9], "Sysop Access");
}

TEST(StarterBoard, EveryDirectoryInUseExists) {
  const Config c = starterConfig();
  EXPECT_TRUE(fs::is_directory(boardPath(c.homeDir())));
  EXPECT_TRUE(fs::is_directory(boardPath(c.textDir())));
  EXPECT_TRUE(fs::is_directory(boardPath(c.mailDir())));
  EXPECT_TRUE(fs::is_directory(boardPath("DOORS")));
  for (int k = 1; k <= 26; ++k) {
    // Turns the number into its letter: 3 gives 'A' + 2, so C, and the directory ends in MBC.
    const std::string letter(1, static_cast<char>('A' + k - 1));
    if (c.messageBaseName(k) != "NA") {
      EXPECT_TRUE(fs::is_directory(boardPath(c.messageDirPrefix() + "\\MB" + letter))) << "message base " << letter;
    }
    const TransferSection& s = c.transferSections[static_cast<std::size_t>(k)];
    EXPECT_FALSE(s.name.empty()) << "section " << letter << " needs a name or NA";
    // The check above does not stop the test, so an empty name is ruled out again before its
    // directory is looked up.
    if (s.name != "NA" && !s.name.empty()) {
      EXPECT_TRUE(fs::is_directory(boardPath(s.directory))) << "section " << letter;
    }
  }
}

TEST(StarterBoard, LongestUserRecordFitsItsBytesAndTheLogColumns) {
  const Config c = starterConfig();
  const auto maxOf = [&](int line) { return c.userFieldDefs[static_cast<std::size_t>(line)].maxLength; };
  UserRecord longest;
  for (int line = 1; line <= userTextLines; ++line)
    longest.fields[static_cast<std::size_t>(line)] = std::string(static_cast<std::size_t>(maxOf(line)), '9');
  // Set after the loop, so that the nines do not replace it. The hash is what the record stores,
  // so its length counts, not that of the typed password.
  longest.fields[userField::password] = hashPassword(std::string(static_cast<std::size_t>(maxOf(8)), 'X'));
  // The largest signed 16-bit number, five digits wide.
  for (int base = 1; base <= lastReadLines; ++base) longest.lastRead[static_cast<std::size_t>(base)] = 32767;
  EXPECT_TRUE(formatUserRecord(longest).has_value()) << "a user record at its maximum lengths passes 512 bytes";

  EXPECT_LE(maxOf(1), 20) << "CALLER.LOG's name column";
  // The 2 is for the comma and space: "New York, NY" takes 8 + 2 + 2 = 12 of the 20 columns.
  EXPECT_LE(maxOf(3) + 2 + maxOf(4), 20) << "CALLER.LOG's city, state column";
  // CR LF, five digits and CR LF take 9 bytes, so a 20-character name makes 29 of the 30.
  EXPECT_LE(maxOf(1) + 2 + 5 + 2, 30) << "a USERFILE.KEY record: name, CR LF, record number, CR LF";
}

TEST(StarterBoard, LongestCatalogueRecordFitsItsBytes) {
  const Config c = starterConfig();
  int characters = 0;
  for (int line = 1; line <= 6; ++line) characters += c.uploadFieldDefs[static_cast<std::size_t>(line)].maxLength;
  // Each of the six fields ends in CR LF, 12 bytes in all, which leaves 116 for the text.
  EXPECT_LE(characters + 6 * 2, 128);
}

TEST(StarterBoard, EveryCataloguedFileIsThereWithItsSize) {
  const Config c = starterConfig();
  int catalogued = 0;
  for (int k = 1; k <= 26; ++k) {
    const TransferSection& s = c.transferSections[static_cast<std::size_t>(k)];
    if (s.name == "NA" || !fs::exists(boardPath(s.directory + "\\XFERFILE.DAT"))) continue;
    const std::string catalogue = readFile(boardPath(s.directory + "\\XFERFILE.DAT"));
    EXPECT_EQ(catalogue.size() % transferRecordLength, 0u) << s.directory;
    // The condition leaves out an incomplete record at the end, which the size check above has
    // already reported.
    for (std::size_t at = 0; at + transferRecordLength <= catalogue.size(); at += transferRecordLength) {
      const std::string bytes = catalogue.substr(at, transferRecordLength);
      const TransferRecord r = parseTransferRecord(bytes);
      // Parsing and formatting must give back the same bytes, which catches wrong padding in a
      // catalogue edited by hand.
      EXPECT_EQ(formatTransferRecord(r), bytes) << r.fileName;
      const fs::path path = boardPath(s.directory + "\\" + r.fileName);
      // Fatal, because file_size on the next line throws when the file is missing.
      ASSERT_TRUE(fs::exists(path)) << r.fileName;
      EXPECT_EQ(std::to_string(fs::file_size(path)), r.fileSize) << r.fileName;
      ++catalogued;
    }
  }
  // Without this the test would pass when the loops found no catalogue at all.
  EXPECT_GT(catalogued, 0);
}

TEST(StarterBoard, OpeningBulletinCarriesItsDateWhereLogonReadsIt) {
  const std::string ob = readFile(starterBoard / "OB");
  const std::string firstLine = ob.substr(0, ob.find("\r\n"));
  // The date takes 8 characters from offset 25, so the line needs at least 33.
  ASSERT_GE(firstLine.size(), 33u);
  EXPECT_TRUE(std::regex_match(firstLine.substr(25, 8), std::regex("[01][0-9]-[0-3][0-9]-[0-9][0-9]")))
      << firstLine;
}

TEST(StarterBoard, DisplayFilesAreDosTextWithinTheScreen) {
  for (const auto& entry : fs::recursive_directory_iterator(starterBoard)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    // Scripts for /bin/sh, and the catalogues' fixed records.
    if (name == ".keep" || entry.path().extension() == ".BAT" || name == "XFERFILE.DAT") continue;
    const std::string text = readFile(entry.path());
    SCOPED_TRACE(name);
    // Fatal, because with fewer than two bytes size() - 2 would wrap around and substr would
    // throw.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      // Fatal, because npos + 2 wraps around to 1 and the loop would never end.
      ASSERT_NE(end, std::string::npos) << "a line without CR LF";
      const std::string line = text.substr(start, end - start);
      EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare line feed";
      if (name != "ORVACFG.DAT") {
        // Colour sequences take no room on the screen and are removed before counting:
        // ESC[1;33mHello is 12 bytes but 5 columns. The configuration file is held to CR LF line
        // ends but not to this width.
        EXPECT_LE(std::regex_replace(line, std::regex("\x1b\\[[0-9;]*m"), "").size(), 79u) << line;
      }
      start = end + 2;
    }
  }
}

}  // namespace
}  // namespace orva
