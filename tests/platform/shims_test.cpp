// DIR, COPY, TYPE, PKUNZIP and ARJ, and the case-blind command names.
#include "shim_fixture.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

using Shims = ShimTest;

TEST_F(Shims, DirListsWhateverTheCase) {
  // Drive letter and lower case must both lead to FILES/A. TEMP is written beside FILES, not in
  // it, so it does not count among the three files.
  ASSERT_EQ(run("DIR C:files\\a > TEMP"), 0);
  std::string all = read("TEMP");
  for (const char* name : {"ONE.ZIP", "Two.Txt", "README"}) EXPECT_NE(all.find(name), std::string::npos) << name;
  EXPECT_NE(all.find("3 file(s)"), std::string::npos) << all;

  ASSERT_EQ(run("dir files\\A\\*.zip > TEMP"), 0);
  std::string zips = read("TEMP");
  EXPECT_NE(zips.find("ONE.ZIP"), std::string::npos);
  EXPECT_EQ(zips.find("README"), std::string::npos);
  // The total is the size of ONE.ZIP alone, whose content is "12345".
  EXPECT_NE(zips.find("1 file(s)              5 bytes"), std::string::npos) << zips;

  // On failure the status is non-zero and the message goes to standard output, since this
  // redirection catches nothing else. A pattern without a match and a missing directory give
  // different messages.
  EXPECT_NE(run("DIR FILES\\A\\*.EXE > TEMP"), 0);
  EXPECT_NE(read("TEMP").find("File not found"), std::string::npos);
  EXPECT_NE(run("DIR NOWHERE\\*.* > TEMP"), 0);
  EXPECT_NE(read("TEMP").find("Path not found"), std::string::npos);
}

TEST_F(Shims, CopyAndType) {
  fs::create_directories(dir_ / "FILES" / "B");
  // The target is a directory, so the copy goes into it under the name as stored, ONE.ZIP, not as
  // typed.
  ASSERT_EQ(run("COPY C:FILES\\A\\one.zip C:FILES\\B > NUL"), 0);
  EXPECT_EQ(read("FILES/B/ONE.ZIP"), "12345");
  ASSERT_EQ(run("Copy files\\a\\*.* files\\b >NUL"), 0);
  EXPECT_EQ(read("FILES/B/Two.Txt"), "two\r\n");
  // NEW.TXT is no directory, so it is the name of the copy itself. The CR LF at the end has to
  // come through unchanged.
  ASSERT_EQ(run("COPY FILES\\A\\TWO.TXT NEW.TXT > NUL"), 0);
  EXPECT_EQ(read("NEW.TXT"), "two\r\n");
  EXPECT_NE(run("COPY FILES\\A\\NONE.ZIP FILES\\B > NUL"), 0);
  ASSERT_EQ(run("TYPE files\\a\\two.txt > TEMP"), 0);
  EXPECT_EQ(read("TEMP"), "two\r\n");
}

// A stored zip holding sub/file_id.diz ("Cool util" CR LF) and OTHER.TXT ("x").
const std::string utilZip(
    "\x50\x4b\x03\x04\x14\x00\x00\x00\x00\x00\x00\x60\x82\x1c\x01\x94\xc7\xca\x0b\x00\x00\x00\x0b\x00"
    "\x00\x00\x0f\x00\x00\x00\x73\x75\x62\x2f\x66\x69\x6c\x65\x5f\x69\x64\x2e\x64\x69\x7a\x43\x6f\x6f"
    "\x6c\x20\x75\x74\x69\x6c\x0d\x0a\x50\x4b\x03\x04\x14\x00\x00\x00\x00\x00\x00\x60\x82\x1c\x83\x16"
    "\xdc\x8c\x01\x00\x00\x00\x01\x00\x00\x00\x09\x00\x00\x00\x4f\x54\x48\x45\x52\x2e\x54\x58\x54\x78"
    "\x50\x4b\x01\x02\x14\x03\x14\x00\x00\x00\x00\x00\x00\x60\x82\x1c\x01\x94\xc7\xca\x0b\x00\x00\x00"
    "\x0b\x00\x00\x00\x0f\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x73\x75"
    "\x62\x2f\x66\x69\x6c\x65\x5f\x69\x64\x2e\x64\x69\x7a\x50\x4b\x01\x02\x14\x03\x14\x00\x00\x00\x00"
    "\x00\x00\x60\x82\x1c\x83\x16\xdc\x8c\x01\x00\x00\x00\x01\x00\x00\x00\x09\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x80\x01\x38\x00\x00\x00\x4f\x54\x48\x45\x52\x2e\x54\x58\x54\x50\x4b\x05\x06"
    "\x00\x00\x00\x00\x02\x00\x02\x00\x74\x00\x00\x00\x60\x00\x00\x00\x00\x00",
    234);

