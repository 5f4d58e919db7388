/*
 * Asks for a file pattern, checks its characters, and only then builds a DOS listing command from
 * it and shows the output.
 */
#include "sysop/directory_listing.h"

#include <algorithm>
#include <string>

#include "board/board.h"
#include "sysop/command_output.h"
#include "sysop/file_name_prompt.h"
#include "terminal/output.h"

namespace orva {

bool acceptedFilespec(std::string_view filespec) {
  return std::all_of(filespec.begin(), filespec.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("\\:.*?-_").find(c) != std::string_view::npos;
  });
}

void directoryListing(Board& b) { listDirectory(b, b.display.displayFile.empty() ? "*.*" : b.display.displayFile); }

void listDirectory(Board& b, const std::string& offered) {
  DisplayState& d = b.display;
  const std::string filespec = askFileName(b, "Enter filespec: ", offered, {.upperCase = true, .maxLength = 25});
  // An empty pattern would pass acceptedFilespec, as all_of holds over no characters, so it is
  // tested separately.
  if (filespec.empty() || !acceptedFilespec(filespec)) return;
  // Quoted, so that the pattern reaches the lister as DOS gives it, not expanded by the shell.
  showCommandOutput(b, std::string(b.out.ansiOn ? "DR" : "DIR") + " " + Shell::quoted(filespec));
  drawStatusLine(b);
  // Reached only after a listing, so a refused or empty answer leaves the earlier name to be
  // offered next time.
  d.displayFile = filespec;
}

}  // namespace orva
