/*
 * Holds the raiders' loot in memory with a text copy in PrefsStore; the other raider values live
 * only in the store. Init parses the text into records, StoreStolenItems fills both copies, and
 * ResetRaiders empties both. Init has to run before StoreStolenItems, or loot saved in an earlier
 * run would not count as held and would be overwritten.
 */
#include "game/core/manager/GameManagerRaiderController.h"

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"

namespace game {

void GameManagerRaiderController::Init() { stolen_ = RaiderItemsText::Parse(RaiderItems()); }

std::string GameManagerRaiderController::RaiderItems() const { return PrefsStore::GetString(kItemsKey); }
std::int32_t GameManagerRaiderController::RaiderStatus() const { return PrefsStore::GetInt(kStatusKey, 0); }

void GameManagerRaiderController::SetRaiderStatus(std::int32_t value) {
    PrefsStore::SetInt(kStatusKey, value);
    // Handlers get the value read back from the store, and they are called even when it did not
    // change.
    OnRaiderStatusChanged(RaiderStatus());
}

std::int32_t GameManagerRaiderController::RaiderLocationClose() const {
    return PrefsStore::GetInt(kLocationCloseKey, 0);
}
void GameManagerRaiderController::SetRaiderLocationClose(std::int32_t value) {
    PrefsStore::SetInt(kLocationCloseKey, value);
}
std::string GameManagerRaiderController::RaideriesIsComming() const { return PrefsStore::GetString(kComingKey); }
void GameManagerRaiderController::SetRaidersComing(const std::string& value) {
    PrefsStore::SetString(kComingKey, value);
}
float GameManagerRaiderController::SecondsTimerRaider() const { return PrefsStore::GetFloat(kTimerKey, 0.0f); }
void GameManagerRaiderController::SetRaiderTimerSeconds(float value) { PrefsStore::SetFloat(kTimerKey, value); }

bool GameManagerRaiderController::MarkRaiderAttackPassed() {
    PrefsX::SetBool(kAttackPassedKey, true);
    return true;
}

bool GameManagerRaiderController::StoreStolenItems(const std::vector<RaiderItemRecord>& items) {
    // Held loot is never replaced here; ResetRaiders has to clear it first.
    if (!GameManager::Instance() || !stolen_.empty()) return false;
    stolen_ = items;
    PrefsStore::SetString(kItemsKey, RaiderItemsText::Write(stolen_));
    // An empty list is still written, but the result is false.
    return !stolen_.empty();
}

void GameManagerRaiderController::ResetRaiders() {
    // Published while the items are still held, so a handler run inside Publish can read them.
    // Without a bus the items are cleared all the same.
    if (Bus()) Bus()->Publish(HasBeenRaidedCondition(true));
    stolen_.clear();
    // The stored text must go too, or the next Init would bring the loot back.
    PrefsStore::SetString(kItemsKey, "");
}

} // namespace game
