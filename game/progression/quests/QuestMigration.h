#pragma once
// Carries older quest progress into the quest state. Two sources:
// - the older quest chain's progress, XML text under "MiaQuests" in the
//   preferences store (read once, when no quest state is saved yet);
// - the replacement rules of the quest-migration table, applied step by step
//   as the saved state's version rises.
//
// The older text is untrusted input of a known small form: it is read only up
// to kMaxOldProgressBytes, and the XML reader neither loads a DTD nor expands
// entities other than the five predefined ones and character references.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

class QuestMigration {
public:
    static constexpr const char* kMiaQuestsKey = "MiaQuests";
    // The version of a fresh quest state.
    static constexpr std::int32_t kLastVersion = 3;
    // Players whose first launch was this build never get the version steps.
    static constexpr std::string_view kFirstLaunchVersion = "0.1.421";
    static constexpr std::size_t kMaxOldProgressBytes = 1u << 20;

    // The older progress: index -> done, and why the reading stopped early
    // (empty when it read the whole text).
    struct OldProgress {
        std::map<std::int32_t, bool> done;
        std::string error;
    };
    // Reads the older document: <Any><Quests><Q index="3"><status>Success</status></Q>...</Quests></Any>.
    // The status is a name or its number; Success, CompletedBefore and Completed
    // are done. An element without an index takes the one before (-1 for the
    // first), one without a status the done flag before (false for the first).
    // Text that is not XML, a bad index or status, or an index met twice ends
    // the reading; what was read until then is kept.
    static OldProgress ReadOldProgress(std::string_view text);

    // The early quests every migrated player has done: 1 to 9 and 12 to 16.
    static bool IsAlwaysDoneEarlyQuest(std::int64_t id) { return id <= 9 || (id >= 12 && id <= 16); }
};

} // namespace game
