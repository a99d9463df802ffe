/*
 * Decides whether a home gets its start items, places them through IHomeBase and drops surplus
 * copies of certain blueprints. Injection fills state_ from the stored record, from an older
 * layout or afresh; ApplyHomeLocation later acts on that state and stores the result. The
 * duplicate rule works on blueprint ids alone and yields list positions, which the base then
 * removes.
 */
#include "game/core/state/HomeLocationManager.h"

#include <algorithm>
#include <set>
#include <string>

#include "game/core/state/StateManagersRegistry.h"
#include "game/core/state/TutorialManager.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(game::HomeLocationState);

namespace game {
namespace {

// Positions of every item of `id`, in list order.
std::vector<std::size_t> PositionsOf(const std::vector<std::int32_t>& ids, std::int32_t id) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) out.push_back(i);
    return out;
}

// Removes every item of `all` and every item of `keepFirst` but its first.
void Collect(const std::vector<std::int32_t>& ids, std::initializer_list<std::int32_t> all, std::int32_t keepFirst,
             std::set<std::size_t>& doomed) {
    for (std::int32_t id : all)
        for (std::size_t position : PositionsOf(ids, id)) doomed.insert(position);
    const std::vector<std::size_t> kept = PositionsOf(ids, keepFirst);
    for (std::size_t i = 1; i < kept.size(); ++i) doomed.insert(kept[i]);
}

std::size_t CountOf(const std::vector<std::int32_t>& ids, std::initializer_list<std::int32_t> family) {
    // Counts items, not distinct ids: two items of 19 count as 2.
    return static_cast<std::size_t>(std::count_if(ids.begin(), ids.end(), [&](std::int32_t id) {
        return std::find(family.begin(), family.end(), id) != family.end();
    }));
}

bool Has(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

std::vector<std::size_t> HomeLocationManager::FindDuplicates(const std::vector<std::int32_t>& ids) {
    // A set holds each position once and in ascending order, which is the order RemoveItemsAt
    // expects.
    std::set<std::size_t> doomed;
    // 146 wins over 19. For ids 19, 146, 146 the doomed positions are 0 and 2, so the first 146
    // stays; for 19, 19 only position 1 goes.
    if (CountOf(ids, {19, 146}) >= 2) {
        if (Has(ids, 146))
            Collect(ids, {19}, 146, doomed);
        else
            Collect(ids, {}, 19, doomed);
    }
    // 281 wins over 169, and 169 over 29. For ids 29, 169, 29 there is no 281, so positions 0 and
    // 2 go and the 169 stays.
    if (CountOf(ids, {29, 169, 281}) >= 2) {
        if (Has(ids, 281))
            Collect(ids, {169, 29}, 281, doomed);
        else if (Has(ids, 169))
            Collect(ids, {29}, 169, doomed);
        else
            Collect(ids, {}, 29, doomed);
    }
    return {doomed.begin(), doomed.end()};
}

void HomeLocationManager::LoadData() { settingsLoader_ = &GetLoader<IBasicLocationSettingsLoader>(); }

void HomeLocationManager::CreateNewState() {
    state_ = HomeLocationState{};
    const bool completed = CoreManager()->GetManager<TutorialManager>().IsHomeTutorialCompleted();
    state_.HomeLocationVersion = completed ? HomeLocationVersion::Version1 : HomeLocationVersion::Version2;
}

void HomeLocationManager::MigrateOldSystemState(bool& succeed) {
    // A home laid out before this record existed already has its start items
    // (or the player's own base): nothing is placed on it again.
    succeed = HomeLayoutWasStored();
    // With succeed left false, Inject calls CreateNewState itself.
    if (!succeed) return;
    CreateNewState();
    // CreateNewState picks the version by the tutorial; with either version this flag makes
    // CanSetBasicHomeLocation false.
    state_.IsHomeLocationSetup = true;
    Log(std::string(kTag) + "A stored home layout without a home-location record: the home counts as set up");
}

int HomeLocationManager::ApplyHomeLocation(IHomeBase& base) {
    if (state_.CheckHomeLocationForDuplicates) {
        const std::vector<std::size_t> duplicates = FindDuplicates(base.BlueprintIds());
        if (!duplicates.empty()) base.RemoveItemsAt(duplicates);
        // Cleared even when nothing was found, so one request leads to one check. The check comes
        // before the version test and therefore runs for both home versions.
        state_.CheckHomeLocationForDuplicates = false;
    }
    if (!state_.CanSetBasicHomeLocation()) return 0;
    const BasicLocationSettings* settings = settingsLoader_ ? settingsLoader_->GetData() : nullptr;
    // IsHomeLocationSetup stays false here, so a later call tries the placing again.
    if (!settings) {
        LogError(std::string(kTag) + "No BasicLocationSettings: the start items are not placed");
        return 0;
    }
    int added = 0;
    const std::size_t count = base.StartItemCount(*settings);
    for (std::size_t index = 0; index < count; ++index) {
        switch (base.PlaceStartItem(*settings, index)) {
            case StartItemPlacement::Added: ++added; break;
            case StartItemPlacement::AlreadyPresent: break;
            case StartItemPlacement::NoBlueprint:
                // A skipped item does not hold up the setup: the flag is still set below, so it is
                // not tried again.
                LogError(std::string(kTag) + "Start item " + std::to_string(index) + " names no blueprint (" +
                         std::to_string(base.StartItemBlueprint(*settings, index)) + "): skipped");
                break;
        }
    }
    // The layout first: a flag stored without its items would lose them for good.
    base.SaveLayout();
    state_.IsHomeLocationSetup = true;
    // Until this write the stored record still says the home is not set up, and the next run would
    // go through the start items again.
    Serialize(false);
    return added;
}

} // namespace game
