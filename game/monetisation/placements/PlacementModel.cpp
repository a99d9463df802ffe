/*
 * Turns the injected tables and the saved record into placements, conditions and buttons, then
 * answers cooldown queries on them. Initialize works on whatever rows and data were injected
 * before it, and builds placements ahead of buttons because each button points into the placement
 * list. A reward time lives both in the saved record and in the entity; SetLastTime changes the
 * two together and then saves.
 */
#include "game/monetisation/placements/PlacementModel.h"

#include <charconv>
#include <set>

#include "platform/runtime/Log.h"

namespace game {
namespace {

// An empty comparer is a valid "no check", while unknown text gives no value at all, which makes
// Initialize refuse the whole row.
std::optional<PlacementComparer> ComparerOf(const std::string& text) {
    if (text.empty() || text == "None") return PlacementComparer::None;
    if (text == "==") return PlacementComparer::Equal;
    if (text == "!=") return PlacementComparer::NotEqual;
    if (text == ">") return PlacementComparer::Greater;
    if (text == "<") return PlacementComparer::Less;
    if (text == ">=") return PlacementComparer::GreaterOrEqual;
    if (text == "<=") return PlacementComparer::LessOrEqual;
    return std::nullopt;
}

// Strips spaces and tabs only, and returns a copy, so the result does not depend on the lifetime
// of the viewed text.
std::string Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

std::string TypeName(PlacementType type) { return std::string(PlacementTypeName(type)); }

} // namespace

// The parameters are alternatives and the first match decides: with "==" and 1;3 the value 3 holds
// and 2 does not. Demanding two things at once takes both checks of a condition.
bool PlacementCheck::Holds(float value) const {
    // Tested ahead of the empty-list rule, so an Invalid comparer fails even without parameters.
    if (Comparer == PlacementComparer::Invalid) return false;
    if (Comparer == PlacementComparer::None || Parameters.empty()) return true;
    for (const float parameter : Parameters) {
        bool met = false;
        switch (Comparer) {
        case PlacementComparer::Equal: met = value == parameter; break;
        case PlacementComparer::NotEqual: met = value != parameter; break;
        case PlacementComparer::Greater: met = value > parameter; break;
        case PlacementComparer::Less: met = value < parameter; break;
        case PlacementComparer::GreaterOrEqual: met = value >= parameter; break;
        case PlacementComparer::LessOrEqual: met = value <= parameter; break;
        default: break;
        }
        if (met) return true;
    }
    return false;
}

std::optional<PlacementCheck> PlacementModel::ParseCheck(const std::string& parameters, const std::string& comparer) {
    const std::optional<PlacementComparer> kind = ComparerOf(Trim(comparer));
    if (!kind) return std::nullopt;
    PlacementCheck check;
    check.Comparer = *kind;
    const std::string text = Trim(parameters);
    // No parameters is accepted with any known comparer, and Holds then lets every value through.
    if (text.empty()) return check;
    std::size_t start = 0;
    // The bound includes text.size() so that an empty last piece is still seen. For "1;" the
    // second pass starts at 2, equal to the size, finds an empty piece and refuses the list; for
    // "1;2" start goes 0, 2, 4 and the loop ends with two numbers.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string piece = Trim(std::string_view(text).substr(start, end - start));
        float number = 0.0f;
        const auto [ptr, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // The number must use up the whole piece: "5x" parses as 5 but stops before the x, so it
        // is refused. One bad piece rejects the entire list.
        if (piece.empty() || error != std::errc() || ptr != piece.data() + piece.size()) return std::nullopt;
        check.Parameters.push_back(number);
        start = end + 1;
    }
    return check;
}

// The built lists are cleared first, so a second call rebuilds them instead of appending; any
// entity pointer taken before that call is then invalid.
void PlacementModel::Initialize() {
    framework::SceneModel::Initialize();
    placements_.clear();
    buttons_.clear();
    conditions_.clear();

    std::set<PlacementType> seen;
    // This pass only reports. Duplicates remain in the saved list, and the first one counts
    // because Entry returns the first match.
    for (const AdsPlacementSaveData& entry : data_.ListPlacement)
        if (!seen.insert(entry.TypePlacement).second)
            platform::Log::Error(std::string(kTag) + " PlacementModelData: a second entry of " +
                                 TypeName(entry.TypePlacement) + " is ignored");
    // The same set now tracks table rows, so the types found in the save must not linger in it, or
    // their rows would be taken for duplicates.
    seen.clear();
    bool added = false;
    for (std::size_t i = 0; i < placementRows_.size(); ++i) {
        const AdsPlacementConfig& row = placementRows_[i];
        if (!seen.insert(row.TypePlacement).second) {
            platform::Log::Error(std::string(kTag) + " AdsPlacementConfig row " + std::to_string(i) +
                                 ": a second row of " + TypeName(row.TypePlacement) + " is ignored");
            continue;
        }
        // Guarantees a saved entry for the type, which the LastTime lookup below dereferences
        // without a check. A new entry starts at 0, meaning never rewarded.
        if (!Entry(row.TypePlacement)) {
            data_.ListPlacement.push_back({row.TypePlacement, 0});
            added = true;
        }
        AdsPlacementEntity entity;
        entity.TypePlacement = row.TypePlacement;
        entity.AdsId = row.AdsId;
        entity.Cooldown = row.Cooldown;
        entity.PlacementReward = row.PlacementReward;
        entity.Value = row.Value;
        entity.TimeTillSkip = row.TimeTillSkip;
        entity.TimeTellActive = row.TimeTellActive;
        entity.IsDisabled = row.IsDisabled;
        entity.LastTime = Entry(row.TypePlacement)->LastTime;
        placements_.push_back(std::move(entity));
    }
    // Only new entries are written: rewriting an unchanged record would count as a change of the player's state.
    if (added) Save();

    for (std::size_t i = 0; i < conditionRows_.size(); ++i) {
        const PlacementConditionConfig& row = conditionRows_[i];
        PlacementConditionEntity condition;
        condition.TypePlacement = row.TypePlacement;
        condition.TypeEvent = row.TypeEvent;
        const std::optional<PlacementCheck> first = ParseCheck(row.Parameter1, row.Comparer1);
        const std::optional<PlacementCheck> second = ParseCheck(row.Parameter2, row.Comparer2);
        // Both checks must parse. The message quotes the first one that failed, so a row with two
        // bad checks shows only its first.
        if (!first || !second) {
            platform::Log::Error(std::string(kTag) + " PlacementConditionConfig row " + std::to_string(i) + " (" +
                                 TypeName(row.TypePlacement) + "): comparer '" +
                                 (first ? row.Comparer2 : row.Comparer1) + "' or parameters '" +
                                 (first ? row.Parameter2 : row.Parameter1) +
                                 "' cannot be read; the row is refused");
            continue;
        }
        condition.First = *first;
        condition.Second = *second;
        conditions_.push_back(std::move(condition));
    }

    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < buttonRows_.size(); ++i) {
        const PlacementButtonConfig& row = buttonRows_[i];
        if (!ids.insert(row.IdPlacementButton).second) {
            platform::Log::Error(std::string(kTag) + " PlacementButtonConfig row " + std::to_string(i) +
                                 ": a second button " + std::to_string(row.IdPlacementButton) + " is ignored");
            continue;
        }
        PlacementButtonEntity button;
        button.Config = row;
        // Points into placements_, which must not grow after this: a reallocation would leave the
        // buttons with dangling pointers. Null when the type has no placement row.
        button.Placement = FindPlacement(row.TypePlacement);
        button.KeyToLocalize = row.KeyToLocalize;
        buttons_.push_back(std::move(button));
    }
    initialized_ = true;
}

