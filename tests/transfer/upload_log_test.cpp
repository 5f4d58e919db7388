/*
 * Adds two uploads for different sections and checks that one shared log holds them newest first.
 */
#include "transfer/upload_log.h"

#include <gtest/gtest.h>

#include "support/sim_board.h"

namespace orva {
namespace {

TEST(UploadLog, AddingPutsTheUploadAtTheHeadOfTheFile) {
  SimBoard s;
  const TransferRecord first{"ONE.ZIP", "10", "04-02-94", "Ada", "0", "First"};
  const TransferRecord second{"TWO.ZIP", "20", "04-03-94", "Ada", "0", "Second"};
  ASSERT_TRUE(addToUploadLog(s.board, 'A', first));
  ASSERT_TRUE(addToUploadLog(s.board, 'C', second));
  // uploadLogLine also builds the expected text, so this pins order and line ends, not the line's
  // layout.
  EXPECT_EQ(s.board.files().readAll("UL.LOG"),
            uploadLogLine('C', second) + "\r\n" + uploadLogLine('A', first) + "\r\n");
}

}  // namespace
}  // namespace orva
