/*
 * Drops recent repeats, then writes a line at once or, while holding, queues it for the
 * destructor.
 */
#include "platform/linux/error_log.h"

#include "platform/linux/write_all.h"

namespace orva {

namespace {
constexpr std::size_t heldMost = 100;
}  // namespace

ErrorLog::~ErrorLog() {
  std::string text;
  for (const std::string& line : held_) text += line;
  if (!text.empty()) writeAll(fd_, text);
}

void ErrorLog::write(std::string_view line) {
  const Time now = std::chrono::steady_clock::now();
  // A repeat left out does not renew its time, so a line said every second still appears once per
  // quiet_.
  std::erase_if(lastSaid_, [&](const auto& said) { return now - said.second >= quiet_; });
  if (lastSaid_.contains(line)) return;
  lastSaid_.emplace(line, now);
  std::string text = "orvanet: ";
  text += line;
  text += '\n';
  if (!holding_) {
    writeAll(fd_, text);
    return;
  }
  held_.push_back(std::move(text));
  if (held_.size() > heldMost) held_.pop_front();
}

}  // namespace orva
