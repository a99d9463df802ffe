#pragma once
// A human bot that raids the home: it holds a tool besides its weapon, its
// reach is shorter, it may heal once when badly hurt, and its wrecking blows
// ("Hit" of the wrecking animation) damage the first building in its way. It
// hurts the player only by "Shoot". Death happens once: a killed raider is
// never healed back, so it cannot be killed (and pay) again.

#include <cstdint>

#include "game/actors/bots/HumanBot.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class RaiderBotAI;

class RaiderBot : public HumanBot {
    HF_TYPE_BODY(RaiderBot)
public:
    static constexpr std::int32_t kHealBelow = 50;
    static constexpr std::int32_t kHealAmount = 50;
    static constexpr std::int32_t kHealSpread = 20;
    static constexpr float kWreckDamage = 50.0f;
    static constexpr float kRaiderRangeFactor = 0.6f;

    // Scene fields.
    platform::Prefab* meleeToolTemplate = nullptr;

    bool HealUsed() const { return healUsed_; }
    void SetHealUsed(bool used) { healUsed_ = used; }
    platform::GameObject* ToolObject() const { return tool_.Get(); }
    RaiderBotAI* RaiderAI() const { return raiderAI_.Get(); }

    void ShowTool();
    void ShowWeapon();
    std::int32_t TakeDamage(const DamageInfo& info) override;
    void ResetHealth() override { Health = MaxHealth; }
    // The wrecking blow.
    void Hit() override;

protected:
    void OnStarted() override;

private:
    platform::WeakRef<RaiderBotAI> raiderAI_;
    platform::WeakRef<platform::GameObject> tool_;
    bool healUsed_ = false;
};
HF_TYPE(RaiderBot, "Survival.Bots.RaiderBot", HF_BASES(HumanBot), .module = "Game")
HF_RECORD_DERIVED(RaiderBot, HumanBot, meleeToolTemplate)

} // namespace game
