// What PKUNZIP and ARJ write out of an archive a hostile uploader made: a member's content as a
// regular file inside the directory extracted into, or nothing; never a link, a pipe, or a file
// anywhere else.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/shell.h"
#include "platform/sim/temp_directory.h"
#include "support/hostile_archives.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing::craftArchive;

struct Extraction {
  const char* what;
  const char* formats;   // "ZA": the case holds for a ZIP and an ARJ alike
  std::string members;   // as hostile_archives.py takes them; OUTSIDE stands for a directory beside the board
  const char* member;    // asked for by name, as the board asks for FILE_ID.DIZ; empty: every member
  std::vector<std::pair<std::string, std::string>> written;   // the plain files that come out, with their bytes
};

// A board directory with its user file and an archive in FILES\A, and a directory beside it.
struct Scene {
  TempDirectory board;
  TempDirectory outside;
  Scene() {
    fs::create_directories(fs::path(board.path()) / "FILES" / "A");
    std::ofstream(fs::path(board.path()) / "USERFILE.DAT", std::ios::binary) << userFile;
  }
  static constexpr const char* userFile = "Ada Lovelace\r\nsecret hash\r\n";
  int run(const std::string& dos) { return Shell().run(dos, board.path()); }
  std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Whatever lies in either directory, links and pipes included, but the archives.
  std::vector<std::string> everything() {
    std::vector<std::string> names;
    for (const auto& [label, root] : {std::pair{"board/", board.path()}, std::pair{"outside/", outside.path()}}) {
      for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path().parent_path() != fs::path(root) / "FILES" / "A")
          names.push_back(label + it->path().lexically_relative(root).string());
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string withOutside(std::string text) {
    for (std::size_t at; (at = text.find("OUTSIDE")) != std::string::npos;) text.replace(at, 7, outside.path());
    return text;
  }
};

std::string extractCommand(char format, const std::string& archive, const std::string& member) {
  return (format == 'Z' ? "PKUNZIP " : "ARJ x ") + std::string("FILES\\A\\") + archive +
         (member.empty() ? std::string() : " " + member) + " > NUL";
}

TEST(ShimExtraction, OnlyPlainFilesInsideTheDirectory) {
  const std::string diz = "A fine util\r\n";
  const std::string longName(300, 'N');
  const Extraction cases[] = {
      {"a regular member", "ZA", R"([["file", "FILE_ID.DIZ", "A fine util\r\n"]])", "FILE_ID.DIZ", {{"FILE_ID.DIZ", diz}}},
      {"a link to the user file", "ZA", R"([["link", "FILE_ID.DIZ", "../USERFILE.DAT"]])", "FILE_ID.DIZ", {}},
      {"a link to a host file", "ZA", R"([["link", "FILE_ID.DIZ", "/etc/hostname"]])", "FILE_ID.DIZ", {}},
      {"a link to a device", "ZA", R"([["link", "FILE_ID.DIZ", "/dev/zero"]])", "FILE_ID.DIZ", {}},
      {"a link among plain members", "ZA",
       R"([["link", "FILE_ID.DIZ", "/etc/hostname"], ["file", "OTHER.TXT", "x"]])", "", {{"OTHER.TXT", "x"}}},
      {"a hard link to the user file", "A", R"([["hardlink", "FILE_ID.DIZ", "USERFILE.DAT"]])", "FILE_ID.DIZ", {}},
      {"a hard link to a host file", "A", R"([["hardlink", "FILE_ID.DIZ", "/etc/hostname"]])", "FILE_ID.DIZ", {}},
      {"a named pipe", "A", R"([["fifo", "FILE_ID.DIZ"]])", "FILE_ID.DIZ", {}},
      {"a name climbing out", "ZA", R"([["file", "../FILE_ID.DIZ", "A fine util\r\n"]])", "FILE_ID.DIZ",
       {{"FILE_ID.DIZ", diz}}},
      {"every member, one climbing out", "ZA", R"([["file", "../../UP.TXT", "up"], ["file", "OTHER.TXT", "x"]])", "",
       {{"UP.TXT", "up"}, {"OTHER.TXT", "x"}}},
      {"an absolute name", "ZA", R"([["file", "OUTSIDE/FILE_ID.DIZ", "A fine util\r\n"]])", "FILE_ID.DIZ",
       {{"FILE_ID.DIZ", diz}}},
      {"a name too long for any directory", "ZA",
       R"([["file", ")" + longName + R"(", "long"], ["file", "OTHER.TXT", "x"]])", "", {{"OTHER.TXT", "x"}}},
  };
  for (const Extraction& c : cases) {
    for (const char format : std::string(c.formats)) {
      SCOPED_TRACE(std::string(c.what) + (format == 'Z' ? " (ZIP)" : " (ARJ)"));
      Scene scene;
      const std::string archive = format == 'Z' ? "UTIL.ZIP" : "UTIL.ARJ";
      ASSERT_TRUE(craftArchive(fs::path(scene.board.path()) / "FILES" / "A" / archive, scene.withOutside(c.members)));
      std::vector<std::string> expected = scene.everything();
      scene.run(extractCommand(format, archive, c.member));
      for (const auto& [name, bytes] : c.written) {
        const fs::path file = fs::path(scene.board.path()) / name;
        struct stat st {};
        ASSERT_EQ(::lstat(file.c_str(), &st), 0) << name << " did not come out";
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        EXPECT_EQ(st.st_nlink, 1u) << name;
        EXPECT_TRUE(scene.read(file) == bytes) << name;
        expected.push_back("board/" + name);
      }
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(scene.everything(), expected);
      const fs::path users = fs::path(scene.board.path()) / "USERFILE.DAT";
      EXPECT_EQ(scene.read(users), Scene::userFile);
      EXPECT_EQ(fs::hard_link_count(users), 1u);
    }
  }
}

// A name already there as a link, to a file or to a directory elsewhere, is no way out either: the
// member replaces the link itself, and a path through a linked directory is not written.
TEST(ShimExtraction, ALinkAlreadyThereIsReplacedNotFollowed) {
  for (const char format : std::string("ZA")) {
    SCOPED_TRACE(format == 'Z' ? "ZIP" : "ARJ");
    Scene scene;
    const fs::path board = scene.board.path();
    std::ofstream(board / "VICTIM") << "untouched";
    const std::string archive = format == 'Z' ? "UTIL.ZIP" : "UTIL.ARJ";
    ASSERT_TRUE(craftArchive(board / "FILES" / "A" / archive, R"([["file", "FILE_ID.DIZ", "mine"]])"));
    fs::create_symlink(board / "VICTIM", board / "FILE_ID.DIZ");
    scene.run(extractCommand(format, archive, "FILE_ID.DIZ"));
    EXPECT_FALSE(fs::is_symlink(board / "FILE_ID.DIZ"));
    EXPECT_EQ(scene.read(board / "FILE_ID.DIZ"), "mine");
    EXPECT_EQ(scene.read(board / "VICTIM"), "untouched");
  }
  Scene scene;
  const fs::path board = scene.board.path();
  fs::create_directory_symlink(scene.outside.path(), board / "sub");
  ASSERT_TRUE(craftArchive(board / "FILES" / "A" / "TREE.ARJ", R"([["file", "sub/FILE.TXT", "mine"]])"));
  scene.run("ARJ x FILES\\A\\TREE.ARJ > NUL");
  EXPECT_EQ(scene.everything(), (std::vector<std::string>{"board/FILES", "board/FILES/A", "board/USERFILE.DAT", "board/sub"}));
}

}  // namespace
}  // namespace orva
