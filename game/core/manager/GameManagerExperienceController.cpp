/*
 * Turns gained experience into levels, with both numbers kept in PrefsStore and read back on each
 * use rather than cached. AddExperience scales the gain, then takes off one threshold per pass and
 * hands each new level to SetLevel, which grants points and informs the window, the bus and the
 * listeners. The boost window is a pair of stored times, and reading them also moves over dates
 * from older saves. The linked controllers, the bus and the window are each checked before use, so
 * progress is stored without them.
 */
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/NamedEventRegistry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerHintsController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/ProgressEvents.h"
#include "game/core/manager/ProgressViews.h"
#include "platform/runtime/DateTime.h"

namespace game {

GameManagerExperienceController::GameManagerExperienceController(GameManager* manager, framework::EventManager* bus,
                                                                 Links links, Clock clock)
    : SaveSection(manager, bus), links_(links), clock_(std::move(clock)) {}

// The fraction is cut off: level 1 gives 0.56 + 205, so 205, and level 10 gives 55.56 + 250, so
// 305.
std::int32_t GameManagerExperienceController::Threshold(std::int32_t level) {
    if (level == 0) return 0;
    const float value = static_cast<float>(level * level) / 1.8f + static_cast<float>(5 * level + 200);
    return static_cast<std::int32_t>(value);
}

std::int32_t GameManagerExperienceController::GetLevelThreshold(std::int32_t level) {
    return level == 1 ? 0 : Threshold(level - 1);
}

std::int32_t GameManagerExperienceController::Now() const {
    return clock_ ? clock_() : GameManagerTimeController::CurrentDateSeconds();
}

void GameManagerExperienceController::Init() {
    const std::int32_t level = Level();
    if (Bus()) {
        Bus()->Publish(LevelCondition(level));
        // Level 1 is the default and not the result of a level-up, so its event is published here,
        // at each Init until level 2.
        if (level < 2) Bus()->Publish(LevelReachedEvent(level));
    }
    if (level > 2 && links_.hints) links_.hints->MarkAllHintsSeen();
}

std::int32_t GameManagerExperienceController::Experience() const {
    return static_cast<std::int32_t>(PrefsStore::GetFloat(kExperienceKey, 0.0f));
}

std::int32_t GameManagerExperienceController::Level() const {
    return static_cast<std::int32_t>(PrefsStore::GetFloat(kLevelKey, 1.0f));
}

void GameManagerExperienceController::StoreExperience(std::int32_t value) {
    // Stored as a float, which holds whole numbers exactly up to 16,777,216.
    PrefsStore::SetFloat(kExperienceKey, static_cast<float>(value));
}

void GameManagerExperienceController::AddExperience(std::int32_t deltaExp) {
    // Negative amounts are ignored, while 0 still runs through and notifies the listeners.
    if (deltaExp < 0) return;
    const float doubled = static_cast<float>(IsXpBoosterActive() ? deltaExp * 2 : deltaExp);
    const float percent = modifier_.value_or(0.0f);
    // The boost doubles first and the percentage applies to the doubled amount: 100 with the boost
    // and a modifier of 25 gives 250.
    const auto gained = static_cast<std::int32_t>(doubled * percent / 100.0f + doubled);
    std::int32_t experience = Experience() + gained;
    StoreExperience(experience);
    // One gain can cross several levels. At level 1, a total of 450 exceeds 205 and leaves 245,
    // which exceeds the 212 of level 2 and leaves 33 at level 3. A total equal to the threshold
    // does not level up.
    while (experience > Threshold(Level())) {
        // Subtracted before SetLevel, because afterwards Level() would already give the threshold
        // of the next level.
        experience -= Threshold(Level());
        StoreExperience(experience);
        // Levels rise one at a time because SetLevel grants only the points of the level it is
        // given.
        SetLevel(Level() + 1, true);
        if (links_.stats) links_.stats->SetHp(GameManagerStatsController::kFull, true);
    }
    StoreExperience(experience);
    if (auto* view = InventoryProgressView::Current()) view->SetExperience(experience, true);
    OnExperienceChanged(experience, Threshold(Level()));
    if (Bus()) Bus()->Publish(ExperienceGainedEvent(gained));
}

// fireEvents is only passed on to the inventory window; the bus events and OnLevelChanged do not
// depend on it.
void GameManagerExperienceController::SetLevel(std::int32_t value, bool fireEvents) {
    const std::int32_t old = Level();
    // Stored before the blueprint calls below, as AddBlueprintsOpeningAtLevel works from the
    // current level.
    PrefsStore::SetFloat(kLevelKey, static_cast<float>(value));
    if (auto* view = InventoryProgressView::Current()) view->SetLevel(value, fireEvents);
    if (links_.currency) {
        const std::int32_t points = value <= 99 && links_.blueprints ? links_.blueprints->PointsForLevel(value) : 0;
        links_.currency->AddPoints(points);
    }
    if (Bus()) {
        Bus()->Publish(UnlearnedBlueprintsCountEvent(links_.blueprints ? links_.blueprints->CountUnlearnedBlueprints() : 0));
        Bus()->Publish(LevelCondition(value));
    }
    NamedEventRegistry::TriggerEvent("ChangeCountBlueprintsNotLearning");
    if (links_.blueprints) links_.blueprints->AddBlueprintsOpeningAtLevel();
    // LevelCondition goes out for any value set, but these two only when the level rises.
    if (old < value) {
        if (Bus()) Bus()->Publish(LevelReachedEvent(value));
        OnLevelChanged(value);
    }
}

namespace {

// Seconds since 1970 of an older save's date text; nullopt for the empty
// marker or text that is no date.
std::optional<std::int32_t> LegacyDate(const char* key) {
    const std::string text = PrefsStore::GetString(key, GameManagerExperienceController::kLegacyEmptyDate);
    platform::DateTime date;
    if (text == GameManagerExperienceController::kLegacyEmptyDate || !platform::DateTime::TryParse(text, date))
        return std::nullopt;
    return GameManagerTimeController::SecondsSinceEpoch(date);
}

} // namespace

std::int32_t GameManagerExperienceController::ExperienceStartTime() const {
    // The boost check reads the end time and so moves an older save's end date over first; the
    // start is then judged against that end.
    if (const auto legacy = LegacyDate(kLegacyStartKey); legacy && IsXpBoosterActive()) {
        PrefsStore::SetInt(kBoostStartKey, *legacy);
        PrefsStore::SetString(kLegacyStartKey, kLegacyEmptyDate);
    }
    return PrefsStore::GetInt(kBoostStartKey, 0);
}

std::int32_t GameManagerExperienceController::ExperienceEndTime() const {
    if (const auto legacy = LegacyDate(kLegacyEndKey); legacy && *legacy > Now()) {
        PrefsStore::SetInt(kBoostEndKey, *legacy);
        // Writing the empty marker makes the move happen once; otherwise the old date would
        // overwrite a later extension at the next read.
        PrefsStore::SetString(kLegacyEndKey, kLegacyEmptyDate);
    }
    return PrefsStore::GetInt(kBoostEndKey, 0);
}

// An end of 0 is a boost never bought: without a time reading "now" is the
// smallest integer, which would otherwise read as inside it.
bool GameManagerExperienceController::IsXpBoosterActive() const {
    const std::int32_t end = ExperienceEndTime();
    return end != 0 && Now() < end;
}

void GameManagerExperienceController::ExtendBoost(std::int32_t seconds) {
    const std::int32_t now = Now();
    // Read through the getter so that time left from an older save is moved over and extended too.
    const std::int32_t end = ExperienceEndTime();
    if (now >= end) PrefsStore::SetInt(kBoostStartKey, now);
    // Time left is kept: with an end of 5000, adding 300 at time 4000 gives 5300, while at time
    // 6000 it gives 6300 and a new start.
    PrefsStore::SetInt(kBoostEndKey, std::max(now, end) + seconds);
    if (Bus()) {
        Bus()->Publish(ExperienceBoostChangedEvent());
        Bus()->Publish(IsExpBoostActiveCondition(true));
    }
}

} // namespace game
