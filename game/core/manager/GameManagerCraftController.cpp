/*
 * Loads the blueprint lists from PrefsStore as text and writes a list back whole as soon as it
 * changes, so memory and store agree without a save point. Init has to run before the queries,
 * because they answer from the loaded sets and not from the store. The badge count is the
 * exception: it is kept in the store alone and read from there each time. The counting methods
 * combine the current catalog, the level from the experience controller and the paid entries.
 * Finding a blueprint raises the badge count, then tells the crafting window and the bus.
 */
#include "game/core/manager/GameManagerCraftController.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "framework/events/EventManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/ProgressEvents.h"
#include "game/core/manager/ProgressViews.h"
#include "game/core/manager/ILearnableBlueprint.h"
#include "game/core/manager/ILearnableBlueprintList.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// Keeps empty pieces: "a;;b" gives three parts, and an empty text gives one empty part, not none,
// so callers have to guard against that.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Never throws: text that does not start with a number, or a number too large for 32 bits, leaves
// 0, and anything after the digits is ignored, so "12x" reads as 12.
std::int32_t ParseInt(std::string_view text) {
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

template <class Range, class Format>
std::string Join(const Range& range, Format format) {
    std::string text;
    for (const auto& item : range) {
        // The separator goes in front of each item after the first, so 3 and 7 become "3;7" with
        // nothing trailing that Split would turn into an extra entry.
        if (!text.empty()) text += ';';
        text += format(item);
    }
    return text;
}

// The stored list under key, or empty when it holds more entries than there
// could be blueprints: such a text (an edited or damaged save) would take
// memory by the hundred megabytes, so it is kept aside, logged and removed.
std::string StoredList(const char* key) {
    std::string text = PrefsStore::GetString(key);
    // Entries are separators plus one, so 9999 semicolons are the most that pass. Counting them
    // first avoids building the pieces of an oversized text.
    const auto entries = static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1;
    if (entries <= GameManagerCraftController::kMaxListEntries) return text;
    // The copy is made before the key is deleted; the other way round, a failure in between would
    // lose the list.
    const std::string side = PrefsStore::KeepUnreadable(key, text);
    PrefsStore::DeleteKey(key);
    platform::Log::Error("[GameManagerCraftController] The list under " + std::string(key) + " holds " +
                         std::to_string(entries) + " entries, more than the " +
                         std::to_string(GameManagerCraftController::kMaxListEntries) +
                         " it can have; it is kept under " + side + " and starts empty");
    return {};
}

} // namespace

// The checked and found lists are split only when not empty, since the single empty part would
// otherwise become a blueprint with no name or the id 0.
void GameManagerCraftController::Init() {
    const std::string checked = StoredList(kCheckedKey);
    if (!checked.empty())
        for (const std::string& name : Split(checked, ';')) checked_.insert(name);
    for (const std::string& entry : Split(StoredList(kPointsKey), ';')) {
        const auto pieces = Split(entry, '=');
        // "12=30" becomes the entry "12" with 30 points. A part without "=" or without an id is
        // dropped, which also covers an empty list, and of two entries with one id the first
        // stays.
        if (pieces.size() >= 2 && !pieces[0].empty()) learned_.emplace(pieces[0], ParseInt(pieces[1]));
    }
    const std::string found = StoredList(kFoundKey);
    if (!found.empty())
        for (const std::string& id : Split(found, ';')) found_.push_back(ParseInt(id));
    selected_ = PrefsStore::GetInt(kSelectedKey, -1);
}

void GameManagerCraftController::SetSelectedBlueprintId(std::int32_t id) {
    if (id == selected_) return;
    selected_ = id;
    PrefsStore::SetInt(kSelectedKey, id);
}

std::int32_t GameManagerCraftController::PlayerLevel() const { return experience_ ? experience_->Level() : 1; }

bool GameManagerCraftController::IsCheckedOrLocked(const ILearnableBlueprint& blueprint) const {
    return checked_.count(blueprint.GetName()) != 0 || PlayerLevel() < blueprint.AccessLevel();
}

// Records the name only once the level is reached. The result is also true for a blueprint still
// locked by level, so it does not tell whether this call recorded anything.
bool GameManagerCraftController::TryLearn(const ILearnableBlueprint& blueprint) {
    const std::string name = blueprint.GetName();
    if (checked_.count(name) == 0 && PlayerLevel() >= blueprint.AccessLevel()) {
        checked_.insert(name);
        PrefsStore::SetString(kCheckedKey, Join(checked_, [](const std::string& entry) { return entry; }));
    }
    return IsCheckedOrLocked(blueprint);
}

