/*
 * Checks the layer that lets board code use DOS file names on a host directory tree: names are
 * matched in any case, and failures come back as DosError with a DOS error number. The tests share
 * a fixture that builds a small tree in a temporary directory, and each opens its own Files on the
 * root of it. Many prepare or inspect the tree with plain streams and std::filesystem instead of
 * Files, so that a mistake in one direction cannot be hidden by the same mistake in the other.
 * Several are tables of cases run in a loop, with the case's name or description attached to each
 * check.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/dos_error.h"
#include "platform/sim/temp_directory.h"
#include "support/other_file_system.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

// The tree mixes upper-case MSGS with lower-case text, so a lookup cannot pass by simply folding
// the whole name to one case.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "MSGS" / "MBA");
    fs::create_directories(root_ / "text");
    write("MM.ANS", "menu");
    write("MSGS/MBA/MSG00012", "message");
  }
  // Writes straight to the host path with the exact spelling given. The temporary stream is closed
  // at the end of the statement, so the bytes are in the file before Files looks at it.
  void write(const std::string& relative, const std::string& bytes) {
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  // A file that cannot be opened reads as an empty string here, not as an error.
  std::string read(const std::string& relative) {
    std::ifstream in(root_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string root() const { return root_.string(); }

  TempDirectory dir_;
  // Must stay declared after dir_, since members are initialised in declaration order and this one
  // takes its path from it.
  fs::path root_ = dir_.path();
};

// Components that exist take the spelling found on disk, and those that do not keep the one typed:
// "TEXT\NEW.TXT" becomes /text/NEW.TXT, and "msgs\MBB\x" becomes /MSGS/MBB/x. Doubled and trailing
// backslashes disappear.
TEST_F(FilesTest, PathMapping) {
  Files files(root());
  struct Case {
    std::string dos, host;
  };
  for (const Case& c : {Case{"MM.ANS", "/MM.ANS"}, Case{"mm.ans", "/MM.ANS"}, Case{"Mm.AnS", "/MM.ANS"},
                        Case{"MSGS\\MBA\\MSG00012", "/MSGS/MBA/MSG00012"},
                        Case{"msgs\\mba\\msg00012", "/MSGS/MBA/MSG00012"}, Case{"C:MM.ANS", "/MM.ANS"},
                        Case{"c:msgs/mba", "/MSGS/MBA"}, Case{"TEXT\\NEW.TXT", "/text/NEW.TXT"},
                        Case{"NEWDIR\\New.Txt", "/NEWDIR/New.Txt"}, Case{"msgs\\MBB\\x", "/MSGS/MBB/x"},
                        Case{"MSGS\\\\MBA\\", "/MSGS/MBA"}}) {
    EXPECT_EQ(files.hostPath(c.dos), root() + c.host) << c.dos;
  }
  // A separator after the drive makes the name absolute, so it starts at the host's root, whereas
  // "C:MM.ANS" above stays relative to the current directory.
  EXPECT_EQ(files.hostPath("C:\\ORVA\\X"), "/ORVA/X");
  EXPECT_EQ(files.hostPath(root() + "/mm.ans"), root() + "/MM.ANS");
}

// The same place relative to the board, for a sysop's DOS command: inside it in any spelling, and
// nothing for a place outside it or one that is not there.
TEST_F(FilesTest, PlacesWithinTheCurrentDirectory) {
  // The starting directory is itself spelt in a roundabout way, so places can be compared only
  // after it has been resolved.
  Files files(root() + "/text/..");
  // The sibling's name begins with the board's full path, so a bare prefix comparison would
  // wrongly count it as inside.
  fs::create_directories(root_.parent_path() / (root_.filename().string() + "-beside"));
  struct Case {
    std::string dos;
    // An empty string and no value differ: the first is the board directory itself, the second a
    // place that is outside or cannot be found.
    std::optional<std::string> within;
  };
  for (const Case& c : {Case{"MSGS\\MBA", "MSGS\\MBA"}, Case{"msgs\\mba\\msg00012", "MSGS\\MBA\\MSG00012"},
                        Case{root() + "/MSGS/MBA", "MSGS\\MBA"}, Case{root() + "/msgs/./MBA/", "MSGS\\MBA"},
                        Case{root(), ""}, Case{".", ""}, Case{"MSGS\\MBZ", std::nullopt},
                        Case{"..", std::nullopt}, Case{root() + "-beside", std::nullopt}, Case{"/", std::nullopt},
                        Case{"MSGS\\*.*", std::nullopt}}) {
    EXPECT_EQ(files.dosPathWithin(c.dos), c.within) << c.dos;
  }
  // The sibling lies next to the temporary directory, not in it, so the test has to remove it
  // itself.
  fs::remove(root_.parent_path() / (root_.filename().string() + "-beside"));
}

// A name is looked up as spelt first and by matching each component's case only when that fails:
// both ways must find the same file, and a missing one must fail as it always did.
TEST_F(FilesTest, LookupsAsSpeltAndInAnyCaseAgree) {
  Files files(root());
  // The link's target does not exist, so GONE has a directory entry but no file behind it, and
  // counts as missing with error 53.
  fs::create_symlink(root_ / "NOWHERE", root_ / "MSGS/MBA/GONE");
  struct Case {
    const char* dos;
    bool exists;
    const char* read;   // readAt(dos, 2, 3), or the error number it fails with
    int error;
  };
  // Reading 3 bytes at offset 2 of "message" gives "ssa". Error 53 means only the last name is
  // missing, 76 that something before it is not a directory, and 70 that the name exists but is a
  // directory.
  for (const Case& c : {Case{"MSGS\\MBA\\MSG00012", true, "ssa", 0}, Case{"msgs\\mba\\msg00012", true, "ssa", 0},
                        Case{"MSGS\\mba\\MSG00012", true, "ssa", 0}, Case{"msgs\\..\\MSGS\\mba\\MSG00012", true, "ssa", 0},
                        Case{"MSGS\\MBA\\MSG00013", false, "", 53}, Case{"MSGS\\MBB\\MSG00012", false, "", 76},
                        Case{"MM.ANS\\X", false, "", 76}, Case{"MSGS\\MBA\\GONE", false, "", 53},
                        Case{"MSGS\\MBA", true, "", 70}}) {
    EXPECT_EQ(files.exists(c.dos), c.exists) << c.dos;
    try {
      EXPECT_EQ(files.readAt(c.dos, 2, 3), c.read) << c.dos;
      // Reached only when the read did not throw, so a case that expects an error fails here if it
      // gets data instead.
      EXPECT_EQ(c.error, 0) << c.dos;
    } catch (const DosError& e) {
      EXPECT_EQ(e.number, c.error) << c.dos;
    }
  }
}

TEST_F(FilesTest, ErrorNumbers) {
  Files files(root());
  ::chmod((root_ / "MM.ANS").c_str(), 0);
  bool asRoot = ::geteuid() == 0;  // root reads whatever the mode says
  struct Case {
    const char* what;
    int number;
    std::function<void()> step;
  };
  // Writes into a missing directory give 76 just as reads do, and a taken target name gives 58.
  // MM.ANS has no permissions at this point, so without root rights the negative offset must be
  // refused with 52 before the file's own 70 can arise.
  std::vector<Case> cases = {
      {"read missing file", 53, [&] { files.readAll("NOPE.TXT"); }},
      {"read in missing directory", 76, [&] { files.readAll("NODIR\\NOPE.TXT"); }},
      {"size of missing file", 53, [&] { files.size("NOPE.TXT"); }},
      {"lines of missing file", 53, [&] { files.readLines("NOPE.TXT"); }},
      {"write into missing directory", 76, [&] { files.writeAll("NODIR\\X", "x"); }},
      {"append into missing directory", 76, [&] { files.append("NODIR\\X", "x"); }},
      {"record into missing directory", 76, [&] { files.writeAt("NODIR\\X", 0, "x"); }},
      {"file used as directory", 76, [&] { files.readAll("MM.ANS\\X"); }},
      {"remove missing file", 53, [&] { files.remove("NOPE.TXT"); }},
      {"rename missing file", 53, [&] { files.rename("NOPE.TXT", "OTHER.TXT"); }},
      {"rename onto existing file", 58, [&] { files.rename("MSGS\\MBA\\MSG00012", "MM.ANS"); }},
      {"make existing directory", 58, [&] { files.makeDirectory("MSGS"); }},
      {"list missing directory", 76, [&] { files.list("NODIR"); }},
      {"change to missing directory", 76, [&] { files.changeDirectory("NODIR"); }},
      {"wildcard name", 64, [&] { files.readAll("*.ANS"); }},
      {"empty name", 64, [&] { files.exists(""); }},
      {"device-like name", 64, [&] { files.readAll("COM1:"); }},
      {"read a directory", 70, [&] { files.readAll("MSGS"); }},
      {"remove a directory", 70, [&] { files.remove("MSGS"); }},
      {"negative record offset", 52, [&] { files.readAt("MM.ANS", -1, 4); }},
  };
  // Added only for an ordinary user, because for root the read would succeed and the case would
  // report a missing error.
  if (!asRoot) cases.push_back({"unreadable file", 70, [&] { files.readAll("MM.ANS"); }});
  for (const Case& c : cases) {
    try {
      c.step();
      // Reached only if the step returned normally. An exception of another type is not caught
      // below and fails the whole test.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DosError& e) {
      EXPECT_EQ(e.number, c.number) << c.what;
    }
  }
}

TEST_F(FilesTest, WholeFileRewriteLeavesNoTemporaryBehind) {
  Files files(root());
  files.writeAll("text\\Status.Log", "one");
  files.writeAll("TEXT\\STATUS.LOG", "two");  // the existing file, whatever the case
  EXPECT_EQ(read("text/Status.Log"), "two");
  // The listing proves two things: no temporary is left, and the rewrite kept the existing
  // spelling Status.Log instead of the upper-case one it was called with.
  EXPECT_EQ(files.list("text"), std::vector<std::string>{"Status.Log"});
}

// A board killed between writing a rewrite's temporary and renaming it leaves the temporary; the next
// rewrite of that file removes it, and leaves other files' alone.
TEST_F(FilesTest, ARewriteRemovesTheTemporaryACutOffRewriteLeft) {
  Files files(root());
  // The leftover's name is the target's name plus a suffix. STATUS.LOG itself does not exist yet,
  // so the clean-up has to work for a new file too.
  write("text/STATUS.LOG.orvanet-k3Zq0a", "half");
  write("text/CALLER.LOG.orvanet-P0wq7b", "other");
  files.writeAll("TEXT\\STATUS.LOG", "whole");
  EXPECT_EQ(files.list("text"), (std::vector<std::string>{"CALLER.LOG.orvanet-P0wq7b", "STATUS.LOG"}));
  EXPECT_EQ(read("text/STATUS.LOG"), "whole");
}

TEST_F(FilesTest, RecordsReadAndWrittenInPlace) {
  Files files(root());
  // Bytes 0 to 3 and 8 to 11 are written first, leaving a gap that the third write fills through a
  // lower-case name without disturbing its neighbours.
  files.writeAt("USERS.DAT", 0, "AAAA");
  files.writeAt("USERS.DAT", 8, "CCCC");
  files.writeAt("users.dat", 4, "BBBB");
  EXPECT_EQ(read("USERS.DAT"), "AAAABBBBCCCC");
  EXPECT_EQ(files.readAt("USERS.DAT", 4, 4), "BBBB");
  // Only bytes 10 and 11 remain of the 12, so a read of 4 is cut to 2. A read starting beyond the
  // end gives an empty string, not an error.
  EXPECT_EQ(files.readAt("USERS.DAT", 10, 4), "CC");
  EXPECT_EQ(files.readAt("USERS.DAT", 40, 4), "");
  EXPECT_EQ(files.size("USERS.DAT"), 12);
}

TEST_F(FilesTest, AppendCreatesThenGrows) {
  Files files(root());
  files.append("CALLER.LOG", "a\r\n");
  // The lower-case name must find the existing log. A second file would leave only the first line
  // in CALLER.LOG.
  files.append("caller.log", "b\r\n");
  EXPECT_EQ(files.readAll("CALLER.LOG"), "a\r\nb\r\n");
}

// A file size limit stops a write part way, as a disk that fills up during it does: the kernel takes
// what fits and refuses the rest. Each write either lands whole or leaves the file as it was.
class FileSizeLimit {
 public:
  // The limit applies to the whole process, so it is held by an object that restores it on leaving
  // the scope. Only the soft limit is lowered, because an ordinary process could not raise a
  // lowered hard limit again.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);   // the write then fails with EFBIG instead of killing us
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // The limit is lifted before the signal's old handling returns, so there is no moment when an
  // oversized write could kill the process.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldSignal_);
  }
  // A copy would restore the limit when it was destroyed, while the original still relied on it.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t oldSignal_;
};

TEST_F(FilesTest, AWriteThatDoesNotFitLeavesTheFileAsItWas) {
  Files files(root());
  // Sizes are chosen around the limit of 800: 300 + 600 and 512 + 512 both cross it after part of
  // the data has fitted, and the rewrite needs 1024 from an empty file.
  const std::string line(300, 'L'), record(512, 'R');
  files.append("CALLER.LOG", line);
  files.writeAt("USERFILE.DAT", 0, record);
  files.writeAll("STATUS.LOG", line);
  struct Case {
    const char* what;
    const char* file;
    std::string before;
    std::function<void()> write;
  };
  const std::vector<Case> cases = {
      {"a line appended", "CALLER.LOG", line, [&] { files.append("CALLER.LOG", line + line); }},
      {"a record past the end", "USERFILE.DAT", record, [&] { files.writeAt("USERFILE.DAT", 512, record); }},
      {"a whole-file rewrite", "STATUS.LOG", line, [&] { files.writeAll("STATUS.LOG", record + record); }},
  };
  // Taken before the limit is set, so that the later comparison shows any temporary a failed write
  // left.
  const std::vector<std::string> names = files.list(".");
  const FileSizeLimit limit(800);
  for (const Case& c : cases) {
    try {
      c.write();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DosError& e) {
      EXPECT_EQ(e.number, dosErrors::diskFull) << c.what;
    }
    const std::string after = read(c.file);
    // Compared as a plain truth value so that a failure reports two sizes instead of hundreds of
    // repeated letters.
    EXPECT_TRUE(after == c.before) << c.what << ": " << after.size() << " bytes instead of " << c.before.size();
  }
  EXPECT_EQ(files.list("."), names) << "no temporary file left behind";
  // The limit is still in force, but 300 + 300 is 600, below 800. A failed append must not spoil
  // the next one.
  files.append("CALLER.LOG", line);   // what does fit still goes in
  EXPECT_EQ(read("CALLER.LOG"), line + line);
}

TEST_F(FilesTest, ReadLinesTakesBothLineEnds) {
  Files files(root());
  write("T.TXT", "one\r\ntwo\nthree\r\n\r\nlast");
  EXPECT_EQ(files.readLines("t.txt"), (std::vector<std::string>{"one", "two", "three", "", "last"}));
  // The Ctrl-Z right after the last line end closes the file without adding an empty third line.
  write("Z.TXT", "a\r\nb\r\n\x1a");
  EXPECT_EQ(files.readLines("Z.TXT"), (std::vector<std::string>{"a", "b"}));
  write("E.TXT", "");
  // An empty file has no lines at all, not one empty line.
  EXPECT_TRUE(files.readLines("E.TXT").empty());
}

// A text file is read a part at a time: lines, line ends and the Ctrl-Z end come out the same
// wherever the parts happen to split them.
TEST_F(FilesTest, ReadLinesWhateverTheFileEndsWith) {
  const std::size_t part = 65536;
  // x is one byte short of a part, so in x + "\r\n" the CR is the last byte of the first part and
  // the LF the first of the second. y runs through three full parts and 5 bytes into a fourth.
  const std::string x(part - 1, 'x'), y(3 * part + 5, 'y');
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A CR is dropped before an LF, at the end of the file or before Ctrl-Z. The strings containing
  // a zero byte are built with + '\0' or an explicit length, because a plain literal would end at
  // the zero.
  const std::vector<Case> cases = {
      {"no line end after the last line", "a\r\nb", {"a", "b"}},
      {"a carriage return closing the file", "a\r", {"a"}},
      {"a carriage return alone on the last line", "a\r\n\r", {"a", ""}},
      {"control characters kept as they are", std::string("\x07\tx\x1b[0m\f\r\n") + '\0' + "z", {"\x07\tx\x1b[0m\f", std::string("\0z", 2)}},
      {"Ctrl-Z in the middle of a line", "ab\x1a" "cd\r\n", {"ab"}},
      {"Ctrl-Z between the CR and the LF", "ab\r\x1a\n", {"ab"}},
      {"CR LF split between two parts", x + "\r\nnext", {x, "next"}},
      {"LF the first byte of the next part", x + "z\nnext", {x + "z", "next"}},
      {"a file of exactly one part", std::string(part - 2, 't') + "\r\n", {std::string(part - 2, 't')}},
      {"a line longer than three parts", y + "\nz", {y, "z"}},
      {"Ctrl-Z in a later part", x + "w\nend\x1agone\r\n", {x + "w", "end"}},
  };
  Files files(root());
  for (const Case& c : cases) {
    write("C.TXT", c.bytes);
    EXPECT_EQ(files.readLines("C.TXT"), c.lines) << c.what;
  }
}

// Each step reaches the previous one's result through a different spelling, so directories,
// renames and removals all depend on matching without regard to case.
TEST_F(FilesTest, DirectoriesRenameRemove) {
  Files files(root());
  files.makeDirectory("FILES");
  files.makeDirectory("files\\A");
  EXPECT_TRUE(files.isDirectory("FILES\\a"));
  files.writeAll("FILES\\A\\ONE.ZIP", "zip");
  files.rename("files\\a\\one.zip", "FILES\\A\\TWO.ZIP");
  EXPECT_EQ(files.list("FILES\\A"), std::vector<std::string>{"TWO.ZIP"});
  files.remove("files\\a\\two.zip");
  EXPECT_FALSE(files.exists("FILES\\A\\TWO.ZIP"));
  EXPECT_GT(files.freeSpace(), 0);
}

// The system's rename refuses to cross file systems, so the move has to be a copy followed by
// removal of the source, and must look the same from outside.
TEST_F(FilesTest, RenameOntoAnotherFileSystemCopiesThenRemoves) {
  testing::OtherFileSystemDirectory other(root());
  // An empty path means this machine offers no second file system, and the test is skipped instead
  // of passing without having tested anything.
  if (other.path().empty()) GTEST_SKIP() << "no second file system to rename onto";
  Files files(root());
  fs::create_directories(other.path() + "/MBB");
  ::chmod((root_ / "MSGS/MBA/MSG00012").c_str(), 0640);
  files.rename("MSGS\\MBA\\MSG00012", other.path() + "\\MBB\\MSG00001");
  EXPECT_FALSE(files.exists("MSGS\\MBA\\MSG00012"));
  EXPECT_EQ(files.readAll(other.path() + "\\MBB\\MSG00001"), "message");
  // The source was set to 0640 above, and the copy must carry that mode over instead of taking the
  // default for new files.
  EXPECT_EQ(fs::status(other.path() + "/MBB/MSG00001").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The single name shows that copying left no temporary in the target directory.
  EXPECT_EQ(files.list(other.path() + "\\MBB"), std::vector<std::string>{"MSG00001"});

  // The target name taken: nothing moves on either side.
  write("MM.TXT", "mine");
  try {
    files.rename("MM.TXT", other.path() + "\\MBB\\MSG00001");
    ADD_FAILURE() << "renamed over an existing file";
  } catch (const DosError& e) {
    EXPECT_EQ(e.number, dosErrors::fileAlreadyExists);
  }
  EXPECT_EQ(read("MM.TXT"), "mine");
  EXPECT_EQ(files.readAll(other.path() + "\\MBB\\MSG00001"), "message");
}

TEST_F(FilesTest, OwnCurrentDirectory) {
  Files files(root());
  files.changeDirectory("msgs\\mba");
  EXPECT_EQ(files.currentDirectory(), root() + "/MSGS/MBA");
  EXPECT_EQ(files.readAll("MSG00012"), "message");
  // Relative names start from the directory changed to: from MSGS/MBA two steps up lead back to
  // the root.
  EXPECT_EQ(files.readAll("..\\..\\MM.ANS"), "menu");
}

// A file someone else put there is read only when it is a regular file of its own, and only so far;
// a link, a pipe, a device, a directory or a second name of another file gives nothing.
TEST_F(FilesTest, ReadRegularFileTakesOnlyAPlainFileAndOnlySoMuch) {
  Files files(root());
  write("PLAIN", "0123456789");
  fs::create_symlink(root_ / "MM.ANS", root_ / "LINK");
  fs::create_symlink("/dev/zero", root_ / "ZEROS");
  // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
  // that opened it that way would hang.
  ASSERT_EQ(::mkfifo((root_ / "PIPE").c_str(), 0600), 0);
  // Both names of a hard-linked file are equal and look like regular files, so only the link count
  // tells that there is a second one.
  fs::create_hard_link(root_ / "MM.ANS", root_ / "SECOND");
  struct Case {
    const char* name;
    std::size_t limit;
    std::optional<std::string> bytes;
  };
  // The limit cuts the result without failing: 4 gives "0123", and 0 gives an empty string, which
  // is distinct from the missing value of a refused file.
  for (const Case& c : {Case{"PLAIN", 100, "0123456789"}, Case{"plain", 4, "0123"}, Case{"PLAIN", 0, ""},
                        Case{"LINK", 100, std::nullopt}, Case{"ZEROS", 100, std::nullopt},
                        Case{"PIPE", 100, std::nullopt}, Case{"SECOND", 100, std::nullopt},
                        Case{"MSGS", 100, std::nullopt}, Case{"MISSING", 100, std::nullopt}}) {
    EXPECT_EQ(files.readRegularFile(c.name, c.limit), c.bytes) << c.name;
  }
}

TEST_F(FilesTest, ScratchDirectoriesAndTheirRemoval) {
  Files files(root());
  // The argument is only a prefix of 9 characters. The rest of the name must differ from call to
  // call, so that two directories can exist together.
  const std::string one = files.makeScratchDirectory(".scratch-");
  const std::string two = files.makeScratchDirectory(".scratch-");
  EXPECT_NE(one, two);
  EXPECT_EQ(one.substr(0, 9), ".scratch-");
  ASSERT_TRUE(files.isDirectory(one));
  files.writeAll(one + "\\KEEP.TXT", "x");
  files.makeDirectory(one + "\\SUB");
  // The link leads out of the scratch directory to MSGS. Removal has to delete the link itself, or
  // the board's messages would go with it.
  fs::create_symlink(root_ / "MSGS", root_ / one / "SUB" / "OUT");
  files.removeTree(one);
  EXPECT_FALSE(files.exists(one));
  EXPECT_EQ(read("MSGS/MBA/MSG00012"), "message") << "a link inside was followed";
  files.removeTree(one);   // gone already: nothing to do
  // Removing the first directory, even twice, must not touch another that shares its prefix.
  EXPECT_TRUE(files.isDirectory(two));
}

}  // namespace
}  // namespace orva
