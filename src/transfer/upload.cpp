#include "transfer/upload.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "board/board.h"
#include "board/protocol_table.h"
#include "records/numeric_value.h"
#include "records/user_fields.h"
#include "terminal/call_clock.h"
#include "terminal/error_trap.h"
#include "terminal/forbidden_chars.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "transfer/driver.h"
#include "transfer/sections.h"
#include "transfer/transfer_figures.h"
#include "transfer/transfer_file.h"
#include "transfer/transfer_log.h"
#include "transfer/upload_log.h"

namespace orva {
namespace {


// Entry 1 describes the file name and entry 6 the description.
const FieldDef& fieldDef(const Board& b, int field) { return b.config.uploadFieldDefs[static_cast<std::size_t>(field)]; }

// A line the caller ended; one a sysop key cut short counts as no answer, so that a half-typed name
// or description never goes on.
std::string answered(Board& b, LineOptions options) {
  TypedLine line = inputLine(b, options);
  return line.finished ? std::move(line.text) : std::string();
}

// An empty answer ends the upload; a too short name starts the dialogue again.
enum class NameAnswer { given, empty, tooShort };

NameAnswer askFileName(Board& b, std::string& name) {
  printText(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + fieldDef(b, 1).label);
  name = answered(b, {.inputMode = InputMode::fileName});
  if (name.empty()) return NameAnswer::empty;
  if (static_cast<int>(name.size()) < fieldDef(b, 1).minLength) {
    printLine(b, std::string(lineEnd) + b.out.lengthTooText + "short. Min chrs =" + numberText(fieldDef(b, 1).minLength));
    return NameAnswer::tooShort;
  }
  return NameAnswer::given;
}

// The description as typed, or empty when the caller gave up.
std::string askDescription(Board& b) {
  const FieldDef& def = fieldDef(b, 6);
  // The ruler has blanks up to the minimum and dashes from there to the maximum: with 5 and 40, 5
  // blanks and 35 dashes. The max keeps a maximum below the minimum from turning into a huge
  // unsigned count.
  const std::string ruler = colour(b, Colour::brightMagenta) + "Text Min/Max: " + std::string(static_cast<std::size_t>(def.minLength), ' ') +
                            std::string(static_cast<std::size_t>(std::max(0, def.maxLength - def.minLength)), '-');
  for (;;) {
    printText(b, colour(b, Colour::brightCyan) + def.label);
    std::string text = answered(b, {.maxLength = def.maxLength});
    // Empty is tested before the minimum length; otherwise a caller who wants to give up would be
    // asked again without end.
    if (text.empty()) return text;
    if (static_cast<int>(text.size()) < def.minLength) {
      printLine(b, b.out.lengthTooText + "short." + std::string(lineEnd) + ruler);
      continue;
    }
    // The input stops at the maximum; a longer text is refused whole rather than stored cut.
    if (static_cast<int>(text.size()) > def.maxLength) {
      printLine(b, b.out.lengthTooText + "long." + std::string(lineEnd) + ruler);
      continue;
    }
    return text;
  }
}

// uploadFile turns away a name that already exists before the driver starts, so what is removed
// here arrived during this upload. Left in place, it would make the next try end with "File
// already exists."
void uploadFailed(Board& b, const std::string& target) {
  guarded(b, [&] {
    if (b.files().exists(target)) b.files().remove(target);
  });
  printLine(b, std::string(lineEnd) + colour(b, Colour::brightRed) + "Upload aborted - Thanks for trying though!" +
                   std::string(lineEnd));
  creditHaltedTime(b);
}

// The received file goes into the catalogue first: when its record cannot be stored, nothing else of
// the upload is recorded either.
bool catalogueUpload(Board& b, int section, TransferRecord& record, const std::string& target) {
  std::int64_t size = 0;
  // The size recorded is the one found on disk after the transfer.
  if (!guarded(b, [&] { size = b.files().size(target); })) return false;
  // The date is refreshed here because the dialogue and the transfer may have run past midnight.
  updateDateTime(b);
  record.fileSize = std::to_string(size);
  record.uploadDate = b.time.todayText;
  record.uploaderName = b.user.currentUserName;
  record.downloadCount = "0";
  // A record that cannot be formatted stops here, before the call below opens the catalogue and
  // perhaps creates it.
  if (!formatTransferRecord(record)) return false;
  // The next number is one past the last whole record, so the upload is appended.
  return writeTransferRecord(b, section, nextTransferRecordNumber(b, section), record);
}

void reportAndLog(Board& b, int section, const TransferRecord& record, double rate) {
  const float efficiency = transferEfficiency(rate, b.modem.nominalCps);
  b.clock().sleep(2);
  printLine(b, colour(b, Colour::brightWhite) + std::string(lineEnd) + "Bytes Recvd   : " + record.fileSize +
                   std::string(lineEnd) + "CPS Average   : " + singleText(static_cast<float>(rate)));
  printLine(b, "Efficiency    :" + numberText(static_cast<long long>(efficiency)) + "%");
  b.stats.countOne(statusLine::uploadsToday);
  std::string& total = b.user.currentRecord[userField::uploadBytes];
  total = doubleText(numericValue(total) + numericValue(record.fileSize));
  printLine(b, "Total UL Bytes: " + total);
  writeTransferLogs(b, " UL ", {{sectionLetter(section), record.fileName}}, efficiency);
  addToUploadLog(b, sectionLetter(section), record);
}

}  // namespace

// Splits the name at its first dot and checks both parts: 1 to 8 characters before it, at most 3
// after. "README.TXT" and "README" pass, and so does "README." with its empty extension; ".TXT"
// fails for want of a base.
bool isShortFileName(std::string_view name) {
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || extension.size() > 3) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (i == dot) continue;
    // Only the first dot was skipped above, so a second one, as in "A.B.C", is refused here. Codes
    // below 0x21 are the control characters and the blank. The unsigned type matters: as a signed
    // char, a byte from 0x80 up would be negative and count as below 0x21.
    if (c < 0x21 || c == 0x7F || c == '.' || forbiddenSet2.find(char(c)) != std::string_view::npos) return false;
  }
  return true;
}

