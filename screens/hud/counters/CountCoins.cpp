/*
 * Writes the gold balance into a label once on subscribing and again on each update event, from
 * Subscribe until Unsubscribe.
 */
#include "screens/hud/counters/CountCoins.h"

#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"

namespace game::hud {

void CountCoins::Subscribe() {
    UIPanel::Subscribe();
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerCurrencyController& currency = manager->Currency();
    OnGoldChanged(currency.Gold());
    currency.OnGoldUpdated.Add({this, &CountCoins::OnGoldChanged});
    // Remembered so that Unsubscribe removes the handler from the very manager it was added to,
    // and does nothing if there was none.
    manager_ = manager;
}

void CountCoins::Unsubscribe() {
    UIPanel::Unsubscribe();
    // The game manager may be gone first at teardown.
    if (auto* manager = static_cast<GameManager*>(manager_.Get()))
        manager->Currency().OnGoldUpdated.Remove({this, &CountCoins::OnGoldChanged});
    manager_ = nullptr;
}

void CountCoins::OnGoldChanged(std::int32_t balance) {
    if (platform::Text* text = label.Get()) text->SetText(std::to_string(balance));
}

}  // namespace game::hud
