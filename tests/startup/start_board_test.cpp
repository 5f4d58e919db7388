/*
 * Runs the board's whole program entry, runBoard, on a simulated platform and checks what it
 * leaves behind: exit status, exact screen bytes, beeps, files and log lines. Each test prepares a
 * SimCall first, with board files and a script of screen texts to wait for and keys to press, and
 * only then runs it. Scripts that reach the waiting screen finish with Alt-F10, which gives exit
 * status 0. The configuration cases edit a copy of the starter board's text, so the repository's
 * file stays as it is.
 */
#include "startup/start_board.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/keys.h"
#include "support/sim_call.h"

namespace orva {
namespace {

const std::string esc = "\x1b[";
// Paints row 1 as a bar of 80 blanks first, then goes back to column 7 to write the title over it,
// so the order of the sequences matters.
const std::string banner = esc + "H" + esc + "0;1;7;37;40m" + std::string(80, ' ') + esc +
                           "1;7H ORVANET v1.54, Update: 04-02-1994. ORVANET written by The ORVANET Team." + esc +
                           "0;1;36;40m\r\n";

// Binary mode keeps the CR LF pairs that configWith searches for.
std::string starterConfig() {
  std::ifstream in(std::string(ORVANET_SOURCE_DIR) + "/starter-board/ORVACFG.DAT", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The starter board's ORVACFG.DAT with one block 1 line replaced: the one that begins with label.
std::string configWith(const std::string& label, const std::string& line) {
  // The label must begin a line other than the first, because the search includes the CR LF before
  // it. With that pair at 100 and the line's own at 130, the 28 characters from 102 are replaced
  // and both line ends stay.
  std::string text = starterConfig();
  const auto at = text.find("\r\n" + label);
  const auto end = text.find("\r\n", at + 2);
  return text.replace(at + 2, end - at - 2, line);
}

// A run that stops without an exit status gives -1, which matches neither the 0 nor the 1 the
// tests expect.
int run(SimCall& call) { return call.run(runBoard).exitStatus.value_or(-1); }

TEST(RunBoard, WithoutORVACFGDATTheBoardSaysSoBeepsAndEnds) {
  SimCall call;
  EXPECT_EQ(run(call), 1);
  EXPECT_EQ(call.localText(), esc + "0;1;37;40m" + esc + "2J" +
                                  "ORVACFG.DAT file not found. This file is required to run ORVANET.\r\n");
  EXPECT_EQ(call.beeps(), 1);
  // The line expected from errorLog() below is kept apart from the board's directory, which must
  // stay empty.
  EXPECT_TRUE(call.platform().files().list(".").empty());
  // The log, where a service's sysop looks, says where the file was looked for.
  EXPECT_EQ(call.platform().errorLog(),
            std::vector<std::string>{"ORVACFG.DAT file not found in " + call.directory() +
                                     ". This file is required to run ORVANET."});
}

TEST(RunBoard, AMalformedConfigurationIsNamedOnTheScreenAndNothingIsWritten) {
  SimCall call;
  std::string text = starterConfig();
  // Only the entry count at the head of block 1 changes, not the entries, so the count alone must
  // get the file refused.
  text.replace(0, 2, "51");
  call.writeFile("ORVACFG.DAT", text);
  EXPECT_EQ(run(call), 1);
  EXPECT_NE(call.localText().find("ORVACFG.DAT: block 1 (general settings): 51 entries, at most 50 are allowed.\r\n"),
            std::string::npos);
  EXPECT_EQ(call.beeps(), 1);
  EXPECT_EQ(call.platform().files().list("."), std::vector<std::string>{"ORVACFG.DAT"});
  EXPECT_EQ(call.platform().errorLog(),
            std::vector<std::string>{"ORVACFG.DAT: block 1 (general settings): 51 entries, at most 50 are allowed."});
}

TEST(RunBoard, ShowsTheBannerThenWaitsAndAltF10EndsInPlainWhite) {
  SimCall call("starter-board");
  call.local().whenLocal("Waiting for User").key(keys::AltF10);
  EXPECT_EQ(run(call), 0);
  const std::string start = esc + "0;1;37;40m" + esc + "2J" + banner;
  EXPECT_EQ(call.localText().substr(0, start.size()), start);
  EXPECT_TRUE(call.localText().ends_with(esc + "0;37;40m"));
  EXPECT_EQ(call.platform().lastComPortAsked(), 0);
}

TEST(RunBoard, AltF10AtAPromptEndsInPlainWhiteOnce) {
  SimCall call("starter-board");
  call.local().whenLocal("Waiting for User").key('\r').whenLocal("SYSOP MENU: ").key(keys::AltF10);
  EXPECT_EQ(run(call), 0);
  const std::string plainWhite = esc + "0;37;40m";
  const std::string& shown = call.localText();
  EXPECT_TRUE(shown.ends_with(plainWhite));
  // The first match is also the last: the sequence is 10 bytes, so in 1000 bytes of output it must
  // first appear at 990.
  EXPECT_EQ(shown.find(plainWhite), shown.size() - plainWhite.size());
}

TEST(RunBoard, ACommandLineNumberChoosesTheComPort) {
  SimCall call("starter-board");
  call.commandLine("2").whenLocal("Waiting for Call").key(keys::AltF10);
  EXPECT_EQ(run(call), 0);
  EXPECT_TRUE(call.line().settings().deviceText.starts_with("COM2:")) << call.line().settings().deviceText;
}

TEST(RunBoard, RunsTheStartupCommandUnlessItIsExactlyNONE) {
  SimCall call("starter-board");
  // The new line's label differs from the old one, and the command must still run.
  call.writeFile("ORVACFG.DAT", configWith("Start-up Command", "Start-up = echo started > STARTED.TXT"));
  call.local().whenLocal("Waiting for User").key(keys::AltF10);
  EXPECT_EQ(run(call), 0);
  EXPECT_EQ(call.platform().files().readAll("STARTED.TXT"), "started\n");

  SimCall none("starter-board");
  none.local().whenLocal("Waiting for User").key(keys::AltF10);
  EXPECT_EQ(run(none), 0);
  EXPECT_FALSE(none.platform().files().exists("STARTED.TXT"));
}

TEST(RunBoard, RebuildsTheUserIndexWhenSORTUFFLGIsThereAndGoesOnLocally) {
  SimCall call("starter-board");
  // An empty file is enough: its presence asks for the rebuild, which also removes it.
  call.writeFile("SORTUF.FLG", "");
  call.local().whenLocal("Waiting for User").key(keys::AltF10);
  EXPECT_EQ(run(call), 0);
  EXPECT_FALSE(call.platform().files().exists("SORTUF.FLG"));
  EXPECT_TRUE(call.platform().files().exists("USERFILE.KEY"));
}

TEST(RunBoard, EveryPassReadsTheConfigurationAgain) {
  SimCall call("starter-board");
  call.local()
      .passes(2)
      .whenLocal("Waiting for User")
      .then([](SimPlatform& p) {
        // Written once the first pass is already waiting, so the new name can only show if the
        // next pass reads the file again.
        p.files().writeAll("ORVACFG.DAT", configWith("Board Name", "Board Name = The Second Pass"));
      })
      .key('\r')
      .whenLocal("The Second Pass")
      .key(keys::AltF10);
  EXPECT_EQ(run(call), 0);
  EXPECT_EQ(call.outcome().passes, 2);
}

TEST(RunBoard, AFatalErrorIsLoggedAndTheNextPassStartsFromTheTop) {
  SimCall call("starter-board");
  call.platform().files().remove("ORVACFG.DAT");
  // The name exists, so the start gets past the not-found message and fails in reading, which
  // leads to the error trap.
  call.platform().files().makeDirectory("ORVACFG.DAT");   // there, but not a file that can be read
  // The directory stays in place and would fail every further pass too, so the run is limited to
  // one.
  call.passes(1);
  const SimOutcome outcome = call.run(runBoard);
  EXPECT_EQ(outcome.stop, SimStop::Reason::passesDone);
  const std::string log = call.platform().files().readAll("ERROR.LOG");
  // Only the two ends of the log line are compared; what stands between them is left open.
  EXPECT_TRUE(log.starts_with("Error - ")) << log;
  EXPECT_TRUE(log.ends_with(" on 04-02-1994 - ORVA\r\n")) << log;
  EXPECT_NE(call.localText().find("System must reset (hang-up) to recover. "), std::string::npos);
}

}  // namespace
}  // namespace orva
