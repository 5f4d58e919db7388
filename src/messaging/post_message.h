#pragma once
#include <string>

namespace orva {
struct Board;

// How a posting dialogue ended. abort is the caller's "Abort" at the confirmation, which also ends an
// all-bases scan; notStored covers every other way of giving up.
enum class PostEnd { stored, notStored, abort };

// A new message in the current base: addressee, subject "Commentary" offered, date, confirmation,
// then the editor. The caller's post limit is the gate's business, not this one's.
PostEnd postMessage(Board& b);
// A public reply to the message the reader shows (b.read): its subject offered, its number as the
// reference, its file as the parent.
PostEnd postReply(Board& b, const std::string& addressee);

// What a saved post changes for the call: postsLeft down by one and, unless postsLeft then equals
// postLimit mod 3, the download ratio doubled.
void countSavedPost(Board& b);

}  // namespace orva
