#include "startup/config_file.h"

#include <optional>

#include "records/catalogue.h"
#include "records/letter_case.h"
#include "records/numeric_value.h"
#include "records/text_fields.h"

namespace orva {

namespace {

std::size_t index(int entry) { return static_cast<std::size_t>(entry); }

// Accepts an optional sign, digits and at most one point, with nothing around them: "-3", "+.5"
// and "7." pass, while "", "+", "." and "1.2.3" fail for want of a digit or for the second point.
bool isNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') digits = true;
    else if (text[i] == '.' && !point) point = true;
    else return false;
  }
  return digits;
}

struct Block {
  int number;
  const char* name;
  int minimum;   // entries the board reads by position and cannot do without
  int maximum;
};

// General entry 34 is the startup command and message entry 28 gives the post limit, so shorter
// blocks would leave those values unfilled.
constexpr Block generalBlock{1, "general settings", 34, Config::generalMax};
constexpr Block messageBlock{2, "message bases", 28, Config::messageMax};
constexpr Block sectionBlock{3, "transfer sections", 0, Config::sectionMax};
constexpr Block userFieldBlock{4, "user fields", 0, Config::userFieldMax};
constexpr Block uploadFieldBlock{5, "upload fields", 0, Config::uploadFieldMax};
constexpr Block statusLabelBlock{6, "status labels", 0, Config::statusLabelMax};
constexpr Block accessLevelBlock{7, "access level names", 0, Config::accessLevelMax};

// A malformed file: the one line that tells the sysop where.
struct ConfigError {
  std::string text;
};

std::string where(const Block& block) {
  return "ORVACFG.DAT: block " + std::to_string(block.number) + " (" + block.name + ")";
}
std::string where(const Block& block, int entry) {
  return where(block) + ", entry " + std::to_string(entry);
}

bool isWholeNumber(std::string_view text) { return isNumber(text) && text.find_first_of("-.") == std::string_view::npos; }

class BlockParser {
 public:
  explicit BlockParser(std::string_view text) : in_(text) {}

  int count(const Block& block) {
    if (!in_.skipToField()) throw ConfigError{where(block) + ": the file ends before this block."};
    const std::string line = normaliseSpaces(*in_.readLine());
    if (!isWholeNumber(line)) {
      throwIfLineMissing();
      throw ConfigError{where(block) + ": the count \"" + line + "\" is not a whole number."};
    }
    const int n = wholeValue(line);
    if (n > block.maximum)
      throw ConfigError{where(block) + ": " + line + " entries, at most " + std::to_string(block.maximum) +
                        " are allowed."};
    if (n < block.minimum)
      throw ConfigError{where(block) + ": " + line + " entries, at least " + std::to_string(block.minimum) +
                        " are needed."};
    entries_ = n;
    return n;
  }

  std::string line(const Block& block, int entry) {
    auto line = in_.readLine();
    if (!line) throw missing(block, entry);
    return entryText(block, entry, *line);
  }

  std::string text(const Block& block, int entry) {
    auto field = in_.readTextField();
    if (!field) throw missing(block, entry);
    return entryText(block, entry, *field);
  }

  int number(const Block& block, int entry, const char* what) {
    auto field = in_.readNumberField();
    if (!field) throw missing(block, entry);
    if (!isNumber(*field)) {
      throwIfLineMissing();
      throw ConfigError{where(block, entry) + ": the " + what + " \"" + *field + "\" is not a number."};
    }
    return wholeValue(*field);
  }

 private:
  static ConfigError missing(const Block& block, int entry) {
    return ConfigError{where(block, entry) + ": the file ends before this entry."};
  }

  // A block a line short takes the next block's count for its last entry and goes wrong only
  // after it, at that count or inside the next block: the sysop is told which entry has no line.
  struct LastEntry {
    const Block* block;
    int entry;
    std::string text;
  };

  std::string entryText(const Block& block, int entry, std::string_view raw) {
    std::string value = configValue(raw);
    // The first text of a block's last entry decides (a section's name, not its directory).
    if (entry == entries_ && lastDecided_ != &block) {
      lastDecided_ = &block;
      if (isWholeNumber(value) && raw.find('=') == std::string_view::npos) taken_ = LastEntry{&block, entry, value};
      else taken_.reset();
    }
    return value;
  }

  void throwIfLineMissing() const {
    if (!taken_) return;
    throw ConfigError{where(*taken_->block, taken_->entry) + ": no line for this entry; \"" + taken_->text +
                      "\", the next block's count, was read in its place (a line is missing, or the count is "
                      "too high)."};
  }

  FieldReader in_;
  int entries_ = 0;
  std::optional<LastEntry> taken_;   // the last entry of a block, when it was a bare count
  const Block* lastDecided_ = nullptr;
};

// The entries the board reads as numbers: a text there is a mistake the sysop is told of, not a 0.
struct NumericEntry {
  int entry;
  const char* what;
};
constexpr NumericEntry generalNumbers[] = {{1, "COM port"},          {14, "port speed"},
                                           {16, "carrier detect mask"}, {18, "number of screen lines"},
                                           {29, "download ratio"},    {32, "daily time limit"}};
constexpr NumericEntry messageNumbers[] = {{27, "number of messages kept"}, {28, "number of posts per call"}};

