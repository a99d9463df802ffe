/*
 * Vitals are read from and written to PrefsStore directly, so no copy is held here that could go
 * stale. SetHp, SetFood, SetWater and SetRadiation store first and then tell the inventory bars,
 * the direct listeners and the bus, so whoever reads the store in response finds the new value.
 * Without a view or a bus those steps drop out and the store is still updated.
 */
#include "game/core/manager/GameManagerStatsController.h"

#include <algorithm>
#include <cmath>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/InventoryStatsView.h"
#include "game/core/prefs/PrefsStore.h"

namespace game {

// The order matters: the header's accessors pick a buff by index, so InvisibleGenome() is whatever
// stands third here.
GameManagerStatsController::GameManagerStatsController(GameManager* manager, framework::EventManager* bus)
    : SaveSection(manager, bus),
      buffs_{TimedBuff("DamageColdWeapons"), TimedBuff("ResistanceDamage"), TimedBuff("InvisibleGenom"),
             TimedBuff("HealthRegenerator"), TimedBuff("SpeedAccelerator")} {}

// A key that was never stored reads as 100 for health, food and water, but as 0 for radiation.
float GameManagerStatsController::HP() const { return PrefsStore::GetFloat(kHpKey, kFull); }
void GameManagerStatsController::SetHPValue(float value) { PrefsStore::SetFloat(kHpKey, value); }
float GameManagerStatsController::Food() const { return PrefsStore::GetFloat(kFoodKey, kFull); }
void GameManagerStatsController::SetFoodValue(float value) { PrefsStore::SetFloat(kFoodKey, value); }
float GameManagerStatsController::Water() const { return PrefsStore::GetFloat(kWaterKey, kFull); }
void GameManagerStatsController::SetWaterValue(float value) { PrefsStore::SetFloat(kWaterKey, value); }
float GameManagerStatsController::Radiation() const { return PrefsStore::GetFloat(kRadiationKey, 0.0f); }
void GameManagerStatsController::SetRadiationValue(float value) { PrefsStore::SetFloat(kRadiationKey, value); }

void GameManagerStatsController::SetHp(float value, bool fireEvents) {
    // With radiation at 30, a request for 90 becomes 70, while a request for 50 passes unchanged.
    if (Radiation() + value > kFull) value = kFull - Radiation();
    SetHPValue(value);
    if (auto* view = InventoryStatsView::Current()) view->SetHp(HP(), fireEvents);
    OnHealthChanged(value);
    if (Bus()) Bus()->Publish(HealthCondition(HP()));
}

void GameManagerStatsController::SetFood(float value, bool fireEvents) {
    SetFoodValue(value);
    if (auto* view = InventoryStatsView::Current()) view->SetHunger(Food(), fireEvents);
    OnHungerChanged(Food());
    // The condition gets whole points, so 45.7 is announced as 45; the store keeps the fraction.
    if (Bus()) Bus()->Publish(FoodCondition(std::trunc(value)));
    PublishFoodOrWater();
}

void GameManagerStatsController::SetWater(float value, bool fireEvents) {
    SetWaterValue(value);
    if (auto* view = InventoryStatsView::Current()) view->SetWater(Water(), fireEvents);
    OnThirstChanged(Water());
    if (Bus()) Bus()->Publish(WaterCondition(std::trunc(value)));
    PublishFoodOrWater();
}

void GameManagerStatsController::PublishFoodOrWater() {
    if (!Bus()) return;
    // Both values come from the store, so SetFood and SetWater must write theirs before calling
    // this. Food 45.7 with water 30.2 publishes 30.2, untruncated.
    const float smaller = std::min(Food(), Water());
    Bus()->Publish(FoodOrWaterCondition(smaller));
    Bus()->Publish(PlacementValueEvent(PlacementValueType::StatsChangedEvent, smaller, true));
}

void GameManagerStatsController::SetRadiation(float value, bool fireEvents) {
    SetRadiationValue(value);
    // Direct listeners hear every change; only the bar needs the screen.
    OnRadiationChanged(value);
    if (auto* view = InventoryStatsView::Current()) view->SetRadiation(Radiation(), fireEvents);
    if (Bus()) Bus()->Publish(RadiationChangedEvent(value));
}

void GameManagerStatsController::ResetVitals() {
    // Radiation goes first because SetHp reads it: with 40 still stored, health would stop at 60.
    SetRadiation(0.0f, true);
    SetHp(kFull, true);
    SetFood(kFull, true);
    SetWater(kFull, true);
}

void GameManagerStatsController::Init() {
    // Only the bus is told here; the bars and the direct events are left alone and nothing is
    // written.
    if (!Bus()) return;
    Bus()->Publish(FoodCondition(Food()));
    Bus()->Publish(FoodOrWaterCondition(std::min(Food(), Water())));
    Bus()->Publish(WaterCondition(Water()));
    Bus()->Publish(RadiationChangedEvent(Radiation()));
    Bus()->Publish(HealthCondition(HP()));
}

} // namespace game
