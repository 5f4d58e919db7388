#include "sysop/transfer_file_editor.h"

#include <algorithm>
#include <string>

#include "board/board.h"
#include "sysop/directory_listing.h"
#include "sysop/record_editor.h"
#include "sysop/transfer_editor.h"
#include "transfer/list_files.h"
#include "transfer/sections.h"

namespace orva {
namespace {

void startCycle(Board& b) {
  TransferState& t = b.transfer;
  t.allChoiceOffered = false;
  t.allSectionsMode = false;
  resetListingValues(t);
  // Section 0 is none chosen yet, and the prompt and the commands all index by the current
  // section.
  if (t.currentSection == 0) selectSection(b);
}

// The section directory and "*.*" as the directory listing takes a filespec: a directory inside the
// board relative to it, any other one whole, each with "\" between its names. (A directory configured
// as a Linux path would be offered with its "/", which the listing refuses.)
std::string sectionFilespec(Board& b, int section) {
  const std::string& directory = b.config.transferSections[static_cast<std::size_t>(section)].directory;
  std::string path = b.files().dosPathWithin(directory).value_or(directory);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path.empty() ? "*.*" : path + "\\*.*";
}

}  // namespace

void transferFileEditor(Board& b) {
  TransferEditor editor;
  // Another section has other records: none is current after the change.
  auto changeSection = [&](void (*change)(Board&)) {
    return [&b, &editor, change] {
      change(b);
      editor = {};
    };
  };
  runRecordEditor(
      b, {.promptName = [&] { return "XFILE EDITOR [" + sectionName(b, b.transfer.currentSection) + "]: "; },
          .helpFile = "XEM",
          .showAgainKey = 'O',
          .showRecord =
              [&](int step) {
                editor.number += step;
                showTransferRecord(b, editor);
              },
          .commands = {{'+', changeSection(nextSection)},
                       {'-', changeSection(previousSection)},
                       {'S', changeSection(selectSection)},
                       {'A', [&] { addTransferRecord(b, editor); }},
                       {'D', [&] { deleteTransferRecord(b, editor); }},
                       {'E', [&] { editTransferRecord(b, editor); }},
                       {'F', [&] { findTransferRecord(b, editor); }},
                       {'V', [&] { moveTransferRecord(b, editor); }},
                       {'L',
                        [&] {
                          b.display.pageLineCount = 1;
                          listFiles(b);
                        }},
                       {'X', [&] { listDirectory(b, sectionFilespec(b, b.transfer.currentSection)); }}},
          .startCycle = [&] { startCycle(b); }});
}

}  // namespace orva
