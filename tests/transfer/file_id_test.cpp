// FILE_ID.DIZ on the file page of a download, out of archives a hostile uploader made: only a regular
// file of the archive's own, at most its first 64 KB, without terminal commands, and nothing of it
// left in the board's directory however the page ends.
#include "transfer/file_id.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "board/board_exits.h"
#include "platform/keys.h"
#include "support/hostile_archives.h"
#include "support/text_count.h"
#include "transfer/download.h"
#include "transfer/download_board.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;   // the download board, hostile archives

const std::string userFile = "Ada Lovelace\r\nNew York\r\n$6$secret-hash-of-the-password\r\n";

struct FileIdBoard : DownloadBoard {
  FileIdBoard() {
    board.files().writeAll("USERFILE.DAT", userFile);
    addFile(1, "GAME.ARJ", "3000", "An ARJ game");
  }
  fs::path home() const { return directory.path(); }
  // The archive behind record 1 (GAME.ZIP) or 2 (GAME.ARJ) made of the members.
  bool archive(const std::string& name, const std::string& members) {
    return craftArchive(home() / "FILES" / "A" / name, members);
  }
  // The file page of record n, the caller leaving at the DL Command prompt.
  void showPage(int n) {
    download(std::to_string(n), "Q");
    downloadFile(board);
  }
  // Whatever a look at a FILE_ID.DIZ could have left in the board's directory.
  bool leftNothing() const {
    for (const auto& entry : fs::directory_iterator(home())) {
      std::string name = entry.path().filename().string();
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      if (name.find("diz") != std::string::npos) return false;
    }
    return true;
  }
  std::string pageText() const { return shownFrom("Download File #"); }
};