void uploadFile(Board& b) {
  TransferState& t = b.transfer;
  TransferRecord record;
  for (;;) {
    if (t.currentSection == 0) {
      printLine(b, std::string(lineEnd) + colour(b, Colour::brightGreen) + "Please select section first.");
      t.allChoiceOffered = false;
      selectSection(b);
    }
    updateElapsed(b);
    b.time.haltStart = b.time.elapsedSeconds;
    printLine(b, std::string(lineEnd) + colour(b, Colour::brightCyan) + "Upload File Mode - " +
                     sectionName(b, t.currentSection) + " Section" + std::string(lineEnd));
    printLine(b, colour(b, Colour::brightGreen) + "Please enter the following file information: ");
    const NameAnswer answer = askFileName(b, record.fileName);
    if (answer == NameAnswer::empty) return;
    if (answer == NameAnswer::given) break;
  }
  // The name goes into the driver's command line and the path: the input mode allows only a short
  // DOS name, and nothing else may reach either.
  if (!isShortFileName(record.fileName)) {
    beep(b);
    return;
  }
  const int section = t.currentSection;
  const std::string target = sectionFilePath(b, section, record.fileName);
  // The catalogue's name is taken even where the section has no catalogue yet: an upload under it
  // would become the catalogue, its records the uploader's.
  bool exists = isSectionOwnName(record.fileName);
  if (!exists && !guarded(b, [&] { exists = b.files().exists(target); })) return;
  if (exists) {
    printLine(b, colour(b, Colour::brightMagenta) + std::string(lineEnd) + "File already exists.");
    beep(b);
    return;
  }
  record.description = askDescription(b);
  if (record.description.empty()) return;

  const Protocol& protocol = protocols[static_cast<std::size_t>(b.currentProtocol)];
  printLine(b, colour(b, Colour::brightCyan) + "Protocol   : " + std::string(protocol.name));
  printText(b, std::string(lineEnd) + colour(b, Colour::brightMagenta) + "Ready to Receive file. ");
  printLine(b, "Enter Send mode now. Ctrl X will Abort." + colour(b, Colour::white));
  drawStatusLine(b);
  const DriverLog log = runDriver(b, protocol.receiveArguments, target, uploadRun);
  flushInput(b);

  bool received = false;
  guarded(b, [&] { received = b.files().exists(target); });
  if (log.failed() || !received || !catalogueUpload(b, section, record, target)) {
    uploadFailed(b, target);
    return;
  }
  reportAndLog(b, section, record, log.rate);
}

}  // namespace orva
