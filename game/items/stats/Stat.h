#pragma once
// A live character stat made from a StatDefinition: a raw value and maximum,
// each multiplied by a factor, experience and a level.
//
// currentValue = min(raw × factor, rawMax × factorMax). Whenever a rule below
// clamps, a raw value above the maximum is brought down to exactly the maximum
// (raw = max ÷ factor), so that the value shown never exceeds it.

#include <cstdint>

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace game {

struct StatDefinition;
struct StatLevel;

class Stat : public platform::Object {
public:
    // The definition outlives the stat (it belongs to the item database).
    explicit Stat(const StatDefinition& definition);

    const StatDefinition& definition() const { return *definition_; }
    float currentValue() const;
    float currentValueNotClamped() const { return currentValueRaw_ * currentFactor_; }
    float currentValueRaw() const { return currentValueRaw_; }
    float currentMaxValue() const { return currentMaxValueRaw_ * currentFactorMax_; }
    float currentMaxValueRaw() const { return currentMaxValueRaw_; }
    float currentFactor() const { return currentFactor_; }
    float currentFactorMax() const { return currentFactorMax_; }
    float currentExperience() const { return currentExperience_; }
    std::int32_t currentLevelIndex() const { return currentLevelIndex_; }
    // The level at currentLevelIndex, or null when there is none.
    const StatLevel* currentLevel() const;

    // Each carries the stat itself.
    platform::Event<Stat&> OnValueChanged;
    platform::Event<Stat&> OnLevelChanged;
    platform::Event<Stat&> OnExperienceChanged;

    void SetCurrentValueRaw(float value, bool fireEvents);
    void ChangeCurrentValueRaw(float delta, bool fireEvents);
    void SetMaxValueRaw(float value, bool andIncreaseCurrentValue, bool fireEvents);
    void ChangeMaxValueRaw(float delta, bool andIncreaseCurrentValue, bool fireEvents);
    void SetFactorMax(float value, bool andIncreaseCurrentValue, bool fireEvents);
    void SetFactor(float value, bool fireEvents);
    // Clamps into the levels: with none, a negative index gives 0 and any other -1.
    void SetLevelIndex(std::int32_t index);
    void SetLevel(std::int32_t index, bool setMaxValueToLevelMaxValue, bool fireEvents);
    void SetExperience(float experience, bool fireEvents);
    void IncreaseExperience(float xp, bool fireEvents);
    // -1 without levels; else 0, advanced while xp exceeds the next level's requirement.
    std::int32_t GetLevelIndexForExperience(float xp) const;

private:
    void Clamp();

    const StatDefinition* definition_;
    float currentFactor_ = 1.0f;
    float currentFactorMax_ = 1.0f;
    float currentValueRaw_ = 0.0f;
    float currentExperience_ = 0.0f;
    float currentMaxValueRaw_ = 0.0f;
    std::int32_t currentLevelIndex_ = 0;
};

}  // namespace game
