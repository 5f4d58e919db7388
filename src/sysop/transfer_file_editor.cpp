/*
 * Describes the catalogue editor to runRecordEditor: its prompt, its help file, how a record is
 * shown and what each key runs. One TransferEditor lives here for the whole visit, and the record
 * commands share it by reference. A change of section empties it, because a record number means
 * something only within its own section.
 */
#include "sysop/transfer_file_editor.h"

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

}  // namespace

void transferFileEditor(Board& b) {
  TransferEditor editor;
  // Another section has other records: none is current after the change.
  auto changeSection = [&](void (*change)(Board&)) {
    // The inner lambda copies the function pointer, since the parameter is gone once changeSection
    // returns; b and editor outlive the run and are held by reference.
    return [&b, &editor, change] {
      change(b);
      // Back to number 0 and onFile false, even when the same section was selected again.
      editor = {};
    };
  };
  runRecordEditor(
      b, {.promptName = [&] { return "XFILE EDITOR [" + sectionName(b, b.transfer.currentSection) + "]: "; },
          .helpFile = "XEM",
          .showAgainKey = 'O',
          .showRecord =
              [&](int step) {
                // The sum may pass either end of the catalogue; showTransferRecord wraps it and
                // stores the wrapped number back.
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
                       {'X',
                        [&] {
                          const int k = b.transfer.currentSection;
                          listDirectory(b, b.config.transferSections[static_cast<std::size_t>(k)].directory + "\\*.*");
                        }}},
          .startCycle = [&] { startCycle(b); }});
}

}  // namespace orva
