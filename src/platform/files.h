#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orva {

// The board's files, reached by DOS paths ("MSGS\MBA\MSG00012", "C:\FILES\A") relative to a current
// directory of its own (so tests can run boards side by side in one process). "\" becomes "/", a
// drive prefix is dropped, and an existing file is found whatever the case of its name components.
// Every failure throws DosError with the board's error number.
class Files {
 public:
  explicit Files(std::string currentDirectory);

  std::string currentDirectory() const { return cwd_; }
  void changeDirectory(const std::string& dosPath);
  // The host path a DOS path names: existing components matched case-insensitively, new ones as spelt.
  std::string hostPath(const std::string& dosPath) const;

  // The same place as a DOS path relative to the current directory ("FILES\A", "" for the directory
  // itself), when it lies inside it; nothing for a place outside it or one that does not exist.
  std::optional<std::string> dosPathWithin(const std::string& dosPath) const;

  bool exists(const std::string& dosPath) const;
  bool isDirectory(const std::string& dosPath) const;
  std::int64_t size(const std::string& dosPath) const;              // 53 when missing
  std::string readAll(const std::string& dosPath) const;            // 53 when missing
  // Whole-file rewrite through a temporary file and rename, so a crash never leaves it half written.
  void writeAll(const std::string& dosPath, const std::string& bytes);
  void append(const std::string& dosPath, const std::string& bytes);  // creates when missing
  // Random-access records: read up to length bytes at offset (fewer at the end of the file).
  std::string readAt(const std::string& dosPath, std::int64_t offset, std::size_t length) const;
  void writeAt(const std::string& dosPath, std::int64_t offset, const std::string& bytes);  // creates
  void remove(const std::string& dosPath);                          // 53 when missing
  // Never over an existing file (58); a file moved to another file system is copied, then removed.
  void rename(const std::string& fromDosPath, const std::string& toDosPath);
  void makeDirectory(const std::string& dosPath);
  // A new directory in the current one, named prefix and six random characters: its DOS path.
  std::string makeScratchDirectory(const std::string& prefix);
  // The directory and everything in it; a link inside is removed, never followed. Nothing when missing.
  void removeTree(const std::string& dosPath);
  std::vector<std::string> list(const std::string& dosDirectory) const;  // names, sorted
  std::int64_t freeSpace() const;

  // At most limit bytes from the start of a regular file of its own. Nothing when the path is missing,
  // is a symbolic link (the link itself, not what it names, is looked at), names a directory, a
  // device or a pipe, or a file another name links to: for files someone else may have put there.
  std::optional<std::string> readRegularFile(const std::string& dosPath, std::size_t limit) const;

  // Text lines of a file, CR LF or LF ended (the line ends dropped); 53 when missing.
  std::vector<std::string> readLines(const std::string& dosPath) const;

 private:
  std::string cwd_;
};

}  // namespace orva
