/*
 * Walks the stored reply numbers of the message on screen, asking between files whether to go on,
 * and reaches the offer to post a reply only when the walk runs to its end.
 */
#include "messaging/read_thread.h"

#include <string>

#include "board/board.h"
#include "messaging/message_file.h"
#include "messaging/post_message.h"
#include "terminal/input.h"
#include "terminal/output.h"
#include "terminal/text_display.h"

namespace orva {

void readThread(Board& b) {
  const ReadState& r = b.read;
  const std::string& yellow = colour(b, Colour::brightYellow);
  for (std::size_t i = 0; i < r.replies.size(); ++i) {
    const int reply = r.replies[i];
    printText(b, std::string(lineEnd) + "Read thread - Message # " + std::to_string(reply));
    showTextFile(b, messagePathUnder(b.config.messageDirPrefix(), r.currentBase, reply));
    // The last reply skips the question: two replies ask once, after the first, and an empty list
    // goes straight to the closing offer.
    if (i + 1 == r.replies.size()) break;
    printText(b, std::string(lineEnd) + yellow + "Read next message in thread" + b.out.yesDefaultTail);
    if (askYesNo(b, Answer::yes) != Answer::yes) return;
  }
  printText(b, std::string(lineEnd) + yellow + "End of thread. Add a reply" + b.out.noDefaultTail);
  // The offer does not count against the post limit.
  if (askYesNo(b, Answer::no) == Answer::yes) postReply(b, r.sender);
}

}  // namespace orva
