// The transfer driver's command line for every protocol, and one run of it with the line handed over.
#include "transfer/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "board/protocol_table.h"
#include "support/sim_board.h"
#include "terminal/output.h"

namespace orva {
namespace {

using ::testing::HasSubstr;

// One row of the command table: the protocol number indexes protocols, send picks its send or
// receive arguments, and command is the whole line driverCommand must compose from them and
// target.
struct CommandCase {
  int protocol;
  bool send;
  std::string target;
  std::string command;
};

TEST(DriverCommand, EveryProtocolSendReceiveAndBatch) {
  Config config;
  config.entry(33) = "DSZ";
  config.comPort = 2;
  const std::string file = "C:\\FILES\\UTIL\\TOOLS.ZIP";
  const std::string batch = "@C:\\ORVA\\BATCH.LST";
  const std::string upload = "C:\\FILES\\UP\\NEW.ZIP";
  // A batch differs from a single file only in its target: the @ and the list's path go through
  // unchanged, after the same send arguments. Protocols 1 and 2 share the receive words "rc",
  // though they send with "-c" and "-k".
  const std::vector<CommandCase> cases = {
      {1, true, file, "DSZ CON port 2 handshake both sx -c C:\\FILES\\UTIL\\TOOLS.ZIP"},
      {2, true, file, "DSZ CON port 2 handshake both sx -k C:\\FILES\\UTIL\\TOOLS.ZIP"},
      {3, true, file, "DSZ CON port 2 handshake both sb -k C:\\FILES\\UTIL\\TOOLS.ZIP"},
      {4, true, file, "DSZ CON port 2 handshake both sz -m C:\\FILES\\UTIL\\TOOLS.ZIP"},
      {5, true, file, "DSZ CON port 2 handshake both sb -g C:\\FILES\\UTIL\\TOOLS.ZIP"},
      {1, true, batch, "DSZ CON port 2 handshake both sx -c @C:\\ORVA\\BATCH.LST"},
      {2, true, batch, "DSZ CON port 2 handshake both sx -k @C:\\ORVA\\BATCH.LST"},
      {3, true, batch, "DSZ CON port 2 handshake both sb -k @C:\\ORVA\\BATCH.LST"},
      {4, true, batch, "DSZ CON port 2 handshake both sz -m @C:\\ORVA\\BATCH.LST"},
      {5, true, batch, "DSZ CON port 2 handshake both sb -g @C:\\ORVA\\BATCH.LST"},
      {1, false, upload, "DSZ CON port 2 handshake both rc C:\\FILES\\UP\\NEW.ZIP"},
      {2, false, upload, "DSZ CON port 2 handshake both rc C:\\FILES\\UP\\NEW.ZIP"},
      {3, false, upload, "DSZ CON port 2 handshake both rb C:\\FILES\\UP\\NEW.ZIP"},
      {4, false, upload, "DSZ CON port 2 handshake both rz -m C:\\FILES\\UP\\NEW.ZIP"},
      {5, false, upload, "DSZ CON port 2 handshake both rb -g C:\\FILES\\UP\\NEW.ZIP"},
  };
  for (const auto& c : cases) {
    const Protocol& p = protocols[c.protocol];
    EXPECT_EQ(driverCommand(config, c.send ? p.sendArguments : p.receiveArguments, c.target), c.command)
        << p.name << (c.send ? " send " : " receive ") << c.target;
  }
}

// Entry 33 opens the line as it stands and comPort is printed as a plain number, so port 0 gets no
// special form.
TEST(DriverCommand, DriverNameAndPortAsConfigured) {
  Config config;
  config.entry(33) = "GSZ";
  config.comPort = 0;
  EXPECT_EQ(driverCommand(config, "sz -m", "A.ZIP"), "GSZ CON port 0 handshake both sz -m A.ZIP");
  config.comPort = 4;
  EXPECT_EQ(driverCommand(config, "rb", "B.ZIP"), "GSZ CON port 4 handshake both rb B.ZIP");
}

// A stand-in driver: it notes the words it was given and appends the entry it was told to.
class RunDriver : public ::testing::Test {
 protected:
  // Entry 33 holds two words here, so the shell runs the script and "$*" begins after its name, at
  // CON.
  RunDriver() {
    b.config.entry(33) = "sh FAKEDSZ.SH";
    buildColours(b);
    sim.connectCaller();
  }
  // ARGS is overwritten by each run while DSZ.LOG is appended to, so earlier entries stay in the
  // log. The entry becomes a printf format inside single quotes and so must hold no percent sign
  // or quote. An empty entry leaves the log untouched.
  void fakeDriverWrites(const std::string& entry) {
    std::ofstream(sim.directory.path() + "/FAKEDSZ.SH")
        << "echo \"$*\" > ARGS\n" << (entry.empty() ? "" : "printf '" + entry + "\\r\\n' >> DSZ.LOG\n");
  }
  // A missing file reads as empty, so a script that never ran shows up as a mismatch in ARGS.
  std::string file(const std::string& name) { return b.files().exists(name) ? b.files().readAll(name) : ""; }

