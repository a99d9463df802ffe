/*
 * Counts a threat down on a label and lets the player buy it off with gold. Enabling restarts the
 * countdown and, when the time is known, writes two preference keys; each frame then lowers the
 * remaining time and refreshes the gold label. Pay removes the keys and deactivates the object.
 * The countdown is not restored from the keys.
 */
#include "screens/hud/home/AttackThreatTimer.h"

#include <cstdio>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Text.h"
#include "services/time/TimeService.h"

namespace game::hud {
namespace {
std::string TwoDigits(long value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}
}  // namespace

std::string AttackThreatTimer::Format(float seconds) {
    // Update keeps subtracting past the end, so a negative time shows as zero. Fractions are cut:
    // 3725.9 becomes 3725 and reads "01 : 02 : 05".
    const long t = seconds > 0 ? static_cast<long>(seconds) : 0;
    return TwoDigits(t / 3600) + " : " + TwoDigits(t % 3600 / 60) + " : " + TwoDigits(t % 60);
}

void AttackThreatTimer::OnEnable() {
    if (platform::Text* label = priceLabel.Get()) label->SetText(std::to_string(price));
    if (services::TimeService::HasTime()) {
        PrefsStore::SetString(kShownKey, std::to_string(services::TimeService::UtcNow().ToBinary()));
        PrefsStore::SetInt(kHourKey, platform::Random::Range(1, 25));
    } else {
        platform::Log::Warning("[AttackThreatTimer] no trusted time yet; when the threat was shown is not recorded");
    }
    remainingSeconds = kCountdownSeconds;
    if (platform::Text* label = timerLabel.Get()) label->SetText(Format(remainingSeconds));
}

void AttackThreatTimer::Update() {
    remainingSeconds -= platform::Time::deltaTime();
    if (platform::Text* label = timerLabel.Get()) label->SetText(Format(remainingSeconds));
    // Without a manager the label keeps the last gold read.
    if (GameManager* manager = GameManager::Instance()) gold = manager->Currency().Gold();
    if (platform::Text* label = goldLabel.Get()) label->SetText(std::to_string(gold));
}

void AttackThreatTimer::Pay() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerCurrencyController& currency = manager->Currency();
    gold = currency.Gold();
    if (gold < price) {
        if (ShopController* shop = ShopController::Instance()) shop->OpenShopAtCategory("Coins");
        return;
    }
    currency.SpendGold(price, "ThreatOfAttack");
    // Success is judged by reading the balance again: 120 gold at a price of 50 must leave exactly
    // 70, or the keys and the popup stay.
    if (currency.Gold() != gold - price) {
        platform::Log::Warning("[AttackThreatTimer] the gold was not taken; the threat stays");
        return;
    }
    PrefsStore::DeleteKey(kShownKey);
    PrefsStore::DeleteKey(kHourKey);
    GetGameObject().SetActive(false);
}

}  // namespace game::hud
