/*
 * Pins the bytes of the status log: twelve values in the order given, each ended by CR LF.
 */
#include "records/status_log.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

TEST(StatusLog, FileBytes) {
  EXPECT_EQ(formatStatusLog({"12-22-26", "Ada Lovelace", "10:05", "42", "1234", "7", "3", "40", "1", "2", "230", "1"}),
            "12-22-26\r\nAda Lovelace\r\n10:05\r\n42\r\n1234\r\n7\r\n3\r\n40\r\n1\r\n2\r\n230\r\n1\r\n");
}

}  // namespace
}  // namespace orva
