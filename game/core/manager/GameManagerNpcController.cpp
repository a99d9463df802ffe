/*
 * Keeps one trader's refresh date and blueprint id in memory and in PrefsStore, while the shop
 * text is read and written straight through. Init loads the pair, GetTraderState turns the date's
 * age into a state, and SetTrader restarts the date with a new blueprint. PickTraderBlueprint
 * chooses an id and hands it to SetTrader, so the date restarts there too.
 */
#include "game/core/manager/GameManagerNpcController.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/runtime/Random.h"

namespace game {

GameManagerNpcController::GameManagerNpcController(GameManager* manager, framework::EventManager* bus,
                                                   std::function<std::int32_t()> now)
    : SaveSection(manager, bus), now_(std::move(now)) {}

std::int32_t GameManagerNpcController::Now() const {
    return now_ ? now_() : GameManagerTimeController::CurrentDateSeconds();
}

void GameManagerNpcController::Init() {
    // 64-bit so that a saturated "now" cannot wrap a day back.
    const std::int64_t dayAgo = static_cast<std::int64_t>(Now()) - kDaySeconds;
    // Clamped because the default must fit 32 bits. It is not written to the store; in the second
    // it is made the age is exactly 86400, giving state 0, and one second later 1.
    traderDate_ = PrefsStore::GetInt(kTraderDateKey, static_cast<std::int32_t>(std::max<std::int64_t>(dayAgo, INT32_MIN)));
    traderBlueprintId_ = PrefsStore::GetInt(kTraderBlueprintKey, 0);
}

std::int32_t GameManagerNpcController::GetTraderState(const std::string& traderName) {
    if (traderName != kTraderName) return 0;
    const std::int32_t now = Now();
    // Widened before subtracting, as a date far below zero would overflow a 32-bit difference.
    std::int64_t since = static_cast<std::int64_t>(now) - traderDate_;
    if (since < 0) {
        traderDate_ = now;
        since = 0;
        if (now_ || GameManagerTimeController::HasTrustedTime()) PrefsStore::SetInt(kTraderDateKey, traderDate_);
    }
    // Ages of 86401, 43199 and 43201 give 1, 2 and -1.
    if (since > kDaySeconds) return 1;
    if (since < kHalfDaySeconds) return 2;
    if (since > kHalfDaySeconds && since < kDaySeconds) return -1;
    return 0;
}

void GameManagerNpcController::SetTrader(const std::string& name, std::int32_t blueprintId) {
    if (name != kTraderName) return;
    traderDate_ = Now();
    traderBlueprintId_ = blueprintId;
    // An injected clock counts as a reading. The blueprint id is stored either way.
    if (now_ || GameManagerTimeController::HasTrustedTime()) PrefsStore::SetInt(kTraderDateKey, traderDate_);
    PrefsStore::SetInt(kTraderBlueprintKey, traderBlueprintId_);
}

void GameManagerNpcController::PickTraderBlueprint(const std::string& name,
                                                   const std::vector<std::int32_t>& traderBlueprints) {
    // For another name SetTrader changes nothing, so the 0 takes effect only for an empty list.
    if (name != kTraderName || traderBlueprints.empty()) {
        SetTrader(name, 0);
        return;
    }
    // Range must exclude its upper bound, the list's size, for the index to stay valid.
    const int index = platform::Random::Range(0, static_cast<int>(traderBlueprints.size()));
    SetTrader(name, traderBlueprints[static_cast<std::size_t>(index)]);
}

std::string GameManagerNpcController::ScavengerShop() const { return PrefsStore::GetString(kScavengerShopKey, ""); }
void GameManagerNpcController::SetScavengerShop(const std::string& value) {
    PrefsStore::SetString(kScavengerShopKey, value);
}

} // namespace game