TEST(FileId, OnlyTheArchivesOwnTextWithoutItsTerminalCommands) {
  struct Case {
    const char* what;
    int record;   // 1: the ZIP, 2: the ARJ
    std::string members;
    std::string shown;      // on the page after the DL Time line; empty: no description at all
    std::string notShown;
  };
  const std::string art = "\x1b[1;33mFine\x1b[2;5H game";
  const Case cases[] = {
      {"a description (ZIP)", 1, R"([["file", "FILE_ID.DIZ", "A fine game\r\n"]])", "A fine game\r\n", ""},
      {"a description (ARJ)", 2, R"([["file", "file_id.diz", "A fine game\r\n"]])", "A fine game\r\n", ""},
      {"a link to the user file", 1, R"([["link", "FILE_ID.DIZ", "../USERFILE.DAT"]])", "", "secret-hash"},
      {"a link to the host's name", 1, R"([["link", "FILE_ID.DIZ", "/etc/hostname"]])", "", ""},
      {"a hard link to the user file", 2, R"([["hardlink", "FILE_ID.DIZ", "USERFILE.DAT"]])", "", "secret-hash"},
      {"a named pipe", 2, R"([["fifo", "FILE_ID.DIZ"]])", "", ""},
      {"terminal commands", 1,
       R"([["file", "FILE_ID.DIZ", "\u001b]0;owned\u0007\u001b[1;33mFine\u001b[6n\u001b[2;5H game\r\n**\u0018B00000000000000\r\n"]])",
       art + "\r\n**B00000000000000\r\n", "owned"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileIdBoard s;
    ASSERT_TRUE(s.archive(c.record == 1 ? "GAME.ZIP" : "GAME.ARJ", c.members));
    s.showPage(c.record);
    const std::string page = s.pageText();
    const std::size_t description = page.find("secs\r\n");
    ASSERT_NE(description, std::string::npos) << page;
    const std::string after = page.substr(description + 6);
    if (c.shown.empty()) {
      EXPECT_EQ(after.substr(0, 13), "\r\nStart your ") << after;
    } else {
      EXPECT_EQ(after.substr(0, 2 + c.shown.size()), "\r\n" + c.shown);
    }
    if (!c.notShown.empty()) {
      EXPECT_THAT(s.callerText(), Not(HasSubstr(c.notShown)));
    }
    EXPECT_EQ(s.board.files().readAll("USERFILE.DAT"), userFile);
    EXPECT_TRUE(s.leftNothing());
  }
}

// 3,000,000 bytes on one line from a 3 KB archive: the archiver writes no more than 64 KB of it, and
// no more than that reaches the caller.
TEST(FileId, ABombGivesItsFirst64KBAtMost) {
  FileIdBoard s;
  ASSERT_TRUE(s.archive("GAME.ZIP", R"([["repeat", "FILE_ID.DIZ", "~", 3000000]])"));
  s.showPage(1);
  const int shown = countOf(s.callerText(), "~");
  EXPECT_GT(shown, 0);
  EXPECT_LE(shown, 65536);
  EXPECT_THAT(s.callerText(), HasSubstr("DL Command: "));
  EXPECT_TRUE(s.leftNothing());
}

// A FILE_ID.DIZ in the board's directory is no file's description: one left by an older board, or put
// there, is never shown for a file without one of its own, and a link there named so harms nothing.
TEST(FileId, OneInTheBoardsDirectoryIsNoFilesDescription) {
  FileIdBoard s;
  s.board.files().writeAll("FILE_ID.DIZ", "A stale description\r\n");
  fs::create_symlink("/", s.home() / "file_id.diz");
  s.showPage(1);   // GAME.ZIP holds no archive at all
  EXPECT_THAT(s.callerText(), Not(HasSubstr("stale")));
  EXPECT_THAT(s.callerText(), Not(HasSubstr("System Error")));
  EXPECT_THAT(s.callerText(), HasSubstr("DL Command: "));
}

// An archiver installed in place of the shims may leave anything under the name: the board takes only
// a regular file of its own, never blocks on a pipe and never reads a device.
TEST(FileId, WhateverAnArchiverLeavesOnlyAPlainFileIsRead) {
  struct Case {
    const char* what;
    const char* makes;   // shell commands run in the directory the archiver extracts into
  };
  const Case cases[] = {
      {"a link to /dev/zero", "ln -s /dev/zero FILE_ID.DIZ"},
      {"a link to the user file", "ln -s ../USERFILE.DAT FILE_ID.DIZ"},
      {"a named pipe", "mkfifo FILE_ID.DIZ"},
      {"a hard link to the user file", "ln ../USERFILE.DAT FILE_ID.DIZ"},
      {"a directory", "mkdir FILE_ID.DIZ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileIdBoard s;
    const fs::path shims = s.home() / "OTHER-SHIMS";
    fs::create_directory(shims);
    std::ofstream(shims / "PKUNZIP") << "#!/bin/sh\n" << c.makes << "\n";
    fs::permissions(shims / "PKUNZIP", fs::perms::owner_all);
    ::setenv("ORVANET_SHIMS", shims.c_str(), 1);
    s.showPage(1);
    ::unsetenv("ORVANET_SHIMS");
    const std::string page = s.pageText();
    EXPECT_THAT(page, HasSubstr("secs\r\n\r\nStart your receiver."));
    EXPECT_THAT(page, Not(HasSubstr("secret-hash")));
    EXPECT_TRUE(s.leftNothing());
  }
}

// A caller who hangs up at the description's More prompt leaves no FILE_ID.DIZ behind for the next
// caller, and what a board killed in the middle of a page left is taken away by the next look.
TEST(FileId, NothingIsLeftBehindForTheNextCaller) {
  std::string lines;
  for (int i = 1; i <= 40; ++i) lines += "Description line " + std::to_string(i) + "\\r\\n";
  FileIdBoard s;
  ASSERT_TRUE(s.archive("GAME.ZIP", R"([["file", "FILE_ID.DIZ", ")" + lines + R"("]])"));
  s.line().setAfterWrite([&] {
    if (s.callerText().ends_with("Download File #: ")) s.line().callerTypes("1\r");
    if (s.callerText().ends_with("More")) s.line().dropCarrier();
  });
  EXPECT_THROW(downloadFile(s.board), HangUp);
  EXPECT_THAT(s.callerText(), HasSubstr("Description line 21\r\n"));
  EXPECT_THAT(s.callerText(), Not(HasSubstr("Description line 22\r\n")));
  EXPECT_TRUE(s.leftNothing());

  FileIdBoard next;
  const fs::path killed = next.home() / ".orvanet-diz-Ab12Cd";
  fs::create_directory(killed);
  std::ofstream(killed / "FILE_ID.DIZ") << "A description of another file\r\n";
  fs::create_directory(next.home() / "KEEP");
  std::ofstream(next.home() / "KEEP" / "KEPT.TXT") << "kept";
  fs::create_directory_symlink(next.home() / "KEEP", killed / "LINK");
  next.showPage(1);
  EXPECT_THAT(next.callerText(), Not(HasSubstr("another file")));
  EXPECT_TRUE(next.leftNothing());
  EXPECT_TRUE(fs::exists(next.home() / "KEEP" / "KEPT.TXT")) << "a link in what was left was followed";
}

}  // namespace
}  // namespace orva