// The pointer is good only until ListPlacement grows, so look the entry up again after adding one.
AdsPlacementSaveData* PlacementModel::Entry(PlacementType type) {
    for (AdsPlacementSaveData& entry : data_.ListPlacement)
        if (entry.TypePlacement == type) return &entry;
    return nullptr;
}

AdsPlacementEntity* PlacementModel::FindPlacement(PlacementType type) {
    for (AdsPlacementEntity& entity : placements_)
        if (entity.TypePlacement == type) return &entity;
    return nullptr;
}

PlacementButtonEntity* PlacementModel::FindButton(std::int32_t id) {
    for (PlacementButtonEntity& button : buttons_)
        if (button.Id() == id) return &button;
    return nullptr;
}

// With LastTime 1000000 and Cooldown 60, nowMs 1030000 gives 30000 left and 1070000 gives -10000.
// The cast comes before the multiplication because a 32-bit product would overflow for cooldowns
// above about 2.1 million seconds.
std::optional<std::int64_t> PlacementModel::GetCooldownRemainingMs(PlacementType type, std::int64_t nowMs) const {
    for (const AdsPlacementEntity& entity : placements_)
        if (entity.TypePlacement == type)
            return entity.LastTime + static_cast<std::int64_t>(entity.Cooldown) * 1000 - nowMs;
    return std::nullopt;
}

void PlacementModel::SetLastTime(PlacementType type, std::int64_t timeMs) {
    // 0 means "never rewarded"; a time at or before it can only come from a clock not yet read.
    if (timeMs <= 0) {
        platform::Log::Error(std::string(kTag) + " " + TypeName(type) + ": a reward time of " +
                             std::to_string(timeMs) + " is not recorded");
        return;
    }
    // A type without a table row still gets its time saved; it just has no entity to update.
    AdsPlacementSaveData* entry = Entry(type);
    if (!entry) {
        data_.ListPlacement.push_back({type, timeMs});
    } else {
        entry->LastTime = timeMs;
    }
    if (AdsPlacementEntity* entity = FindPlacement(type)) entity->LastTime = timeMs;
    Save();
}

// The result tells whether the button exists, not whether its flag changed.
bool PlacementModel::SetButtonSkipped(std::int32_t id, bool skipped) {
    PlacementButtonEntity* button = FindButton(id);
    if (!button) return false;
    button->IsSkipped = skipped;
    return true;
}

// Listeners of OnSerialize are called only after Serialize has returned.
void PlacementModel::Save() {
    Serialize();
    OnSerialize.Invoke();
}

} // namespace game
