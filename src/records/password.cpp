#include "records/password.h"

#include <crypt.h>

#include <algorithm>
#include <stdexcept>

#include "records/letter_case.h"

namespace orva {

std::string hashPassword(const std::string& upperCasePassword) {
  // A null prefix picks the system's preferred method (yescrypt on Debian) at its default cost; null
  // random bytes make libcrypt draw the salt from the operating system.
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  if (!crypt_gensalt_rn(nullptr, 0, nullptr, 0, salt, sizeof salt)) {
    throw std::runtime_error("crypt_gensalt_rn failed: no password hashing method available");
  }
  crypt_data data{};
  const char* hash = crypt_r(upperCasePassword.c_str(), salt, &data);
  if (!hash || hash[0] == '*') throw std::runtime_error("crypt_r failed to hash a password");
  return hash;
}

bool isPasswordHash(const std::string& storedLine) {
  return storedLine.size() > 3 && storedLine[0] == '$' &&
         std::count(storedLine.begin(), storedLine.end(), '$') >= 3;
}

bool passwordMatches(const std::string& storedLine, const std::string& typedUpperCase) {
  if (!isPasswordHash(storedLine)) {
    return upperCased(storedLine) == typedUpperCase;
  }
  crypt_data data{};
  const char* hash = crypt_r(typedUpperCase.c_str(), storedLine.c_str(), &data);
  return hash && hash[0] != '*' && storedLine == hash;
}

}  // namespace orva
