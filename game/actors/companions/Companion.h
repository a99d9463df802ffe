#pragma once
// The live companion: its health against its armour, and the span of time it
// lives. Health is not saved; a restored companion starts at full health.

#include <cstdint>
#include <optional>
#include <string>

#include "game/actors/companions/CompanionDefaults.h"
#include "platform/runtime/Event.h"

namespace game {

class ICompanion {
public:
    virtual ~ICompanion() = default;
    virtual std::int32_t ItemID() const = 0;
    virtual const std::string& Name() const = 0;
    virtual float HP() const = 0;
    virtual float MaxHP() const = 0;
    virtual std::int64_t StartTimestamp() const = 0;
    virtual std::int64_t EndTimestamp() const = 0;
    virtual float Damage() const = 0;
    virtual bool IsDead() const = 0;
    // Returns the damage dealt after the armour.
    virtual float TakeDamage(std::int32_t damage) = 0;
    // Raised after every change of health.
    virtual platform::Event<>& OnHpChange() = 0;
};

class Companion final : public ICompanion {
public:
    // Without defaults the companion counts as dead from the start.
    Companion(std::optional<CompanionDefaults> defaults, std::int64_t endTime, std::int64_t now, std::int32_t itemId);

    std::int32_t ItemID() const override { return itemId_; }
    const std::string& Name() const override;
    float HP() const override { return hp_; }
    // Clamped to [0, MaxHP]; raises OnHpChange.
    void SetHP(float value);
    float MaxHP() const override { return defaults_ ? defaults_->HP : 0.0f; }
    std::int64_t StartTimestamp() const override { return start_; }
    std::int64_t EndTimestamp() const override { return end_; }
    void SetEndTime(std::int64_t end) { end_ = end; }
    float Damage() const override { return defaults_ ? defaults_->Damage : 0.0f; }
    bool IsDead() const override { return dead_; }
    void SetDead(bool dead) { dead_ = dead; }
    void RestoreHealth() { SetHP(MaxHP()); }
    // Dead when out of health or past its end.
    void RefreshDead(std::int64_t now) { dead_ = hp_ <= 0 || end_ < now; }
    float TakeDamage(std::int32_t damage) override;
    platform::Event<>& OnHpChange() override { return onHpChange_; }

    // The share of a hit that armour lets through: ln(armor) × 21.523 − 9.3826
    // percent is held back (none below 1 armour), the share kept in [0.2, 1].
    static float DamageFactor(std::int32_t armor);

private:
    std::optional<CompanionDefaults> defaults_;
    float hp_ = 0;
    std::int32_t itemId_ = 0;
    std::int64_t start_ = 0;
    std::int64_t end_ = 0;
    bool dead_ = false;
    platform::Event<> onHpChange_{platform::EventErrorPolicy::LogAndContinue};
};

} // namespace game
