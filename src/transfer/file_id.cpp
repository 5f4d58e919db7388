#include "transfer/file_id.h"

#include <cctype>
#include <optional>

#include "board/board.h"
#include "platform/dos_error.h"
#include "terminal/error_trap.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {
namespace {

constexpr const char* fileIdName = "FILE_ID.DIZ";
constexpr const char* scratchPrefix = ".orvanet-diz-";
// A description is a few lines; the rest of a larger one is not written, read or shown.
constexpr long fileIdLimit = 65536;

// The scratch directory of one look, removed by whatever way the look is left: the display's end,
// the caller hanging up at a More prompt, an error or a restart unwinding through it.
class Scratch {
 public:
  explicit Scratch(Files& files) : files_(files), name_(files.makeScratchDirectory(scratchPrefix)) {}
  ~Scratch() {
    try {
      files_.removeTree(name_);
    } catch (const DosError&) {
      // Left for the next look to take away.
    }
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::string& name() const { return name_; }

 private:
  Files& files_;
  std::string name_;
};

// What a board killed in the middle of a look left behind.
void removeLeftScratch(Files& files) {
  try {
    for (const std::string& name : files.list(".")) {
      if (name.rfind(scratchPrefix, 0) == 0 && files.isDirectory(name)) files.removeTree(name);
    }
  } catch (const DosError&) {
  }
}

// The scratch directory lies in the board's: a section directory relative to the board's is one
// level up from it, one from the root or with a drive stays as it is.
std::string seenFromScratch(const std::string& directory) {
  std::string path = directory;
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) path.erase(0, 2);
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) return directory;
  return path.empty() ? std::string("..") : "..\\" + path;
}

}  // namespace

std::string fileIdCommand(const std::string& directory, const std::string& fileName) {
  const bool arj = fileName.size() >= 3 && fileName.compare(fileName.size() - 3, 3, "ARJ") == 0;
  return std::string(arj ? "ARJ x " : "PKUNZIP ") + directory + "\\" + fileName + " " + fileIdName + " > NUL";
}

void showFileId(Board& b, const std::string& directory, const std::string& fileName) {
  // Failures here only mean that no description is shown, as with an archive that has none.
  removeLeftScratch(b.files());
  std::optional<Scratch> scratch;
  try {
    scratch.emplace(b.files());
  } catch (const DosError&) {
    return;
  }
  const std::string command = fileIdCommand(seenFromScratch(directory), fileName);
  printLocal(b, std::string(csi) + "s");
  guarded(b, [&] { b.os.shell().runWithFilesUpTo(command, b.files().hostPath(scratch->name()), fileIdLimit); });
  printLocal(b, std::string(csi) + "u");
  std::optional<std::string> text;
  try {
    text = b.files().readRegularFile(scratch->name() + "\\" + fileIdName, fileIdLimit);
  } catch (const DosError&) {
  }
  if (text) showSuppliedText(b, *text);
}

}  // namespace orva
