#pragma once
// Where a stored text that cannot be read is kept, so that the save which
// replaces it cannot destroy it: under key + "_Unreadable", or, when an earlier
// copy holds that key, key + "_Unreadable2", "_Unreadable3", and so on. Every
// copy stands until someone repairs it by hand. A text that one of the copies
// already holds is not copied again, so a text met at every start is kept once.

#include <functional>
#include <string>
#include <string_view>

namespace framework {

// The text store the copies go to.
struct UnreadableTextStore {
    std::function<bool(const std::string&)> hasKey;
    std::function<std::string(const std::string&)> getString;
    std::function<void(const std::string&, std::string_view)> setString;
};

// Keeps the text under a side key of `key` and returns that side key.
std::string KeepUnreadableText(const UnreadableTextStore& store, std::string_view key, std::string_view text);

// The same in the platform preferences store (in memory; it reaches the disk
// with the next flush).
std::string KeepUnreadableText(std::string_view key, std::string_view text);

// How many stored texts this run of the engine has found unreadable: every call
// of KeepUnreadableText counts, whether it copied the text or found it kept
// already. 0 in a new engine. A start that counts any has put defaults in place
// of what it could not read, and must not offer them as the player's state.
int UnreadableTextsThisRun();

// A stored record is never written as `{}` or `null`, so such a text is a
// damaged one (read as-is it would quietly start a fresh state); white space
// around or inside is ignored.
bool IsEmptyRecordText(std::string_view text);

} // namespace framework
