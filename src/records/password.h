#pragma once
#include <string>

namespace orva {

// Line 8 of a user record holds a salted hash of the upper-cased password, never the password itself.
std::string hashPassword(const std::string& upperCasePassword);
// True for a line 8 in crypt(3) form ("$id$salt$hash"); anything else is a password stored in the clear
// by an older user file.
bool isPasswordHash(const std::string& storedLine);
// A hash is checked by hashing the typed text with its salt; an old clear line is compared as it was,
// upper-cased.
bool passwordMatches(const std::string& storedLine, const std::string& typedUpperCase);

}  // namespace orva