// A blueprint without a research price counts as unlocked here whatever the player's level;
// callers that care about the level check it separately. The overload taking an id looks in the
// found list instead.
bool GameManagerCraftController::IsUnlocked(const ILearnableBlueprint& blueprint) const {
    return blueprint.AccessPoints() == 0 || HasEntry(blueprint.LearnedId());
}

bool GameManagerCraftController::IsFound(std::int32_t id) const {
    return std::find(found_.begin(), found_.end(), id) != found_.end();
}

// The presence of an entry is what unlocks, not the number of points in it. A duplicate id throws
// before anything is stored or raised, so the earlier entry stays as it was.
void GameManagerCraftController::AddBlueprintPoints(std::int32_t id, std::int32_t points) {
    if (!learned_.emplace(std::to_string(id), points).second)
        throw platform::ArgumentError("Blueprint " + std::to_string(id) + " already has research points");
    StorePoints();
    OnBlueprintChanged();
}

void GameManagerCraftController::ClearBlueprintPoints() {
    learned_.clear();
    StorePoints();
    OnBlueprintChanged();
}

// The map sorts its ids as text, so 9 and 10 are written with 10 first; loading does not depend on
// the order.
void GameManagerCraftController::StorePoints() {
    PrefsStore::SetString(kPointsKey, Join(learned_, [](const auto& entry) {
                              return entry.first + "=" + std::to_string(entry.second);
                          }));
}

void GameManagerCraftController::AddFound(std::int32_t id) {
    // A repeated find ends here, so one blueprint raises the badge count only once.
    if (IsFound(id)) return;
    SetNewBlueprintsAvailable(NewBlueprintsAvailable() + 1);
    found_.push_back(id);
    PrefsStore::SetString(kFoundKey, Join(found_, [](std::int32_t found) { return std::to_string(found); }));
    if (ILearnableBlueprintList::Current())
        if (auto* window = CraftingWindowRefresh::Current()) window->MarkForRefresh();
    PublishCraftBadge();
}

// Counts priced blueprints whose access level equals the player's level exactly: at level 5, an
// unpaid one of level 4 is left out.
std::int32_t GameManagerCraftController::CountBlueprintsOpeningAtLevel() const {
    const ILearnableBlueprintList* catalog = ILearnableBlueprintList::Current();
    if (!catalog) return 0;
    const std::int32_t level = PlayerLevel();
    std::int32_t count = 0;
    for (const LearnableBlueprint& b : catalog->LearnableBlueprints())
        if (b.AccessLevel == level && b.AccessPoints > 0 && !HasEntry(b.BlueprintId)) ++count;
    return count;
}

// Unlike the count for the badge, this takes in levels already passed, but only blueprints crafted
// on the player.
std::int32_t GameManagerCraftController::CountUnlearnedBlueprints() const {
    const ILearnableBlueprintList* catalog = ILearnableBlueprintList::Current();
    if (!catalog) return 0;
    const std::int32_t level = PlayerLevel();
    std::int32_t count = 0;
    for (const LearnableBlueprint& b : catalog->LearnableBlueprints())
        if (b.CraftedOnPlayer && level >= b.AccessLevel && b.AccessPoints > 0 && !HasEntry(b.BlueprintId)) ++count;
    return count;
}

// The level is the index itself: with {0, 3, 5}, level 2 gives 5, while level 3 and negative
// levels give 0.
std::int32_t GameManagerCraftController::PointsForLevel(std::int32_t level) const {
    if (level < 0 || level >= static_cast<std::int32_t>(PointsPerLevel.size())) return 0;
    return PointsPerLevel[static_cast<std::size_t>(level)];
}

// The experience must already report the new level when this runs, because the count is taken at
// the current one.
void GameManagerCraftController::AddBlueprintsOpeningAtLevel() {
    SetNewBlueprintsAvailable(NewBlueprintsAvailable() + CountBlueprintsOpeningAtLevel());
}

// A const read that may write: a missing key is filled with the current count. A stored 0 is a
// real value and is not recomputed, so the catalog and level should be ready at the first read.
std::int32_t GameManagerCraftController::NewBlueprintsAvailable() const {
    if (!PrefsStore::HasKey(kNewCountKey)) PrefsStore::SetInt(kNewCountKey, CountBlueprintsOpeningAtLevel());
    return PrefsStore::GetInt(kNewCountKey);
}

// Only stores the number; the badge on screen learns of it through PublishCraftBadge.
void GameManagerCraftController::SetNewBlueprintsAvailable(std::int32_t value) {
    PrefsStore::SetInt(kNewCountKey, value);
}

void GameManagerCraftController::PublishCraftBadge() {
    if (Bus()) Bus()->Publish(NotificationSetEvent(NotificationType::CraftHud, NewBlueprintsAvailable()));
}

} // namespace game
