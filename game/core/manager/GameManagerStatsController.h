#pragma once
// The player's vital stats (health, food, water, radiation) and five timed
// buffs, all kept in PrefsStore. The properties read the store on every access
// and their setters only store; game code changes a stat with the Set...
// operations, which update the inventory screen's bars when it exists, raise
// the stat's change event and publish the condition events the offers and the
// HUD read.
//
// Health and radiation together never exceed 100: SetHp lowers the value it is
// given to 100 - Radiation. Setting radiation does not lower a stored health;
// the cap applies at the next SetHp. Food, water and radiation are stored as
// given, negative or above 100 included.
#include <array>

#include "game/core/manager/ISaveSection.h"
#include "game/core/manager/TimedBuff.h"
#include "platform/runtime/Event.h"

namespace game {

class GameManagerStatsController : public SaveSection {
public:
    static constexpr const char* kHpKey = "HP";
    static constexpr const char* kFoodKey = "Hunger";
    static constexpr const char* kWaterKey = "Water";
    static constexpr const char* kRadiationKey = "Radiation";
    static constexpr float kFull = 100.0f;

    GameManagerStatsController(GameManager* manager, framework::EventManager* bus);

    float HP() const;
    void SetHPValue(float value);
    float Food() const;
    void SetFoodValue(float value);
    float Water() const;
    void SetWaterValue(float value);
    float Radiation() const;
    void SetRadiationValue(float value);

    void SetHp(float value, bool fireEvents);
    void SetFood(float value, bool fireEvents);
    void SetWater(float value, bool fireEvents);
    void SetRadiation(float value, bool fireEvents);
    // After a reanimation: radiation 0, then health, food and water 100.
    void ResetVitals();

    platform::Event<float> OnHealthChanged;
    platform::Event<float> OnHungerChanged;
    platform::Event<float> OnThirstChanged;
    platform::Event<float> OnRadiationChanged;

    // The buffs; each keeps its value, start, end and source item under its
    // own stem (see TimedBuff).
    TimedBuff& DamageColdWeapons() { return buffs_[0]; }
    TimedBuff& ResistanceDamage() { return buffs_[1]; }
    TimedBuff& InvisibleGenome() { return buffs_[2]; }
    TimedBuff& HealthRegenerator() { return buffs_[3]; }
    TimedBuff& SpeedAccelerator() { return buffs_[4]; }
    std::array<TimedBuff, 5>& Buffs() { return buffs_; }

    // Announces the stored values: food, food-or-water, water, radiation, health.
    void Init() override;

private:
    void PublishFoodOrWater();

    std::array<TimedBuff, 5> buffs_;
};

} // namespace game