template <typename Entries>
void checkNumbers(const Block& block, const Entries& numbers, const std::vector<std::string>& entries) {
  for (const NumericEntry& n : numbers)
    if (!isNumber(entries[index(n.entry)]))
      throw ConfigError{where(block, n.entry) + ": the " + n.what + " \"" + entries[index(n.entry)] +
                        "\" is not a number."};
}

// Each entry takes three fields in a row: label, minimum length, maximum length. The count is
// returned because derive pads just the labels that were given.
int readFieldDefs(BlockParser& p, const Block& block, std::vector<FieldDef>& defs) {
  const int n = p.count(block);
  for (int i = 1; i <= n; ++i) {
    FieldDef& def = defs[index(i)];
    def.label = p.text(block, i);
    def.minLength = p.number(block, i, "minimum length");
    def.maxLength = p.number(block, i, "maximum length");
  }
  return n;
}

int readTexts(BlockParser& p, const Block& block, std::vector<std::string>& texts) {
  const int n = p.count(block);
  for (int i = 1; i <= n; ++i) texts[index(i)] = p.text(block, i);
  return n;
}

// An upload's six lines go into one catalogue record of 128 bytes, with a CR LF after each.
void checkRecordFits(const std::vector<FieldDef>& uploadFields) {
  int total = 0;
  for (int i = 1; i <= Config::uploadFieldMax; ++i) total += uploadFields[index(i)].maxLength;
  if (total > transferFieldsMaxLength)
    throw ConfigError{where(uploadFieldBlock) + ": the maximum lengths add up to " + std::to_string(total) +
                      " characters; a file record holds at most " + std::to_string(transferFieldsMaxLength) + "."};
}

// How many labels each labelled block gave: only those are cut and padded.
struct LabelCounts {
  int userFields = 0, uploadFields = 0, statusLabels = 0;
};

// Cuts or pads to width, then adds the separator: "Name" at width 10 becomes "Name", six spaces
// and ": ", 12 characters in all.
void fit(std::string& label, std::size_t width) {
  label.resize(width, ' ');
  label += ": ";
}

// The values the board takes from the file alone, in the order the board has always derived them.
void derive(Config& c, const LabelCounts& given) {
  c.comPort = wholeValue(c.entry(1));
  c.carrierMask = wholeValue(c.entry(16));
  c.downloadRatio = numericValue(c.entry(29));
  // Taken before entries 25 to 32 are upper-cased: the access letters keep their case.
  c.defaultMessageAccess = c.entry(30);
  c.defaultTransferAccess = c.entry(31);
  c.messagesKept = sixteenBitValue(c.messageBlockEntry(27));
  c.postLimit = sixteenBitValue(c.messageBlockEntry(28));
  c.screenLines = sixteenBitValue(c.entry(18));
  for (int i = 1; i <= given.userFields; ++i) fit(c.userFieldDefs[index(i)].label, 10);
  for (int i = 1; i <= given.uploadFields; ++i) fit(c.uploadFieldDefs[index(i)].label, 11);
  for (int i = 1; i <= given.statusLabels; ++i) fit(c.statusLabels[index(i)], 11);
  // This has to come before the searches below, so that "on" or "yes" in the file counts as well;
  // a match anywhere in the entry is enough.
  for (int n = 25; n <= 32; ++n) c.entry(n) = upperCased(c.entry(n));
  c.pagerAlarm = c.entry(26).find("ON") != std::string::npos;
  c.localAnsi = c.entry(27).find("ON") != std::string::npos;
  c.transferOpen = c.entry(28).find('Y') != std::string::npos;
  c.configuredSpeed = wholeValue(c.entry(14));
}

}  // namespace

ConfigParse parseConfiguration(std::string_view fileText) {
  Config c;
  LabelCounts given;
  try {
    BlockParser p(fileText);
    const int general = p.count(generalBlock);
    for (int i = 1; i <= general; ++i) c.entry(i) = p.line(generalBlock, i);
    const int messages = p.count(messageBlock);
    for (int i = 1; i <= messages; ++i) c.messageBlock[index(i)] = p.text(messageBlock, i);
    const int sections = p.count(sectionBlock);
    for (int i = 1; i <= sections; ++i) {
      TransferSection& s = c.transferSections[index(i)];
      s.name = p.text(sectionBlock, i);
      s.directory = p.text(sectionBlock, i);
    }
    given.userFields = readFieldDefs(p, userFieldBlock, c.userFieldDefs);
    given.uploadFields = readFieldDefs(p, uploadFieldBlock, c.uploadFieldDefs);
    checkRecordFits(c.uploadFieldDefs);
    given.statusLabels = readTexts(p, statusLabelBlock, c.statusLabels);
    readTexts(p, accessLevelBlock, c.accessLevelNames);
    // Once the whole file has been read: a block a line short shifts its numbers out of place, and
    // that missing line is what the sysop must be told of.
    checkNumbers(generalBlock, generalNumbers, c.generalSettings);
    checkNumbers(messageBlock, messageNumbers, c.messageBlock);
  } catch (const ConfigError& e) {
    return e.text;
  }
  c.transferSections[0].name = "All";
  derive(c, given);
  return c;
}

}  // namespace orva