  SimBoard sim;
  // Must stay declared after sim, because members are initialised in order and this one refers
  // into it.
  Board& b = sim.board;
};

TEST_F(RunDriver, HandsTheLineOverAndReadsTheNewEntry) {
  fakeDriverWrites("z      5  2400 bps  240 cps   0 errors     0 1024 ONE.ZIP -1");
  const int opensBefore = sim.line().openCount();
  const double start = sim.clock().secondsSinceMidnight();
  DriverLog log = runDriver(b, protocols[4].sendArguments, "FILES\\A\\ONE.ZIP", downloadRun);
  EXPECT_TRUE(log.found);
  EXPECT_EQ(log.status, 'z');
  // The rate is the cps figure of the entry, 240, not the 2400 bps before it.
  EXPECT_DOUBLE_EQ(log.rate, 240);
  EXPECT_FALSE(log.failed());

  ASSERT_EQ(sim.line().attachedRuns().size(), 1u);
  // The line records the command still with its backslashes; the script's ARGS below has slashes,
  // so the paths are translated after this point.
  EXPECT_EQ(sim.line().attachedRuns()[0].command, "sh FAKEDSZ.SH CON port 1 handshake both sz -m FILES\\A\\ONE.ZIP");
  EXPECT_EQ(sim.line().attachedRuns()[0].workingDirectory, b.files().currentDirectory());
  EXPECT_EQ(file("ARGS"), "CON port 1 handshake both sz -m FILES/A/ONE.ZIP\n") << "the DOS command translated";
  EXPECT_GE(sim.clock().secondsSinceMidnight() - start, 2) << "a wait of 2 seconds first";
  EXPECT_EQ(sim.line().openCount(), opensBefore + 1) << "the serial channel is opened again";

  // The local screen: the cursor at row 22 for the driver, then the status line and row 24.
  const std::string& local = sim.localText();
  std::size_t driverRow = local.find("\x1b[22;1H");
  // The search runs from the end, so an earlier move to row 24 cannot be taken for the one after
  // the driver.
  std::size_t lastRow = local.rfind("\x1b[24;1H");
  ASSERT_NE(driverRow, std::string::npos) << local;
  ASSERT_NE(lastRow, std::string::npos) << local;
  EXPECT_LT(driverRow, lastRow);
  // The escape prefix matters: a bare "1;1H" would also match inside a move to row 21.
  EXPECT_THAT(local.substr(driverRow, lastRow - driverRow), HasSubstr(std::string(csi) + "1;1H"))
      << "the status line is drawn again between the two";
  EXPECT_EQ(sim.callerText().find("22;1H"), std::string::npos) << "cursor moves are for the local screen only";
}

// An upload places the driver's cursor at row 16 instead of 22. The entry is new, so the failure
// comes from its letter E and not from a missing entry.
TEST_F(RunDriver, UploadRowAndAFailureEntry) {
  fakeDriverWrites("E      0  2400 bps    0 cps   1 errors     0 1024 NEW.ZIP -1");
  DriverLog log = runDriver(b, protocols[4].receiveArguments, "FILES\\UP\\NEW.ZIP", uploadRun);
  EXPECT_TRUE(log.failed());
  EXPECT_EQ(log.status, 'E');
  EXPECT_NE(sim.localText().find("\x1b[16;1H"), std::string::npos);
  EXPECT_EQ(file("ARGS"), "CON port 1 handshake both rz -m FILES/UP/NEW.ZIP\n");
}

// The earlier transfer's entry stays the last one when the driver writes nothing or cannot start:
// it says nothing of this run, which counts as failed.
TEST_F(RunDriver, AnEarlierEntryIsNotThisRunsResult) {
  // The old entry is a successful one, so taking it for this run's result would turn a failure
  // into a success.
  b.files().writeAll("DSZ.LOG", "z      5  2400 bps  240 cps   0 errors     0 1024 OLD.ZIP -1\r\n");
  // The script still runs and writes ARGS, but the log keeps its text; failed() is therefore true
  // with no entry found.
  fakeDriverWrites("");
  DriverLog silent = runDriver(b, protocols[4].sendArguments, "FILES\\A\\ONE.ZIP", downloadRun);
  EXPECT_FALSE(silent.found);
  EXPECT_TRUE(silent.failed());

  b.config.entry(33) = "NO-SUCH-DRIVER";
  DriverLog missing = runDriver(b, protocols[4].sendArguments, "FILES\\A\\ONE.ZIP", downloadRun);
  EXPECT_FALSE(missing.found);
  // A command that cannot start is still recorded as a run, the second after the silent one, and
  // is told apart by its nonzero status.
  ASSERT_EQ(sim.line().attachedRuns().size(), 2u);
  EXPECT_NE(sim.line().attachedRuns()[1].status, 0);

  // The missing driver is still configured, so the log is absent both before and after this run.
  b.files().remove("DSZ.LOG");
  EXPECT_TRUE(runDriver(b, protocols[4].sendArguments, "X", downloadRun).failed()) << "no log at all";
}

// With localOnly set the run is attached to the platform's null line and the caller's line sees
// none. The command still names port 1, and the new log entry is read as in a caller's session.
TEST_F(RunDriver, ALocalSessionGivesTheDriverTheConsole) {
  b.out.localOnly = true;
  fakeDriverWrites("Z      8  2400 bps  100 cps   0 errors     0 1024 NEW.ZIP -1");
  DriverLog log = runDriver(b, protocols[3].receiveArguments, "FILES\\UP\\NEW.ZIP", uploadRun);
  EXPECT_EQ(log.status, 'Z');
  EXPECT_TRUE(sim.line().attachedRuns().empty());
  ASSERT_EQ(sim.platform.nullLine().attachedRuns().size(), 1u);
  EXPECT_EQ(sim.platform.nullLine().attachedRuns()[0].command,
            "sh FAKEDSZ.SH CON port 1 handshake both rb FILES\\UP\\NEW.ZIP");
}

}  // namespace
}  // namespace orva
