#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// One public message as it is stored: plain labels, never a colour sequence.
struct MessageFile {
  std::string addressee;    // "All" or a name
  std::string posterName;
  std::string subject;      // for a reply with its referenceSuffix
  std::string date;         // MM-DD-YY
  std::string time;         // HH:MM
  std::vector<std::string> body;   // the composed lines, none of them empty
  std::string city;         // the poster's, for the signature line
  std::string state;
};

// The six header lines, the body, an empty line and the signature line, which has no line end
// so that replies can be appended to it.
std::string formatMessageFile(const MessageFile& message);

// What the reader takes from a stored message.
struct MessageValues {
  std::string sender;
  std::string subject;      // cut at its first " (", which drops the reference suffix
  int reference = 0;        // the number of the message replied to; 0 for none
  std::vector<int> replies;
};
MessageValues parseMessageFile(const std::vector<std::string>& lines);

// " (Reference is 00012)"
std::string referenceSuffix(int parent);
// Where posting and the normal reader find the bases: ".\MSGS\MBA" is base A.
inline constexpr const char* postingBasesPrefix = ".\\MSGS";
// ".\MSGS\MBA\MSG00012": where posting and the normal reader find message 12 of base A.
std::string messageFilePath(int base, int number);
// The same file under a configured prefix, as threads and moves reach it: prefix + "\MBA\MSG00012".
std::string messagePathUnder(const std::string& prefix, int base, int number);
// The directory of base k under a prefix: prefix + "\MBA".
std::string messageBaseDirectory(const std::string& prefix, int base);
// The number a file name in a base directory stands for ("MSG00012" is 12, whatever its case); 0 for
// a name that is no message file's, or whose number is outside 1 to 32767.
int messageNumberOfName(std::string_view name);

}  // namespace orva
