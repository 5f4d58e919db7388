// USERFILE.KEY, both as the board builds it from USERFILE.DAT and as it may find it on disk.
//   The first byte chooses: even, the rest is a user file whose every indexed name must be found again
//   through the index built from it; odd, the rest is a key file searched for a name taken from its
//   own front (the second byte gives the name's length), and checked as the start checks it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "records/letter_case.h"
#include "records/user_index.h"
#include "records/user_record.h"

namespace {

using orva::keyRecordLength;

std::string keyAt(std::string_view keys, int k) {
  return std::string(keys.substr(static_cast<std::size_t>(k - 1) * keyRecordLength, keyRecordLength));
}

int search(std::string_view keys, const std::string& upperName) {
  const int count = static_cast<int>(keys.size() / keyRecordLength);
  return orva::searchUserIndex(count, [&](int k) { return keyAt(keys, k); }, upperName);
}

void everyNameFound(std::string_view userFile) {
  const std::string keys = orva::buildUserIndex(userFile);
  orva::fuzz::require(keys.size() % keyRecordLength == 0, "the key file holds whole key records");
  const int users = static_cast<int>(userFile.size() / orva::userRecordLength);
  orva::fuzz::require(orva::userIndexReadable(keys, users), "a rebuilt index is never taken for a damaged one");
  const int count = static_cast<int>(keys.size() / keyRecordLength);
  for (int k = 1; k <= count; ++k) {
    const orva::UserKey key = orva::parseKeyRecord(keyAt(keys, k));
    orva::fuzz::require(key.recordNumber >= 1 && static_cast<std::size_t>(key.recordNumber) <=
                                                     userFile.size() / orva::userRecordLength,
                        "a key names a record of the file");
    const std::string upperName = orva::upperCased(key.name);
    const int found = search(keys, upperName);
    orva::fuzz::require(found != 0, "every indexed name is found");
    const std::string_view record = userFile.substr(static_cast<std::size_t>(found - 1) * orva::userRecordLength);
    const std::string foundName = orva::upperCased(std::string(record.substr(0, record.find("\r\n"))));
    orva::fuzz::require(foundName.compare(0, upperName.size(), upperName) == 0,
                        "the record found begins with the name searched for");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orva::fuzz::FuzzInput in(data, size);
  if (in.byte() % 2 == 0) {
    everyNameFound(in.rest());
    return 0;
  }
  const std::size_t nameLength = in.byte();
  const std::string_view keys = in.rest();
  const std::string name = orva::upperCased(std::string(keys.substr(0, nameLength)));
  static_cast<void>(search(keys, name));
  static_cast<void>(orva::userIndexReadable(keys, static_cast<int>(nameLength) * 4));
  return 0;
}
