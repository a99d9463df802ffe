/*
 * Keeps a stat's raw value, maximum, factors, experience and level consistent. The value, maximum
 * and factor setters store their input, run Clamp and only then fire OnValueChanged, so listeners
 * see a settled stat. Experience drives the level through SetLevel, and a level can replace the
 * raw maximum.
 */
#include "game/items/stats/Stat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/items/stats/StatDefinition.h"
#include "platform/runtime/Numeric.h"

namespace game {

Stat::Stat(const StatDefinition& definition) : definition_(&definition) {
    SetMaxValueRaw(definition.MaxValue, false, true);
    SetLevel(definition.StartLevel, true, false);
    // The base value goes in after the level has set the maximum. With MaxValue 100, a start level
    // maximum of 200 and a base of 150, setting it earlier would cut it to 100.
    currentValueRaw_ = definition.BaseValue;
    Clamp();
}

float Stat::currentValue() const {
    // Caps at the maximum but not at 0: a negative value is returned as it is.
    return std::max(std::min(currentValueNotClamped(), currentMaxValue()), std::numeric_limits<float>::lowest());
}

const StatLevel* Stat::currentLevel() const {
    const auto& levels = definition_->Levels;
    if (levels.empty() || currentLevelIndex_ < 0 || static_cast<std::size_t>(currentLevelIndex_) >= levels.size())
        return nullptr;
    return &levels[static_cast<std::size_t>(currentLevelIndex_)];
}

// Rewrites the raw value itself, so the excess is lost and a later rise of the maximum does not
// bring it back. With raw 80, factor 2 and maximum 100, 160 is too high and raw becomes 50.
void Stat::Clamp() {
    const float max = currentMaxValue();
    if (currentValueNotClamped() - max > 0.0f) {
        // Dividing by the factor keeps the shown value at the maximum for any factor.
        currentValueRaw_ = currentFactor_ != 0.0f ? max / currentFactor_ : max;
    }
}

void Stat::SetCurrentValueRaw(float value, bool fireEvents) {
    currentValueRaw_ = value;
    Clamp();
    if (fireEvents) OnValueChanged.Invoke(*this);
}

void Stat::ChangeCurrentValueRaw(float delta, bool fireEvents) { SetCurrentValueRaw(currentValueRaw_ + delta, fireEvents); }

void Stat::SetMaxValueRaw(float value, bool andIncreaseCurrentValue, bool fireEvents) {
    const float before = currentMaxValue();
    currentMaxValueRaw_ = value;
    // Adds the change of the multiplied maximum: from 100 to 150, a raw value of 40 becomes 90. A
    // lower maximum takes the difference away.
    if (andIncreaseCurrentValue) currentValueRaw_ += currentMaxValue() - before;
    Clamp();
    if (fireEvents) OnValueChanged.Invoke(*this);
}

void Stat::ChangeMaxValueRaw(float delta, bool andIncreaseCurrentValue, bool fireEvents) {
    SetMaxValueRaw(currentMaxValueRaw_ + delta, andIncreaseCurrentValue, fireEvents);
}

void Stat::SetFactorMax(float value, bool andIncreaseCurrentValue, bool fireEvents) {
    const float before = currentMaxValue();
    currentFactorMax_ = value;
    if (andIncreaseCurrentValue) currentValueRaw_ += currentMaxValue() - before;
    Clamp();
    if (fireEvents) OnValueChanged.Invoke(*this);
}

void Stat::SetFactor(float value, bool fireEvents) {
    currentFactor_ = value;
    Clamp();
    if (fireEvents) OnValueChanged.Invoke(*this);
}

void Stat::SetLevelIndex(std::int32_t index) {
    const auto count = static_cast<std::int32_t>(definition_->Levels.size());
    // With no levels this gives 0 for a negative index and -1 otherwise, as the
    // clamp into 0 .. count - 1 does when the range is empty.
    const std::int32_t clamped = index < 0 ? 0 : (index > count - 1 ? count - 1 : index);
    // Level effects are scene templates; the levels here carry none, so a change
    // activates nothing.
    currentLevelIndex_ = clamped;
}

// A new maximum can lower the value here without OnValueChanged firing; only a changed index is
// announced. Without a current level the maximum stays.
void Stat::SetLevel(std::int32_t index, bool setMaxValueToLevelMaxValue, bool fireEvents) {
    const std::int32_t before = currentLevelIndex_;
    SetLevelIndex(index);
    if (setMaxValueToLevelMaxValue) {
        if (const StatLevel* level = currentLevel()) {
            currentMaxValueRaw_ = level->maxValue;
            Clamp();
        }
    }
    if (fireEvents && before != currentLevelIndex_) OnLevelChanged.Invoke(*this);
}

// Expects requirements in ascending order, as the search stops at the first one not exceeded. With
// 0, 100 and 250, xp 100 still gives index 0 and 101 gives 1.
std::int32_t Stat::GetLevelIndexForExperience(float xp) const {
    const auto& levels = definition_->Levels;
    if (levels.empty()) return -1;
    std::size_t index = 0;
    while (index + 1 < levels.size() && xp > levels[index + 1].experienceRequired) ++index;
    return static_cast<std::int32_t>(index);
}

void Stat::SetExperience(float experience, bool fireEvents) {
    const float before = currentExperience_;
    currentExperience_ = experience;
    if (experience > before) {
        const StatLevel* level = currentLevel();
        // A stat that started on a high level keeps it while its experience is below that level's
        // requirement, so a small gain cannot demote it. Otherwise SetLevel runs even for the same
        // index and resets the raw maximum to the level's.
        if (!level || experience >= level->experienceRequired)
            SetLevel(GetLevelIndexForExperience(experience), true, fireEvents);
    } else if (experience < before) {
        const std::int32_t index = GetLevelIndexForExperience(experience);
        if (index != currentLevelIndex_) SetLevel(index, true, fireEvents);
    }
    // Comes after the level update, so listeners read the new level. It also fires when the
    // experience is unchanged, but not when it is about 0.
    if (fireEvents && !platform::Approximately(experience, 0.0f)) OnExperienceChanged.Invoke(*this);
}

void Stat::IncreaseExperience(float xp, bool fireEvents) { SetExperience(currentExperience_ + xp, fireEvents); }

}  // namespace game