TEST_F(Shims, PkunzipTakesOneMemberFromAnywhereInTheArchive) {
  write("FILES/A/UTIL.ZIP", utilZip);
  // The archive is typed in lower case though stored as UTIL.ZIP, and the member is asked for
  // without its folder and in capitals. It must land directly in the working directory, without
  // sub/.
  ASSERT_EQ(run("PKUNZIP FILES\\A\\util.zip FILE_ID.DIZ > NUL"), 0);
  EXPECT_EQ(read("file_id.diz"), "Cool util\r\n");  // found by the board whatever its case
  EXPECT_FALSE(fs::exists(dir_ / "OTHER.TXT"));
  // Both a member that is not there and, below, an archive that is not there must give a non-zero
  // status, which is how the caller learns that nothing was extracted.
  EXPECT_NE(run("PKUNZIP FILES\\A\\UTIL NOPE.TXT > NUL"), 0);
  EXPECT_NE(run("PKUNZIP FILES\\A\\NONE.ZIP FILE_ID.DIZ > NUL"), 0);
}

TEST_F(Shims, ArjExtractsANamedMemberWhateverItsCase) {
  fs::create_directories(dir_ / "src");
  write("src/file_id.diz", "Arj util\r\n");
  // Runs inside src so that the member is stored as file_id.diz, without a folder in front. The
  // archive path therefore starts from there with "..".
  ASSERT_EQ(Shell().run("arj a -y ../FILES/A/UTIL.ARJ file_id.diz > NUL", (dir_ / "src").string()), 0);
  ASSERT_EQ(run("ARJ x FILES\\A\\UTIL.ARJ FILE_ID.DIZ > NUL"), 0);
  EXPECT_EQ(read("file_id.diz"), "Arj util\r\n");
  EXPECT_NE(run("ARJ x FILES\\A\\MISSING.ARJ FILE_ID.DIZ > NUL"), 0);

  // Stored under a folder and in mixed case, it still comes out where the board looks for it.
  fs::create_directories(dir_ / "src" / "Sub");
  write("src/Sub/File_Id.Diz", "Deep util\r\n");
  write("src/OTHER.TXT", "x");
  // This time the folder is part of the stored name, and a second member is added that must not be
  // extracted with the first.
  ASSERT_EQ(Shell().run("arj a -y ../FILES/A/DEEP.ARJ Sub/File_Id.Diz OTHER.TXT > NUL", (dir_ / "src").string()), 0);
  // Takes away the result of the first extraction, so that what is read below can come only from
  // DEEP.ARJ.
  fs::remove(dir_ / "file_id.diz");
  ASSERT_EQ(run("ARJ x FILES\\A\\DEEP.ARJ FILE_ID.DIZ > NUL"), 0);
  // The file keeps the case it was stored in, even though the command asked for capitals.
  EXPECT_EQ(read("File_Id.Diz"), "Deep util\r\n");
  // The folder in the stored name must be dropped, not created again.
  EXPECT_FALSE(fs::exists(dir_ / "Sub"));
  EXPECT_FALSE(fs::exists(dir_ / "OTHER.TXT"));
}

TEST(ShimNames, MatchedWhateverTheCase) {
  std::string shims = Shell::shimDirectory();
  // Just the command word is changed, to the spelling of the shim; arguments and leading blanks
  // stay. A word with no shim, such as ls, one given with a path, such as ./dir, and an empty line
  // come back as they were.
  EXPECT_EQ(Shell::matchShimName("dir *.* > TEMP", shims), "DIR *.* > TEMP");
  EXPECT_EQ(Shell::matchShimName("COPy A B", shims), "COPY A B");
  EXPECT_EQ(Shell::matchShimName("  type x", shims), "  TYPE x");
  EXPECT_EQ(Shell::matchShimName("ls -l", shims), "ls -l");
  EXPECT_EQ(Shell::matchShimName("./dir", shims), "./dir");
  EXPECT_EQ(Shell::matchShimName("", shims), "");
}

}  // namespace
}  // namespace orva
