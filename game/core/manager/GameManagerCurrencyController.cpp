/*
 * Changes the player's currencies through a few private steps that keep memory, store and
 * listeners in line. Public gold and reanimator operations check the amount, work out the new
 * balance and hand it to ChangeGold or ChangeReanimators, which announce and store it. Init has to
 * run first, since it fills the two cached balances those operations start from. Points and
 * reputation have no cached copy and are read from PrefsStore on each call, while provisions stay
 * in the data handler.
 */
#include "game/core/manager/GameManagerCurrencyController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/manager/ProgressViews.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// balance + value within [0, the largest 32-bit value]: a balance that would pass
// the maximum stops there, with a warning naming the currency.
std::int32_t SaturatedSum(std::int32_t balance, std::int32_t value, const char* currency) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // The sum is taken in 64 bits, so it cannot wrap before it is compared: 2147483640 + 10 is
    // seen as too large and stops at 2147483647.
    const std::int64_t sum = std::int64_t{balance} + value;
    if (sum > kMax) {
        platform::Log::Warning(std::string("[GameManagerCurrencyController] ") + currency + " reached its maximum of " +
                               std::to_string(kMax) + "; the rest of " + std::to_string(value) + " is dropped");
        return static_cast<std::int32_t>(kMax);
    }
    // The floor matters for negative amounts, which AddPoints lets through: 50 points and -80 give
    // 0.
    return static_cast<std::int32_t>(std::max<std::int64_t>(sum, 0));
}

std::int32_t NotNegative(std::int32_t stored, const char* key) {
    if (stored >= 0) return stored;
    platform::Log::Warning(std::string("[GameManagerCurrencyController] The stored ") + key + " " +
                           std::to_string(stored) + " is below 0; it reads as 0");
    return 0;
}

}  // namespace

GameManagerCurrencyController::GameManagerCurrencyController(GameManager* manager, framework::EventManager* bus,
                                                             const IBalanceConstants* constants, IGoldShop* shop)
    : SaveSection(manager, bus), constants_(constants), shop_(shop) {}

// A stored reanimator count wins over the start constant, which serves only a store without the
// key. Both balances are written back, so a corrected negative value or a first default is in the
// store afterwards.
void GameManagerCurrencyController::Init() {
    std::int32_t drones = 1;
    if (PrefsStore::HasKey(kReanimatorKey)) {
        drones = PrefsStore::GetInt(kReanimatorKey, 1);
    } else if (constants_) {
        drones = constants_->FindInt(kStartDronesConstant).value_or(1);
    }
    StoreReanimators(NotNegative(drones, kReanimatorKey));
    gold_ = NotNegative(PrefsStore::HasKey(kGoldKey) ? PrefsStore::GetInt(kGoldKey) : 0, kGoldKey);
    PrefsStore::SetInt(kGoldKey, gold_);
    // The count is already in place, so the event carries it with a change of 0.
    if (Bus()) Bus()->Publish(PlayerDronesEvent(reanimators_, 0, kStartupSource));
    // gold_ was set above, so the difference ChangeGold works out is 0; going through it still
    // updates the progress view and the gold listeners at startup.
    ChangeGold(gold_, kStartupSource, CurrencyChangeType::None);
}

void GameManagerCurrencyController::AddGold(std::int32_t value, const std::string& source) {
    if (value <= 0) return;
    ChangeGold(SaturatedSum(gold_, value, "gold"), source, CurrencyChangeType::Earned);
}

// Spending 0 passes the check and still announces a change of 0, whereas SpendReanimators ignores
// 0.
void GameManagerCurrencyController::SpendGold(std::int32_t value, const std::string& source) {
    if (value < 0 || gold_ < value) return;
    ChangeGold(gold_ - value, source, CurrencyChangeType::Spent);
}

void GameManagerCurrencyController::AddReanimators(std::int32_t value, const std::string& source) {
    if (value <= 0) return;
    ChangeReanimators(SaturatedSum(reanimators_, value, "reanimators"), source);
}

void GameManagerCurrencyController::SpendReanimators(std::int32_t value, const std::string& source) {
    if (value < 1 || reanimators_ < value) return;
    ChangeReanimators(reanimators_ - value, source);
}

std::int32_t GameManagerCurrencyController::Points() const { return PrefsStore::GetInt(kPointsKey, kDefaultPoints); }

// Takes negative amounts to subtract. No event is raised, so a display of the points has to read
// them again.
void GameManagerCurrencyController::AddPoints(std::int32_t pointsAddOrSub) {
    PrefsStore::SetInt(kPointsKey, SaturatedSum(Points(), pointsAddOrSub, "points"));
}

std::int32_t GameManagerCurrencyController::Reputation() const { return PrefsStore::GetInt(kReputationKey, 0); }

void GameManagerCurrencyController::SetReputation(std::int32_t value) {
    PrefsStore::SetInt(kReputationKey, std::max(0, value));
}

void GameManagerCurrencyController::SetProvisions(std::int32_t value) {
    data_.SetProvisions(value);
    OnProvisionsChange(value);
}

void GameManagerCurrencyController::OpenGoldShop() {
    if (shop_) shop_->OpenShop(kGoldShopOffer);
}

// The event must be built before gold_ is overwritten, as it takes the old balance and the
// difference from it: going from 100 to 70 reports 100 and -30. OnGoldUpdated comes last, so its
// handlers find the new balance in memory and in the store.
void GameManagerCurrencyController::ChangeGold(std::int32_t value, const std::string& source,
                                               CurrencyChangeType type) {
    if (Bus()) Bus()->Publish(CurrencyChangedEvent(kGoldName, gold_, std::int64_t{value} - gold_, source, type));
    gold_ = value;
    PrefsStore::SetInt(kGoldKey, value);
    if (auto* view = InventoryProgressView::Current()) view->SetGold(value);
    OnGoldUpdated(value);
}

// Both counts are at least 0 here, so their difference fits in 32 bits. As with gold, the event
// needs the old count and goes before the store.
void GameManagerCurrencyController::ChangeReanimators(std::int32_t value, const std::string& source) {
    if (Bus()) Bus()->Publish(PlayerDronesEvent(reanimators_, value - reanimators_, source));
    StoreReanimators(value);
}

// Kept apart from the bus event so that Init can set the count first and then announce it with its
// own source.
void GameManagerCurrencyController::StoreReanimators(std::int32_t value) {
    reanimators_ = value;
    PrefsStore::SetInt(kReanimatorKey, value);
    OnReanimatorsChanged(value);
}

} // namespace game
